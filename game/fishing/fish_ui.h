#pragma once
// FishUi: the catch bar above a fish. Shown when a gun targets the fish; fill = catch progress /
// the kind's CatchDuration; hidden once the fish is caught, or once the progress of a fish no gun
// targets has drained to nothing.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace seaside {

class Fish;

class FishUi : public Component {
    SEASIDE_TYPE(FishUi, Component)

public:
    bool IsShown() const;
    void Hide();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Show();

    Ref<Fish> _fish;
    Ref<GameObject> _canvas;
    Ref<Image> _progressBar;
};

}  // namespace seaside
