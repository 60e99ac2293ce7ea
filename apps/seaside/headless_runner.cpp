#include "apps/seaside/headless_runner.h"

#include <fmt/format.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/time/time.h"

namespace seaside::app {
int RunHeadless(const Options& options, std::ostream& out, std::ostream& err) {
    (void)err;
    Application::SetHeadless(true);
    if (options.seed) Random::InitState(*options.seed);

    for (int i = 0; i < options.frames; ++i) Application::StepFrame(options.frameTime);
    // The end of a headless run counts as the app being paused before it ends: pause handlers save.
    const double simulated = Time::TimeSinceStart();
    const auto frames = Time::FrameCount();
    Application::Quit();

    out << fmt::format("Seaside headless run: {} frames, {:.2f} s simulated", frames, simulated) << '\n';
    return ExitOk;
}

}  // namespace seaside::app
