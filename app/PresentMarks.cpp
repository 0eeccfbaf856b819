/*
 * Reads the environment once, at the first call, and flushes each line so a waiting reader gets it
 * immediately.
 */
#include "app/PresentMarks.h"

#include <cstdio>
#include <cstdlib>

namespace app {

void MarkPresent(const char* name) {
    static const bool wanted = std::getenv("RINGOUT_MARK_PRESENTS") != nullptr;
    if (!wanted) return;
    std::fprintf(stderr, "ringout: presented %s\n", name);
    std::fflush(stderr);
}

}  // namespace app
