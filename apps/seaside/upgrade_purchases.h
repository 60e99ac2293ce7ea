#pragma once
// UpgradePurchases: the stat levels bought during a run, per stat id, and when each was bought. It
// reads the upgrade menu of whichever world is running (a restart brings a new menu, found anew)
// and compares each stat's reached level with the one it saw before: a level restored from the
// save when a world starts is where counting begins, not a purchase. It never changes the game.
//
// After the first frames of a world it allocates nothing per frame: the menu's stats are listed
// when the menu is found, and a purchase only adds to storage reserved for it.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace seaside {
class GameObject;
class Scene;
class UI_StatUpgradeMenu;
}  // namespace seaside

namespace seaside::app {

struct UpgradePurchase {
    double time = 0;  // simulated seconds
    std::size_t stat = 0;  // into UpgradePurchases::Counts()
    int level = 0;    // the level reached, from 1 (the starting level)
};

class UpgradePurchases {
public:
    // After each frame, with the simulated time.
    void AfterFrame(double now);

    // {stat id, levels bought}, every stat the menus sold in menu order, also those never bought.
    const std::vector<std::pair<std::string, long long>>& Counts() const { return _counts; }
    const std::vector<UpgradePurchase>& Purchases() const { return _purchases; }

private:
    void FindMenu();
    std::size_t CountIndex(const std::string& id);

    // One stat of the followed menu, in the order its ForEachStat visits them.
    struct Row {
        std::size_t count = 0;  // into _counts
        int level = 0;          // the level index last seen
    };

    Scene* _scene = nullptr;        // the scene last searched for a menu
    Ref<GameObject> _sceneMarker;   // its first object: gone once that scene is
    Ref<UI_StatUpgradeMenu> _menu;
    std::vector<Row> _rows;
    std::vector<std::pair<std::string, long long>> _counts;
    std::vector<UpgradePurchase> _purchases;
};

}  // namespace seaside::app
