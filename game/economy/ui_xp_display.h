#pragma once
// UI_XPDisplay: the player's level number, the progress within the level ("{0}/{1}": gained and
// needed experience) and a fill bar; "Max Level" and a full bar at the last level. After the first
// frame, changes animate: the fill moves to its new value (quicker when it grows than when it
// shrinks after a level-up) and the changed text gets a punch of scale.
// ShowLevelFinished (wired to the last quest's claim) shows `_levelFinishedText` and a full bar
// from then on, whatever experience still comes in.
#include <string>

#include "engine/core/component.h"
#include "engine/core/wired_event.h"
#include "engine/math/math.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/resource.h"

namespace seaside {

class XPManager;

class UI_XPDisplay : public Component {
    SEASIDE_TYPE(UI_XPDisplay, Component)

public:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ShowLevelFinished();
    bool LevelFinishedShown() const { return _levelFinished; }

private:
    void RelayXpChange() { _xpChangeEvent.Invoke(); }
    void RelayLevelChange() { _levelChangeEvent.Invoke(); }
    void HandleXpChanged();
    void HandleLevelChanged();
    void ShowProgress(const XPManager& manager);
    void ShowLevel(const XPManager& manager);
    void ShowFill(float fill);
    std::string ProgressText(int gained, int needed) const;
    int Balance() const;

    float _fillIncreaseDuration = 0.1f;
    float _fillDecreaseDuration = 0.25f;
    Vector3 _levelTextScale{0.1f, 0.1f, 0.1f};
    float _levelTextScaleDuration = 0.25f;
    Vector3 _progressTextScale{0.1f, 0.1f, 0.1f};
    float _progressTextScaleDuration = 0.25f;
    Ref<Resource> _xpResource;
    Ref<Text> _progressText;
    Ref<Text> _levelText;
    Ref<Image> _progressFill;
    std::string _xpDisplayFormatString = "{0}/{1}";
    float _maxLevelProgress = 1;
    std::string _maxLevelText = "Max Level";
    std::string _levelFinishedText = "Level complete";
    bool _levelFinished = false;
    WiredEvent<> _xpChangeEvent;
    WiredEvent<> _levelChangeEvent;

    Tween _levelTextPunch;     // built at the first frame, paused and kept for replay
    Tween _progressTextPunch;  // likewise
    Tween _fillTween;
    bool _animate = false;  // true from the end of the first frame step on
    Ref<XPManager> _subscribedManager;
};

}  // namespace seaside
