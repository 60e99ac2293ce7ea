#pragma once
// PlayablePooledCashPickup: the burst and sound where money is picked up, optionally with a value
// text (a PlayablePooledTextWithImage of _playableTextId) floating up from _textPlayableOffset above
// the pick-up. The text pool is looked up once, when the pool makes this object; an unknown text id
// is logged then and the pick-up plays without a text.
#include <string>

#include "engine/core/ref.h"
#include "engine/render/particle_system.h"
#include "game/presentation/feedback_source.h"
#include "game/presentation/playable_pooled_object.h"

namespace seaside {

class PlayableObjectPool;

class PlayablePooledCashPickup : public PlayablePooledObject, public IFeedbackSource {
    SEASIDE_TYPE(PlayablePooledCashPickup, PlayablePooledObject)

public:
    void Create() override;
    void Play() override;
    void Play(const Vector3& worldPos);
    void Play(const Vector3& worldPos, const std::string& text);
    void DescribeFeedback(FeedbackUse& use) const override {
        use.Sound(_audioClipId);
        use.Effect(_playableTextId);
    }

private:
    std::string _playableTextId;
    std::string _audioClipId;
    Vector3 _textPlayableOffset{0, 1, 0};
    Ref<ParticleSystem> _particles;
    PlayableObjectPool* _playableTextObjectPool = nullptr;  // owned by the manager, which outlives us
};

}  // namespace seaside
