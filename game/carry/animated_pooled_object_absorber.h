/*
 * Sends each received object on a jump to a local landing point, with a rotation and an optional
 * shrink joined to it, then returns it to its pool. ReceiveObject builds the whole flight up front
 * from the overridable position and rotation methods, and the completion callback calls Land
 * before the object goes back. Nothing is stored per object, so several can be in flight at once.
 */
#pragma once
// AnimatedPooledObjectAbsorber<T>: swallows carried objects. Each received object jumps to the
// landing point (rotating by _endRotation, optionally shrinking on the way) and goes back to its
// pool when it lands, right after OnObjectReceiveComplete.
#include <string>

#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "game/carry/animated_pooled_object.h"
#include "game/carry/carry_presentation.h"
#include "game/framework/vector_extensions.h"
#include "game/framework/velto_logger.h"
#include "game/presentation/feedback_source.h"

namespace seaside {

template <class T>
class AnimatedPooledObjectAbsorber : public Component, public IDelayedObjectReceiver<T>, public IFeedbackSource {
    SEASIDE_CARRY_TYPE(AnimatedPooledObjectAbsorber, Component)

public:
    void Awake() override { _playReceiveEffect = CarryPresentation::HasEffect(_receiveEffectPlayableId); }
    void DescribeFeedback(FeedbackUse& use) const override { use.Effect(_receiveEffectPlayableId); }
    void Start() override {
        // A receive point that is the absorber itself counts as none, so objects land exactly on
        // the origin and _receiveRadius is ignored. This is checked only at Start, not in
        // SetReceivePoint.
        if (_receivePoint.Get() == &GetTransform()) _receivePoint = nullptr;
    }

    void ReceiveObject(T* obj) override {
        if (!obj) {
            VeltoLogger::Error("Received object is null in object absorber " + GetGameObject().Name(), this);
            return;
        }
        this->OnObjectReceiveBegin.Raise(obj);
        // Must precede the tweens: their targets are local to this transform, and
        // GetReceiveRotation reads the local angles under the new parent. It also stops earlier
        // travel and resets the scale to 1, so a shrink starts from full size.
        obj->Reparent(&GetTransform());
        Transform& moved = obj->GetTransform();
        const Sequence flight = Tweens::NewSequence().Append(
            Eased(Tweens::LocalJump(moved, GetReceivePosition(), _jumpPower, _jumpCount, _duration), _useCurve, _ease,
                  _curve));
        // The target is a sum of angles and may pass 360, hence the rotate mode: a local angle of
        // 90 with an _endRotation of 360 gives 450, a full turn instead of no movement.
        flight.Join(Eased(Tweens::LocalRotate(moved, GetReceiveRotation(moved), _rotationDuration,
                                              RotateMode::FastBeyond360),
                          _rotationUseCurve, _rotationEase, _rotationCurve));
        // The shrink shares the jump's duration. The object does not stay small in the pool,
        // because despawning cancels its animation and that restores the scale to 1.
        if (_downscale)
            flight.Join(Eased(Tweens::Scale(moved, _scale, _duration), _downscaleUseCurve, _downscaleEase, _downscaleCurve));
        // The object goes back to its pool even if the absorber was destroyed during the flight;
        // only the effect and the event are skipped then. Land comes first so that listeners get
        // the object while it is still in use.
        obj->BeginAnimation(flight, TweenCallback(SubscriptionKey{}, [self = Ref<AnimatedPooledObjectAbsorber>(this),
                                                                      o = Ref<T>(obj)] {
                                if (T* landed = o.Get()) {
                                    if (AnimatedPooledObjectAbsorber* absorber = self.Get()) absorber->Land(*landed);
                                    landed->ReturnToPool();
                                }
                            }));
    }

