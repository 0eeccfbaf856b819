// ringout: a window by default; headless frames, or the console, on request.
#include <iostream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Run.h"
#include "engine/core/Log.h"

namespace {
#ifdef NDEBUG
constexpr bool kDeveloperBuild = false;
#else
constexpr bool kDeveloperBuild = true;
#endif
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseOptions(args);
    if (!parsed.options) {
        std::cerr << "ringout: " << parsed.error << "\n" << app::UsageText();
        return 2;
    }
    if (parsed.options->help) {
        std::cout << app::UsageText();
        return 0;
    }
    // A player's build keeps the developer's trace off stderr (a page's browser console).
    eng::Debug::SetInfoShown(kDeveloperBuild || parsed.options->log);
    return app::Run(*parsed.options);
}
