// seaside-viewer: plays the Seaside level in a window.
#include <iostream>
#include <string>
#include <vector>

#include "apps/viewer/viewer_app.h"
#include "apps/viewer/viewer_options.h"

// Turns the command line, without the program name in argv[0], into an exit code. A parse error
// prints the usage to stderr; help, which wins over version when both are given, and version print
// to stdout. RunViewer is reached only with options that parsed.
int main(int argc, char** argv) {
    using namespace seaside;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const viewer::ViewerParseResult parsed = viewer::ParseViewerCommandLine(arguments);
    if (!parsed.ok()) {
        std::cerr << "seaside-viewer: " << parsed.error << "\n\n" << viewer::ViewerUsageText();
        return app::ExitUsage;
    }
    if (parsed.options.game.help) {
        std::cout << viewer::ViewerUsageText();
        return app::ExitOk;
    }
    if (parsed.options.game.version) {
        std::cout << "seaside-viewer " << SEASIDE_VERSION << '\n';
        return app::ExitOk;
    }
    return viewer::RunViewer(parsed.options, std::cout, std::cerr);
}
