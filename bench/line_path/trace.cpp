// Records the functions that one line of a year group's table passes, from its bytes to the
// readable report: every function of the project's code that is entered while the driver feeds
// the line, in order, by address (built with -finstrument-functions); line_path.py names them.
#include <cstdio>

namespace {
bool tracing = false;
std::FILE* out = nullptr;
}  // namespace

extern "C" {
__attribute__((no_instrument_function)) void __cyg_profile_func_enter(void* function, void*) {
    if (tracing && out != nullptr) {
        std::fprintf(out, "%p\n", function);
    }
}
__attribute__((no_instrument_function)) void __cyg_profile_func_exit(void*, void*) {}
}

__attribute__((no_instrument_function)) void traceTo(std::FILE* file) {
    out = file;
}
__attribute__((no_instrument_function)) void traceOn(bool on) {
    tracing = on;
}
