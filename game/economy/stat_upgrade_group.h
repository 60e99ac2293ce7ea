#pragma once
// StatUpgradeGroup<U>: a database subsystem that owns, for several stats, an ordered list of
// upgrade levels. U is the upgrade level type (a StatUpgrade<A>); A, its stat asset type (a
// StatAsset<V>), and V, the stat value type, follow from it. The group saves the reached level of every stat under
// its id in the game data's stat upgrade map and restores it, re-applying the level's value, when
// the database downloads.
//
// One upgradeable stat of a group is a StatUpgradeGroup<U>::StatUpgradeData (nested, so it
// never mixes with the saved record of the same name in game/persistence/records). Its agent for
// the upgrade menu is a StatUpgradeData::UpgradeAgent (upgrade_agent.h).
//
// The list of stats is fixed once loaded: agents point at their stat's entry.
#include <algorithm>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/content_check.h"
#include "engine/core/asset.h"
#include "engine/core/event.h"
#include "game/economy/price.h"
#include "game/economy/upgrade_agent.h"
#include "game/framework/velto_logger.h"
#include "game/persistence/game_database.h"
#include "game/persistence/i_database_subsystem.h"
#include "game/persistence/records/ordered_map.h"

namespace seaside {

template <class U>
class StatUpgradeGroup : public Asset, public IDatabaseSubsystem, public IContentCheck {
    SEASIDE_GENERIC_TYPE(StatUpgradeGroup, Asset, "StatUpgradeGroup<" + ValueTypeLabel<V>() + ">")

public:
    using A = typename U::Stat;
    using V = typename U::Value;

    class StatUpgradeData {
        SEASIDE_GENERIC_RECORD(StatUpgradeData, "StatUpgradeData<" + ValueTypeLabel<V>() + ">")

    public:
        using Group = StatUpgradeGroup;
        using UpgradeAgent = seaside::UpgradeAgent<StatUpgradeData>;

        // A level was bought: the stat holds its value and the price has been paid.
        Event<> OnUpgrade;

        const std::string& Id() const { return _id; }
        const std::string& Label() const { return _label; }
        const std::string& Icon() const { return _icon; }
        A* Stat() const { return _stat.Get(); }
        const std::vector<U>& UpgradeList() const { return _upgrades; }

        int CurrentUpgradeIndex() const { return _currentUpgradeIndex; }
        // Clamped into the levels of the list.
        void SetCurrentUpgradeIndex(int index) {
            _currentUpgradeIndex = ClampIndex(index);
            NotifyLevelChange();
        }

        const U* CurrentUpgrade() const { return LevelAt(_currentUpgradeIndex); }
        const U* NextUpgrade() const { return LevelAt(_currentUpgradeIndex + 1); }
        std::optional<Price> NextUpgradePrice() const {
            const U* next = NextUpgrade();
            return next ? std::optional<Price>(next->Price()) : std::nullopt;
        }

        bool IsMaxLevel() const { return NextUpgrade() == nullptr; }
        bool CanAffordUpgrade() const {
            const U* next = NextUpgrade();
            return next && next->Price().CanAfford();
        }

        // Buys the next level: nothing at the last level or without enough balance.
        void Upgrade() {
            if (!CanAffordUpgrade()) return;
            A* stat = _stat.Get();
            if (!stat) {
                VeltoLogger::Error("Stat upgrade with id:[" + _id + "] has no stat asset!");
                return;
            }
            ++_currentUpgradeIndex;
            NotifyLevelChange();
            _upgrades[static_cast<std::size_t>(_currentUpgradeIndex)].UpgradeStat(*stat);
            OnUpgrade.Raise();
        }

        // Sets the reached level (clamped) and gives the stat that level's value, without payment.
        void InitializeWithUpgradeIndex(int index) {
            SetCurrentUpgradeIndex(index);
            const U* level = CurrentUpgrade();
            A* stat = _stat.Get();
            if (!level || !stat) {
                VeltoLogger::Error("Stat upgrade with id:[" + _id + "] has no " +
                                   (level ? "stat asset!" : "levels!"));
                return;
            }
            level->InitializeStatValue(*stat);
        }

        UpgradeAgent& GetUpgradeAgent() {
            if (!_upgradeAgent) _upgradeAgent = std::make_unique<UpgradeAgent>(*this);
            return *_upgradeAgent;
        }
        // Forgets the agent (the next request makes a fresh one) and drops every OnUpgrade subscriber.
        void ClearCache() {
            _upgradeAgent.reset();
            OnUpgrade.Clear();
        }

        template <class T>
        static void DescribeFields(TypeBuilder<T>& t) {
            t.Field("_icon", &StatUpgradeData::_icon)
                .Field("_id", &StatUpgradeData::_id)
                .Field("_label", &StatUpgradeData::_label)
                .Field("_stat", &StatUpgradeData::_stat)
                .Field("_upgrades", &StatUpgradeData::_upgrades)
                .Field("_currentUpgradeIndex", &StatUpgradeData::_currentUpgradeIndex);
        }

    private:
        void NotifyLevelChange() {
            if (_upgradeAgent) _upgradeAgent->HandleLevelChange();
        }
        int ClampIndex(int index) const {
            const int last = std::max(0, static_cast<int>(_upgrades.size()) - 1);
            return std::clamp(index, 0, last);
        }
        const U* LevelAt(int index) const {
            return index >= 0 && static_cast<std::size_t>(index) < _upgrades.size()
                       ? &_upgrades[static_cast<std::size_t>(index)]
                       : nullptr;
        }

