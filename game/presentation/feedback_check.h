#pragma once
// FeedbackCheck: the content check that keeps the level's feedback wired. Placed once in the
// gameplay scene, it looks at everything the scene places and reports, as warnings with file and
// JSON pointer (the content stays valid):
//
// - every entry of the audio clip database (the AudioManager's) and of the effect database (the
//   PlayableManager's) that nothing placed can play. An id is reached when a placed component
//   names it (an id field, or the default id of its type: both read from the component, which
//   says so through IFeedbackSource), or names it for a method that a wired call of the level
//   calls (SoundEffect.Play, PlayableEffect.Play). A reached effect's template is looked at in
//   turn (a particle burst names its sound). A clip also counts as played when a placed audio
//   source holds it (the music, a pooled sound). "Placed" is the scene's objects and the prefabs
//   their fields name by path (spawned customers, nets);
// - a placed component whose feedback needs a field it leaves empty (IFeedbackSource::Needs:
//   Staff._anim, CookingPlace._chefAnim, CannedFishMaker._anim and _particle,
//   ObjectStackShiftSource._shiftIntensitySource, a stack's _receiveEffectPlayableId), a Button
//   without a ButtonClickSound on its object, and a SoundEffect or PlayableEffect whose Play no
//   wired call calls;
// - an id that a placed component plays and its database lacks (played, it would only be logged).
//
// Placed in a prefab or checked outside a validation it reports nothing.
#include "engine/content/content_check.h"
#include "engine/core/component.h"

namespace seaside {

class FeedbackCheck : public Component, public IContentCheck {
    SEASIDE_TYPE(FeedbackCheck, Component)

public:
    void CheckContent(ContentCheckReport& report) const override;
};

}  // namespace seaside
