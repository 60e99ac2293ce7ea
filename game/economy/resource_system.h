#pragma once
// ResourceSystem: the database subsystem that saves every resource's balance. Download restores each
// resource from the saved map (its starting amount when the save holds no entry for its id) and
// relays every later change as Updated, which the database turns into a dirty save; Upload writes
// the balances back before each save.
#include <vector>

#include "engine/content/content_check.h"
#include "engine/core/asset.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/framework/resource.h"
#include "game/persistence/i_database_subsystem.h"

namespace seaside {

class ResourceSystem : public Asset, public IDatabaseSubsystem, public IContentCheck {
    SEASIDE_TYPE(ResourceSystem, Asset)

public:
    // Every saved resource, in a fixed order (the debug menu lists them).
    const std::vector<Ref<Resource>>& Resources() const { return resources; }

    Event<>& Updated() override { return _updated; }
    // Restores the balances. Every earlier AmountChanged subscriber of these resources is dropped.
    void Download() override;
    // Writes every balance under its id; saved entries of unknown ids stay untouched.
    void Upload() override;

    // Duplicate resource ids and empty entries.
    void CheckContent(ContentCheckReport& report) const override;

private:
    void RelayChange(int amount);

    std::vector<Ref<Resource>> resources;
    Event<> _updated;
};

}  // namespace seaside
