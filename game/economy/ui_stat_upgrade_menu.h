#pragma once
// UI_StatUpgradeMenu: lists every upgradeable stat of the four stat upgrade groups, one row each,
// copied from the row template under _itemsParent at the menu's first frame: the float stats first,
// then the integer, gun and boat stats, each group in its list order. Built once; the rows then
// follow their stats' agents. When _itemsParent carries a VerticalListLayout, the rows are stacked
// by it.
//
// As a content check placed in a scene, it refuses a stat that one of its groups sells and that no
// component of the scene reads (stat_reader_check.h).
#include <vector>

#include "engine/content/content_check.h"
#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "game/economy/boat_stat_upgrade_system.h"
#include "game/economy/float_stat_upgrade_system.h"
#include "game/economy/gun_stat_upgrade_system.h"
#include "game/economy/int_stat_upgrade_system.h"
#include "game/economy/ui_stat_upgrade_item.h"

namespace seaside {

class UI_StatUpgradeMenu : public Component, public IContentCheck {
    SEASIDE_TYPE(UI_StatUpgradeMenu, Component)

public:
    void Start() override;
    void CheckContent(ContentCheckReport& report) const override;

    // Every stat the menu sells, in row order, also before the rows are built: its id, the index of
    // the level reached (0 = none bought) and whether its next level is affordable now.
    template <class Visit>
    void ForEachStat(Visit&& visit) const {
        VisitGroup(_upgradeSystem.Get(), visit);
        VisitGroup(_intStatUpgradeSystem.Get(), visit);
        VisitGroup(_gunStatUpgradeSystem.Get(), visit);
        VisitGroup(_boatStatUpgradeSystem.Get(), visit);
    }

    // Calls visit(label, next price) for every stat the menu sells, in the menu's order; the price
    // is -1 at the last level.
    template <class Visit>
    void ForEachOffer(Visit&& visit) const {
        OfferGroup(_upgradeSystem.Get(), visit);
        OfferGroup(_intStatUpgradeSystem.Get(), visit);
        OfferGroup(_gunStatUpgradeSystem.Get(), visit);
        OfferGroup(_boatStatUpgradeSystem.Get(), visit);
    }

    // The rows in the order they were built.
    const std::vector<Ref<UI_StatUpgradeItem>>& Items() const { return _items; }

private:
    template <class Group, class Visit>
    static void VisitGroup(const Group* group, Visit& visit) {
        if (!group) return;
        for (const auto& data : group->Upgrades()) visit(data.Id(), data.CurrentUpgradeIndex(), data.CanAffordUpgrade());
    }
    template <class Group, class Visit>
    static void OfferGroup(const Group* group, Visit& visit) {
        if (!group) return;
        for (const auto& data : group->Upgrades()) {
            const auto price = data.NextUpgradePrice();
            visit(data.Label(), price ? price->Amount() : -1);
        }
    }
    template <class Group>
    void AddRows(Group* group);
    void AddRow(IUpgradeAgent& agent);

    Ref<FloatStatUpgradeSystem> _upgradeSystem;
    Ref<IntStatUpgradeSystem> _intStatUpgradeSystem;
    Ref<GunStatUpgradeSystem> _gunStatUpgradeSystem;
    Ref<BoatStatUpgradeSystem> _boatStatUpgradeSystem;
    Ref<UI_StatUpgradeItem> _item;
    Ref<Transform> _itemsParent;

    std::vector<Ref<UI_StatUpgradeItem>> _items;
};

}  // namespace seaside
