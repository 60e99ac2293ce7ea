/*
 * Plays one configured effect where the fish is whenever the Fish on the same object raises
 * OnCaught, listening only while enabled.
 */
#include "game/fishing/catch_effect.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "game/fishing/fish.h"
#include "game/framework/velto_logger.h"
#include "game/presentation/playable_manager.h"

namespace seaside {

void CatchEffect::Awake() {
    // Must be set before OnEnable runs, which otherwise subscribes nothing.
    _fish = GetGameObject().GetComponent<Fish>();
    if (!_fish) VeltoLogger::Warning("CatchEffect has no Fish on its object", this);
}

void CatchEffect::OnEnable() {
    if (Fish* fish = _fish.Get()) fish->OnCaught.Subscribe(this, &CatchEffect::Caught);
}

void CatchEffect::OnDisable() {
    // Pairs with OnEnable, so re-enabling does not leave a second subscription.
    if (Fish* fish = _fish.Get()) fish->OnCaught.Unsubscribe(this, &CatchEffect::Caught);
}

void CatchEffect::Caught() {
    // An empty id plays nothing; the position is read at the catch.
    if (!_effectId.empty()) PlayableManager::PlayAtPosition(_effectId, GetTransform().Position());
}

SEASIDE_REGISTER(CatchEffect) { t.Implements<IFeedbackSource>().Field("_effectId", &CatchEffect::_effectId); }

}  // namespace seaside
