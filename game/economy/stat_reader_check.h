#pragma once
// The authoring check that every stat an upgrade group sells reaches the game: some component of
// the scene (inactive ones and those of prefabs placed in it included, such as an assistant hired
// later) refers to the stat's asset through one of its fields, and a value reference that refers to
// it reads the asset (useValue false). A stat that nothing reads would take the player's money and
// change nothing.
//
// References are matched by the asset's name (its file stem), the form in which a field writes a
// reference: a stat's file stem must not be shared by another asset the scene refers to.
#include <string>
#include <vector>

namespace seaside {

class GameObject;
class Asset;

// A stat sold by a group: its asset and where the group names it ("assets/economy/float_stat_
// upgrades.json" and "/_upgrades/0/_stat").
struct SoldStat {
    const Asset* stat = nullptr;
    std::string id;
    std::string groupFile;
    std::string pointer;
};

// One message for each sold stat that no component under roots reads.
std::vector<std::string> FindUnreadStats(const std::vector<SoldStat>& sold, const std::vector<GameObject*>& roots);

}  // namespace seaside
