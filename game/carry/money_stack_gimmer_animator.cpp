/*
 * Runs one endless tween sequence on the material's glimmer property, built in Start and held in
 * _loop so that OnDestroy can stop it. Without a material no sequence is built.
 */
#include "game/carry/money_stack_gimmer_animator.h"

#include "engine/render/material_tweens.h"
#include "engine/tween/tweens.h"

namespace seaside {

void MoneyStackGimmerAnimator::Start() {
    Material* material = _material.Get();
    if (!material) return;
    _loop = Tweens::NewSequence()
                .AppendInterval(_interval)
                .AppendCallback([material = Ref<Material>(material)] {
                    // A pass ends at 1, so the band goes back to -1 before the next sweep; with
                    // the default timing a cycle lasts 6 seconds.
                    if (Material* m = material.Get()) m->SetFloat(kGlimmerProperty, -1.0f);
                })
                .Append(Tweens::MaterialFloat(*material, kGlimmerProperty, 1.0f, _duration).SetEase(_ease))
                .SetLoops(-1, LoopType::Restart);
}

void MoneyStackGimmerAnimator::OnDestroy() {
    _loop.Kill();
}

SEASIDE_REGISTER(MoneyStackGimmerAnimator) {
    t.Field("_material", &MoneyStackGimmerAnimator::_material)
        .Field("_duration", &MoneyStackGimmerAnimator::_duration, FieldRange{0, 3600})
        .Field("_interval", &MoneyStackGimmerAnimator::_interval, FieldRange{0, 3600})
        .Field("_ease", &MoneyStackGimmerAnimator::_ease);
}

}  // namespace seaside
