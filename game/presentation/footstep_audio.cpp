/*
 * Routes the left and right step events of the observer beside it into one handler, which plays a
 * positioned sound. Waking has to come before enabling, because the subscriptions use the observer
 * found there; without one, both enabling and disabling do nothing.
 */
#include "game/presentation/footstep_audio.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "game/characters/character_step_observer.h"
#include "game/framework/velto_logger.h"
#include "game/presentation/audio_manager.h"

namespace seaside {

void FootstepAudio::Awake() {
    _stepObserver = GetGameObject().GetComponent<CharacterStepObserver>();
    if (!_stepObserver) VeltoLogger::Warning("FootstepAudio has no CharacterStepObserver on its object", this);
}

void FootstepAudio::OnEnable() {
    if (CharacterStepObserver* steps = _stepObserver.Get()) {
        steps->OnLeftStep.Subscribe(this, &FootstepAudio::Step);
        steps->OnRightStep.Subscribe(this, &FootstepAudio::Step);
    }
}

void FootstepAudio::OnDisable() {
    if (CharacterStepObserver* steps = _stepObserver.Get()) {
        steps->OnLeftStep.Unsubscribe(this, &FootstepAudio::Step);
        steps->OnRightStep.Unsubscribe(this, &FootstepAudio::Step);
    }
}

void FootstepAudio::Step() {
    // The position is read at each step, so the sound starts where the character is at that
    // moment.
    if (!_audioId.empty()) AudioManager::PlayAtPosition(_audioId, GetTransform().Position());
}

SEASIDE_REGISTER(FootstepAudio) { t.Field("_audioId", &FootstepAudio::_audioId); }

}  // namespace seaside