        std::string _icon;  // sprite id
        std::string _id;
        std::string _label;
        Ref<A> _stat;
        std::vector<U> _upgrades;  // index 0 is the starting level
        int _currentUpgradeIndex = 0;
        std::unique_ptr<UpgradeAgent> _upgradeAgent;  // last: it unsubscribes from OnUpgrade when destroyed
    };

    const std::string& GroupId() const { return _groupId; }
    std::vector<StatUpgradeData>& Upgrades() { return _upgrades; }
    const std::vector<StatUpgradeData>& Upgrades() const { return _upgrades; }

    // Raised after any level was bought.
    Event<>& Updated() override { return _updated; }

    // Restores every stat's level from the save (level 0 when the save holds none for it) and applies
    // that level's value; no payment, no purchase event.
    void Download() override {
        OrderedMap<int>* saved = SavedLevels();
        for (StatUpgradeData& stat : _upgrades) {
            if (const int* savedIndex = FindSavedIndex(saved, stat.Id())) {
                stat.ClearCache();
                WarnIfOutsideList(stat, *savedIndex);
                stat.InitializeWithUpgradeIndex(*savedIndex);
            } else {
                stat.InitializeWithUpgradeIndex(0);
            }
            if (!stat.OnUpgrade.IsSubscribed(RelayKey()))
                stat.OnUpgrade.Subscribe(RelayKey(), [this] { _updated.Raise(); });
        }
    }

    void Upload() override {
        OrderedMap<int>* saved = SavedLevels();
        if (!saved) return;
        for (const StatUpgradeData& stat : _upgrades) (*saved)[stat.Id()] = stat.CurrentUpgradeIndex();
    }

    // Duplicate stat ids, stats without levels or without a stat asset, levels without a price resource.
    void CheckContent(ContentCheckReport& report) const override {
        for (std::size_t i = 0; i < _upgrades.size(); ++i) {
            const StatUpgradeData& stat = _upgrades[i];
            for (std::size_t j = 0; j < i; ++j)
                if (_upgrades[j].Id() == stat.Id())
                    report.Error("duplicate stat id \"" + stat.Id() + "\" in group \"" + _groupId +
                                 "\" (_upgrades/" + std::to_string(j) + " and _upgrades/" +
                                 std::to_string(i) + ")");
            if (stat.UpgradeList().empty()) report.Error("stat \"" + stat.Id() + "\" has no upgrade levels");
            if (!stat.Stat()) report.Error("stat \"" + stat.Id() + "\" has no stat asset");
            for (std::size_t level = 1; level < stat.UpgradeList().size(); ++level)
                if (!stat.UpgradeList()[level].Price().Resource())
                    report.Error("level " + std::to_string(level) + " of stat \"" + stat.Id() +
                                 "\" has a price without a resource");
        }
    }

private:
    template <class>
    friend struct TypeDescriber;

    // This group's map of stat id → reached level index in the game data, created on first access.
    OrderedMap<int>* SavedLevels() {
        GameData* data = GameDatabase::GameData();
        if (!data) {
            VeltoLogger::Error("Stat upgrade group [" + _groupId + "] has no game data to read or write!");
            return nullptr;
        }
        return &data->StatUpgradeData()[_groupId];
    }

    static const int* FindSavedIndex(OrderedMap<int>* saved, const std::string& id) {
        if (!saved) return nullptr;
        const auto found = saved->find(id);
        return found == saved->end() ? nullptr : &found->second;
    }

    // A saved index outside the list (levels were removed since) is clamped; say so.
    static void WarnIfOutsideList(const StatUpgradeData& stat, int savedIndex) {
        const int count = static_cast<int>(stat.UpgradeList().size());
        if (savedIndex >= 0 && savedIndex < count) return;
        VeltoLogger::Warning("Saved level " + std::to_string(savedIndex) + " of stat upgrade [" + stat.Id() +
                             "] is outside its " + std::to_string(count) + " levels; it is clamped.");
    }

    SubscriptionKey RelayKey() const { return SubscriptionKey::Of(this); }

    std::string _groupId;
    std::vector<StatUpgradeData> _upgrades;  // in menu order
    Event<> _updated;
};

template <class U>
struct TypeDescriber<StatUpgradeGroup<U>> {
    static void Describe(TypeBuilder<StatUpgradeGroup<U>>& t) {
        using Group = StatUpgradeGroup<U>;
        t.template Implements<IDatabaseSubsystem>()
            .template Implements<IContentCheck>()
            .Field("_groupId", &Group::_groupId)
            .Field("_upgrades", &Group::_upgrades);
    }
};

namespace detail {
// The nested StatUpgradeData of some StatUpgradeGroup (a nested type cannot be matched by a
// partial specialisation of its own, so the describer below is selected by this constraint).
template <class T>
concept NestedStatUpgradeData = requires {
    typename T::Group;
}
&&std::is_same_v<typename T::Group::StatUpgradeData, T>;
}  // namespace detail

template <class T>
requires detail::NestedStatUpgradeData<T>
struct TypeDescriber<T> {
    static void Describe(TypeBuilder<T>& t) { T::DescribeFields(t); }
};

}  // namespace seaside
