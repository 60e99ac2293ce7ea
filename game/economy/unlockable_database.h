#pragma once
// UnlockableDatabase: every unlockable of the game, in authored order. One per project; the
// unlockable manager refers to it directly. Content validation runs its authoring checks
// (empty and duplicate ids, unknown ids in dependency groups, dependency cycles).
#include <span>
#include <string_view>
#include <vector>

#include "engine/content/content_check.h"
#include "game/economy/unlockable_data_object.h"
#include "game/framework/singleton.h"

namespace seaside {

class UnlockableDatabase : public EditorOnlySingletonAsset<UnlockableDatabase>, public IContentCheck {
    SEASIDE_TYPE(UnlockableDatabase, EditorOnlySingletonAsset<UnlockableDatabase>)

public:
    UnlockableDatabase();
    ~UnlockableDatabase() override;

    const std::vector<UnlockableDataObject>& Unlockables() const { return _unlockables; }
    void SetUnlockables(std::vector<UnlockableDataObject> unlockables) {
        _unlockables = std::move(unlockables);
    }
    bool Contains(std::string_view id) const;

    void CheckContent(ContentCheckReport& report) const override;

    // The databases that exist right now (normally the project's one). Authoring checks of other
    // data that names unlockables (the level table) look their ids up here.
    static std::span<const UnlockableDatabase* const> Instances();

private:
    std::vector<UnlockableDataObject> _unlockables;
};

}  // namespace seaside
