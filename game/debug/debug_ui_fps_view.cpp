/*
 * Averages the frame rate over an interval: frames and their times are summed until the interval
 * is full, then one figure is written and both sums restart.
 */
#include "game/debug/debug_ui_fps_view.h"

#include "engine/core/registry.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "game/framework/velto_logger.h"

namespace seaside {

SEASIDE_REGISTER(Debug_UI_FPSView) {
    t.Field("_fpsUpdateInterval", &Debug_UI_FPSView::_fpsUpdateInterval, FieldRange{0.01, 3600})
        .Field("_fpsTextFormat", &Debug_UI_FPSView::_fpsTextFormat);
}

void Debug_UI_FPSView::Awake() {
    _fpsText = GetComponent<Text>();
}

void Debug_UI_FPSView::Update() {
    ++_frameCount;
    _deltaTimeSum += Time::DeltaTime();
    if (_deltaTimeSum < _fpsUpdateInterval) return;
    // The cast cuts the fraction off: 30 frames in 0.51 seconds give 58.8, shown as 58.
    const int fps = static_cast<int>(static_cast<float>(_frameCount) / _deltaTimeSum);
    _frameCount = 0;
    _deltaTimeSum = 0;
    Text* text = _fpsText.Get();
    if (!text) return;
    try {
        // The format is known only at run time, so a bad one throws here; the handler then logs it
        // and shows the plain number.
        text->SetText(fmt::format(fmt::runtime(_fpsTextFormat), fps));
    } catch (const fmt::format_error& error) {
        VeltoLogger::Error("Debug_UI_FPSView: bad format \"" + _fpsTextFormat + "\": " + error.what(), this);
        text->SetText(fmt::format("{}", fps));
    }
}

}  // namespace seaside