    // Applies to objects received from now on; flights already under way keep the landing point
    // they were given.
    void SetReceivePoint(Transform* point, float radius) {
        _receivePoint = point;
        _receiveRadius = radius;
    }
    // Gives the rotation the same length as the jump so that both end together; the authored
    // fields can set them apart.
    void SetFlight(float duration, float jumpPower) {
        _duration = duration;
        _rotationDuration = duration;
        _jumpPower = jumpPower;
    }

protected:
    // Local landing point: the origin, or the receive point scattered over a flat disc.
    virtual Vector3 GetReceivePosition() {
        const Transform* point = _receivePoint.Get();
        if (!point) return Vector3(0.0f);
        // Converts the point from world to local space, as the jump is local. With an unrotated,
        // unscaled absorber at (10, 0, 0) and the point at (12, 0, 3), the result is (2, 0, 3).
        Vector3 local = GetTransform().InverseTransformPoint(point->Position());
        // Drawn anew for each object, in the absorber's local x and z, so the height stays that of
        // the point. A radius of zero or less turns the scatter off.
        if (_receiveRadius > 0.0f) local += VectorExtensions::XyToXz(Random::InsideUnitCircle() * _receiveRadius, 0.0f);
        return local;
    }
    virtual Vector3 GetReceiveRotation(const Transform& moved) const { return moved.LocalEulerAngles() + _endRotation; }

    void Land(T& obj) {
        // Played before the event, while the object is still where it landed, since listeners may
        // move it.
        if (_playReceiveEffect) CarryPresentation::PlayEffect(_receiveEffectPlayableId, obj.GetTransform().Position());
        this->OnObjectReceiveComplete.Raise(&obj);
    }

    // Exactly one of the two easings is applied; the other setting is ignored.
    static Tween Eased(Tween tween, bool useCurve, Ease ease, const AnimationCurve& curve) {
        return useCurve ? tween.SetEase(curve) : tween.SetEase(ease);
    }

    Ref<Transform> _receivePoint;
    float _receiveRadius = 0.0f;
    float _duration = 1.0f;
    float _jumpPower = 1.0f;
    int _jumpCount = 1;
    bool _useCurve = false;
    Ease _ease = Ease::Linear;
    AnimationCurve _curve = AnimationCurve::Linear(0, 0, 1, 1);
    bool _downscale = false;
    bool _downscaleUseCurve = false;
    Ease _downscaleEase = Ease::Linear;
    AnimationCurve _downscaleCurve = AnimationCurve::Linear(0, 0, 1, 1);
    // The size a shrink ends at, used only when _downscale is set; the default of zero makes the
    // object vanish.
    Vector3 _scale{0.0f};
    Vector3 _endRotation{0.0f};
    float _rotationDuration = 1.0f;
    bool _rotationUseCurve = false;
    Ease _rotationEase = Ease::Linear;
    AnimationCurve _rotationCurve = AnimationCurve::Linear(0, 0, 1, 1);
    std::string _receiveEffectPlayableId;

private:
    bool _playReceiveEffect = false;
};

SEASIDE_CARRY_DESCRIBER(AnimatedPooledObjectAbsorber)
template <class T>
void TypeDescriber<AnimatedPooledObjectAbsorber<T>>::Describe(TypeBuilder<AnimatedPooledObjectAbsorber<T>>& t) {
    using A = AnimatedPooledObjectAbsorber<T>;
    // The ranges are declared for the registered fields only; SetFlight writes its values without
    // checking them.
    t.template Implements<IFeedbackSource>()
        .Field("_receivePoint", &A::_receivePoint)
        .Field("_receiveRadius", &A::_receiveRadius)
        .Field("_duration", &A::_duration, FieldRange{0, 3600})
        .Field("_jumpPower", &A::_jumpPower)
        .Field("_jumpCount", &A::_jumpCount, FieldRange{0, 1000})
        .Field("_useCurve", &A::_useCurve)
        .Field("_ease", &A::_ease)
        .Field("_curve", &A::_curve)
        .Field("_downscale", &A::_downscale)
        .Field("_downscaleUseCurve", &A::_downscaleUseCurve)
        .Field("_downscaleEase", &A::_downscaleEase)
        .Field("_downscaleCurve", &A::_downscaleCurve)
        .Field("_scale", &A::_scale)
        .Field("_endRotation", &A::_endRotation)
        .Field("_rotationDuration", &A::_rotationDuration, FieldRange{0, 3600})
        .Field("_rotationUseCurve", &A::_rotationUseCurve)
        .Field("_rotationEase", &A::_rotationEase)
        .Field("_rotationCurve", &A::_rotationCurve)
        .Field("_receiveEffectPlayableId", &A::_receiveEffectPlayableId);
}

}  // namespace seaside
