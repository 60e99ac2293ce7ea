/*
 * Forwards the public tweening calls to the one TweenEngine instance and keeps no state of its
 * own.
 */
#include "engine/tween/tweening.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween_engine.h"

namespace seaside {

void Tweening::Initialize() {
    TweenEngine::Get().Initialize();
}
void Tweening::SetCapacity(int tweens, int sequences) {
    TweenEngine::Get().SetCapacity(tweens, sequences);
}
int Tweening::TweenCapacity() {
    return TweenEngine::Get().TweenCapacity();
}
int Tweening::SequenceCapacity() {
    return TweenEngine::Get().SequenceCapacity();
}
int Tweening::ActiveTweens() {
    return TweenEngine::Get().AliveTweens();
}
int Tweening::ActiveSequences() {
    return TweenEngine::Get().AliveSequences();
}
int Tweening::ReservedTweens() {
    return TweenEngine::Get().ReservedNodes();
}

// Transform tweens are registered under the Transform's id, so a GameObject needs a second pass to
// reach them; the result is the sum of both.
int Tweening::Kill(const Object& target, bool complete) {
    int killed = Kill(target.Id(), complete);
    if (const auto* object = dynamic_cast<const GameObject*>(&target))
        killed += Kill(object->GetTransform().Id(), complete);
    return killed;
}

int Tweening::Kill(ObjectId target, bool complete) {
    return TweenEngine::Get().KillTarget(target, complete);
}
void Tweening::KillAll() {
    TweenEngine::Get().KillAll();
}
// Asks about this object's own id only, without the Transform pass that Kill makes for a
// GameObject.
bool Tweening::IsTweening(const Object& target) {
    return TweenEngine::Get().IsTweening(target.Id());
}
// Custom is replaced by Linear. CreateNode copies the default into each new tween that is not a
// sequence, so tweens already made keep their ease.
void Tweening::SetDefaultEase(Ease ease) {
    TweenEngine::Get().SetDefaultEase(ease == Ease::Custom ? Ease::Linear : ease);
}
Ease Tweening::DefaultEase() {
    return TweenEngine::Get().DefaultEase();
}
void Tweening::Update(float deltaTime, float unscaledDeltaTime) {
    TweenEngine::Get().Update(deltaTime, unscaledDeltaTime);
}

}  // namespace seaside
