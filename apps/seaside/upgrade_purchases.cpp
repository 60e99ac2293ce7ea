#include "apps/seaside/upgrade_purchases.h"

#include "engine/core/application.h"
#include "game/economy/ui_stat_upgrade_menu.h"

namespace seaside::app {
namespace {

// Enough for every level a long run buys; a run past it only grows the list once in a while.
constexpr std::size_t kReservedPurchases = 256;

}  // namespace

void UpgradePurchases::AfterFrame(double now) {
    FindMenu();
    const UI_StatUpgradeMenu* menu = _menu.Get();
    if (!menu) return;
    std::size_t i = 0;
    menu->ForEachStat([&](const std::string&, int level, bool) {
        if (i >= _rows.size()) return;  // the menu's stats are fixed once loaded
        Row& row = _rows[i++];
        for (int bought = row.level + 1; bought <= level; ++bought)
            _purchases.push_back({now, row.count, bought + 1});
        if (level > row.level) _counts[row.count].second += level - row.level;
        row.level = level;  // a lower level (a save edited behind the run's back) is only followed
    });
}

// The menu is looked for once per scene: a new active scene, or the searched one gone.
void UpgradePurchases::FindMenu() {
    Scene* scene = SceneManager::ActiveScene();
    if (_menu && scene == _scene) return;
    if (scene == _scene && _sceneMarker) return;  // searched already, no menu in it
    _scene = scene;
    _sceneMarker.Reset();
    _menu.Reset();
    _rows.clear();
    if (!scene || scene->Objects().empty()) return;
    _sceneMarker.Reset(scene->Objects().front().get());
    for (const auto& object : scene->Objects())
        if (UI_StatUpgradeMenu* menu = object->GetComponent<UI_StatUpgradeMenu>()) {
            _menu.Reset(menu);
            break;
        }
    const UI_StatUpgradeMenu* menu = _menu.Get();
    if (!menu) return;
    if (_purchases.capacity() < kReservedPurchases) _purchases.reserve(kReservedPurchases);
    menu->ForEachStat([&](const std::string& id, int level, bool) { _rows.push_back({CountIndex(id), level}); });
}

std::size_t UpgradePurchases::CountIndex(const std::string& id) {
    for (std::size_t i = 0; i < _counts.size(); ++i)
        if (_counts[i].first == id) return i;
    _counts.emplace_back(id, 0);
    return _counts.size() - 1;
}

}  // namespace seaside::app
