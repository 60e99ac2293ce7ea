/*
 * Shows an XPManager's experience and level in two texts and a fill bar. The manager's change
 * events end in ShowProgress or ShowLevel, which work everything out afresh from the manager and
 * the resource balance, so no running totals are kept here. The _animate flag separates the first
 * display, applied at once, from later changes, which tween.
 */
#include "game/economy/ui_xp_display.h"

#include <fmt/format.h>

#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "game/economy/xp_manager.h"
#include "game/framework/velto_logger.h"

namespace seaside {

void UI_XPDisplay::OnEnable() {
    XPManager* manager = XPManager::Instance();
    if (!manager) {
        VeltoLogger::Error("UI_XPDisplay found no XPManager to show", this);
        return;
    }
    // The wired relays come first, as the scene expects them to.
    manager->OnXpChange.Subscribe(this, &UI_XPDisplay::RelayXpChange);
    manager->OnXpChange.Subscribe(this, &UI_XPDisplay::HandleXpChanged);
    manager->OnLevelChange.Subscribe(this, &UI_XPDisplay::RelayLevelChange);
    manager->OnLevelChange.Subscribe(this, &UI_XPDisplay::HandleLevelChanged);
    // Remembered so that OnDisable and the handlers work with the manager subscribed to here, even
    // if Instance() returns another one by then.
    _subscribedManager = manager;
}

void UI_XPDisplay::OnDisable() {
    // Empty when OnEnable found no manager; there is nothing to unsubscribe from then.
    if (XPManager* manager = _subscribedManager.Get()) {
        manager->OnXpChange.Unsubscribe(this, &UI_XPDisplay::RelayXpChange);
        manager->OnXpChange.Unsubscribe(this, &UI_XPDisplay::HandleXpChanged);
        manager->OnLevelChange.Unsubscribe(this, &UI_XPDisplay::RelayLevelChange);
        manager->OnLevelChange.Unsubscribe(this, &UI_XPDisplay::HandleLevelChanged);
    }
    _subscribedManager.Reset();
}

void UI_XPDisplay::Start() {
    // Shown while _animate is still false, so the fill is set directly and the punches, not built
    // yet, are not restarted.
    if (const XPManager* manager = XPManager::Instance()) {
        ShowProgress(*manager);
        ShowLevel(*manager);
    }
    // Built paused and kept after it finishes, so ShowLevel can restart the same tween at each
    // level change.
    if (Text* level = _levelText.Get())
        _levelTextPunch =
            Tweens::PunchScale(level->GetTransform(), _levelTextScale, _levelTextScaleDuration, 10, 1)
                .SetAutoKill(false)
                .Pause();
    if (Text* progress = _progressText.Get())
        _progressTextPunch = Tweens::PunchScale(progress->GetTransform(), _progressTextScale,
                                                _progressTextScaleDuration, 10, 1)
                                 .SetAutoKill(false)
                                 .Pause();
    _animate = true;
}

void UI_XPDisplay::OnDestroy() {
    _levelTextPunch.Kill();
    _progressTextPunch.Kill();
    _fillTween.Kill();
}

void UI_XPDisplay::HandleXpChanged() {
    if (const XPManager* manager = _subscribedManager.Get()) ShowProgress(*manager);
}

void UI_XPDisplay::HandleLevelChanged() {
    if (const XPManager* manager = _subscribedManager.Get()) ShowLevel(*manager);
}

void UI_XPDisplay::ShowLevelFinished() {
    // Nothing in this class clears the flag, so ShowProgress returns early from now on. ShowLevel
    // does not test it: the level number keeps following the manager.
    _levelFinished = true;
    if (Text* text = _progressText.Get()) text->SetText(_levelFinishedText);
    ShowFill(1.0f);
}

void UI_XPDisplay::ShowProgress(const XPManager& manager) {
    if (_levelFinished) return;
    Text* text = _progressText.Get();
    // Handled before the thresholds are read, since the last level has no next one to measure
    // against. This path also returns without a punch.
    if (manager.IsLastLevel()) {
        if (text) text->SetText(_maxLevelText);
        ShowFill(_maxLevelProgress);
        return;
    }
    // Thresholds are totals, so both numbers are taken relative to the current level's. With
    // thresholds 100 and 250 and a balance of 160, needed is 150 and gained 60: the text reads
    // "60/150" and the fill is 0.4.
    const int reached = manager.GetCurrentLevelData().XpThreshold;
    const int needed = manager.GetNextLevelData().XpThreshold - reached;
    const int gained = Balance() - reached;
    if (text) text->SetText(ProgressText(gained, needed));
    // Two equal thresholds would divide by zero, so a level without a positive span shows a full
    // bar.
    ShowFill(needed > 0 ? static_cast<float>(gained) / static_cast<float>(needed) : 1.0f);
    if (_animate) _progressTextPunch.Restart().Play();
}

void UI_XPDisplay::ShowLevel(const XPManager& manager) {
    // The index counts from 0, so index 0 is shown as level 1.
    if (Text* text = _levelText.Get()) text->SetText(fmt::format("{}", manager.CurrentLevelIndex() + 1));
    if (_animate) _levelTextPunch.Restart().Play();
}

void UI_XPDisplay::ShowFill(float fill) {
    Image* image = _progressFill.Get();
    if (!image) return;
    // A fill still under way is stopped first, or it would compete with the new value for the same
    // image.
    _fillTween.Kill();
    if (!_animate) {
        image->SetFillAmount(fill);
        return;
    }
    // Compared with the amount shown right now, which may be halfway through the tween just
    // killed. An equal value takes the decrease duration.
    const float duration = fill > image->FillAmount() ? _fillIncreaseDuration : _fillDecreaseDuration;
    _fillTween = Tweens::FillAmount(*image, fill, duration);
}

std::string UI_XPDisplay::ProgressText(int gained, int needed) const {
    try {
        // The format is an editable field, so it can only be checked at run time. One such as
        // "{2}", which asks for a third argument, throws and falls back to the plain form below.
        return fmt::format(fmt::runtime(_xpDisplayFormatString), gained, needed);
    } catch (const fmt::format_error& error) {
        VeltoLogger::Error(
            "UI_XPDisplay: bad progress format \"" + _xpDisplayFormatString + "\": " + error.what(), this);
        return fmt::format("{}/{}", gained, needed);
    }
}

int UI_XPDisplay::Balance() const {
    const Resource* resource = _xpResource.Get();
    return resource ? resource->Amount() : 0;
}

SEASIDE_REGISTER(UI_XPDisplay) {
    t.Field("_fillIncreaseDuration", &UI_XPDisplay::_fillIncreaseDuration)
        .Field("_fillDecreaseDuration", &UI_XPDisplay::_fillDecreaseDuration)
        .Field("_levelTextScale", &UI_XPDisplay::_levelTextScale)
        .Field("_levelTextScaleDuration", &UI_XPDisplay::_levelTextScaleDuration)
        .Field("_progressTextScale", &UI_XPDisplay::_progressTextScale)
        .Field("_progressTextScaleDuration", &UI_XPDisplay::_progressTextScaleDuration)
        .Field("_xpResource", &UI_XPDisplay::_xpResource)
        .Field("_progressText", &UI_XPDisplay::_progressText)
        .Field("_levelText", &UI_XPDisplay::_levelText)
        .Field("_progressFill", &UI_XPDisplay::_progressFill)
        .Field("_xpDisplayFormatString", &UI_XPDisplay::_xpDisplayFormatString)
        .Field("_maxLevelProgress", &UI_XPDisplay::_maxLevelProgress)
        .Field("_maxLevelText", &UI_XPDisplay::_maxLevelText)
        .Field("_levelFinishedText", &UI_XPDisplay::_levelFinishedText)
        .Field("_xpChangeEvent", &UI_XPDisplay::_xpChangeEvent)
        .Field("_levelChangeEvent", &UI_XPDisplay::_levelChangeEvent)
        .Method("ShowLevelFinished", &UI_XPDisplay::ShowLevelFinished);
}

}  // namespace seaside
