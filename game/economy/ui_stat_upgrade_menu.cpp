/*
 * Fills the upgrade menu with one row per stat of up to four upgrade groups, and checks that the
 * stats they sell are read in the scene. At Start, AddRows walks a group and AddRow copies the
 * template and binds the copy to that stat's agent, which the group's data owns. CheckContent is
 * separate from this: it lists the sold stats through AddSold and reports what FindUnreadStats
 * returns.
 */
#include "game/economy/ui_stat_upgrade_menu.h"

#include "engine/core/application.h"
#include "engine/ui/vertical_list_layout.h"
#include "game/economy/stat_reader_check.h"
#include "game/framework/velto_logger.h"

namespace seaside {

SEASIDE_REGISTER(UI_StatUpgradeMenu) {
    t.Implements<IContentCheck>()
        .Field("_upgradeSystem", &UI_StatUpgradeMenu::_upgradeSystem)
        .Field("_intStatUpgradeSystem", &UI_StatUpgradeMenu::_intStatUpgradeSystem)
        .Field("_gunStatUpgradeSystem", &UI_StatUpgradeMenu::_gunStatUpgradeSystem)
        .Field("_boatStatUpgradeSystem", &UI_StatUpgradeMenu::_boatStatUpgradeSystem)
        .Field("_item", &UI_StatUpgradeMenu::_item)
        .Field("_itemsParent", &UI_StatUpgradeMenu::_itemsParent);
}

namespace {

template <class Group>
void AddSold(const Group* group, std::vector<SoldStat>& sold) {
    if (!group) return;
    const auto& upgrades = group->Upgrades();
    // The index becomes part of the pointer, so the third stat of a group is listed as
    // "/_upgrades/2/_stat".
    for (std::size_t i = 0; i < upgrades.size(); ++i)
        sold.push_back({upgrades[i].Stat(), upgrades[i].Id(), group->ContentPath(),
                        "/_upgrades/" + std::to_string(i) + "/_stat"});
}

}  // namespace

// Only a scene shows what reads the stats: the menu's prefab checked on its own has no scene.
void UI_StatUpgradeMenu::CheckContent(ContentCheckReport& report) const {
    const std::vector<GameObject*>* roots = report.SceneRoots();
    if (!roots) return;
    std::vector<SoldStat> sold;
    AddSold(_upgradeSystem.Get(), sold);
    AddSold(_intStatUpgradeSystem.Get(), sold);
    AddSold(_gunStatUpgradeSystem.Get(), sold);
    AddSold(_boatStatUpgradeSystem.Get(), sold);
    for (const std::string& problem : FindUnreadStats(sold, *roots)) report.Error(problem);
}

void UI_StatUpgradeMenu::Start() {
    if (!_item || !_itemsParent) {
        VeltoLogger::Error("UI_StatUpgradeMenu has no row template or no parent for its rows!", this);
        return;
    }
    // The order of these calls is the order in which the rows are created, group after group.
    AddRows(_upgradeSystem.Get());
    AddRows(_intStatUpgradeSystem.Get());
    AddRows(_gunStatUpgradeSystem.Get());
    AddRows(_boatStatUpgradeSystem.Get());
    // Runs once, after the last row has been added, so that the layout covers them all.
    if (auto* layout = _itemsParent->GetGameObject().GetComponent<VerticalListLayout>()) layout->Layout();
}

template <class Group>
void UI_StatUpgradeMenu::AddRows(Group* group) {
    if (!group) return;  // a menu may leave a group out
    // Rows keep a plain pointer to the agent, so a group's Download has to come before this: for a
    // stat with a saved level it calls ClearCache, which destroys the agent.
    for (auto& data : group->Upgrades()) AddRow(data.GetUpgradeAgent());
}

// The template may sit hidden in the menu itself: its copies are shown.
void UI_StatUpgradeMenu::AddRow(IUpgradeAgent& agent) {
    UI_StatUpgradeItem* row = Instantiate(*_item, _itemsParent.Get());
    if (!row) return;
    row->GetGameObject().SetActive(true);
    row->Initialize(agent);
    _items.emplace_back(row);
}

}  // namespace seaside
