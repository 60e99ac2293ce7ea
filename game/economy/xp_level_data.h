#pragma once
// XPLevelData: the experience levels of the game. Index 0 is level 1. Content validation checks
// the table: an experience resource is set, thresholds never fall, and every id in an unlock list is
// an unlockable of the project's database and is unlocked by one level only.
#include <vector>

#include "engine/content/content_check.h"
#include "engine/core/asset.h"
#include "game/economy/level_data.h"
#include "game/framework/resource.h"

namespace seaside {

class XPLevelData : public Asset, public IContentCheck {
    SEASIDE_TYPE(XPLevelData, Asset)

public:
    Resource* XpResource() const { return _xpResource.Get(); }
    void SetXpResource(Resource* resource) { _xpResource = resource; }
    const std::vector<LevelData>& Levels() const { return _levels; }
    void SetLevels(std::vector<LevelData> levels) { _levels = std::move(levels); }

    void CheckContent(ContentCheckReport& report) const override;
    // The same checks as messages (one per problem).
    std::vector<std::string> FindProblems() const;

private:
    Ref<Resource> _xpResource;
    std::vector<LevelData> _levels;
};

}  // namespace seaside
