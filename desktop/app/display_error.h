// The one line the program prints when it cannot reach a display, in place of the toolkit's
// advice to reinstall it.
#pragma once

#include <optional>
#include <string>

namespace abitur {

// The displays the window system tried and could not open; each holds the display's name, empty
// when none was given (DISPLAY or WAYLAND_DISPLAY unset), or nothing when it was not tried.
struct FailedDisplays {
    std::optional<std::string> x11;
    std::optional<std::string> wayland;
    bool waylandDisplaySet = false;  // WAYLAND_DISPLAY is set, whether it was tried or not
};

// "abiturwahl: ..." without a line end, or nothing when no display was tried: then the failure
// lies elsewhere and the toolkit's own message stands.
std::optional<std::string> displayErrorLine(const FailedDisplays& failed);

}  // namespace abitur
