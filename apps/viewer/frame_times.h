#pragma once
// FrameTimes: how long the game step and the drawing of each frame took (wall clock, milliseconds),
// as running averages for the developer panel and as a whole-run summary for --frame-times.
#include <algorithm>
#include <string>

#include <fmt/format.h>

namespace seaside::viewer {

class FrameTimes {
public:
    void Add(double stepMs, double drawMs, double frameMs) {
        ++_frames;
        _step.Add(stepMs);
        _draw.Add(drawMs);
        _frame.Add(frameMs);
    }
    double RecentStep() const { return _step.recent; }
    double RecentDraw() const { return _draw.recent; }
    double RecentFrame() const { return _frame.recent; }
    long Frames() const { return _frames; }

    std::string Summary() const {
        return fmt::format(
            "Frame times over {} frames: game step {:.2f} ms average ({:.2f} ms longest), drawing {:.2f} ms "
            "average ({:.2f} ms longest), whole frame {:.2f} ms average ({:.0f} frames per second)\n",
            _frames, _step.Average(_frames), _step.longest, _draw.Average(_frames), _draw.longest,
            _frame.Average(_frames), _frame.Average(_frames) > 0 ? 1000.0 / _frame.Average(_frames) : 0.0);
    }

private:
    struct Series {
        double total = 0, longest = 0, recent = 0;
        void Add(double ms) {
            total += ms;
            longest = std::max(longest, ms);
            recent = recent == 0 ? ms : recent * 0.95 + ms * 0.05;
        }
        double Average(long frames) const { return frames > 0 ? total / static_cast<double>(frames) : 0; }
    };
    long _frames = 0;
    Series _step, _draw, _frame;
};

}  // namespace seaside::viewer
