/*
 * Turns the record of tried displays into one German sentence, testing the cases from most to
 * least specific, so that a display with a name is reported before any unset variable.
 */
#include "display_error.h"

namespace abitur {

namespace {

// A display that was tried under a name.
bool named(const std::optional<std::string>& display) {
    return display && !display->empty();
}

}  // namespace

std::optional<std::string> displayErrorLine(const FailedDisplays& failed) {
    const std::string prefix = "abiturwahl: ";
    if (named(failed.x11) && named(failed.wayland)) {
        return prefix + "Weder der Bildschirm „" + *failed.x11 + "“ noch die Wayland-Anzeige „" +
               *failed.wayland + "“ lässt sich öffnen.";
    }
    if (named(failed.x11)) {
        return prefix + "Der Bildschirm „" + *failed.x11 + "“ lässt sich nicht öffnen.";
    }
    if (named(failed.wayland)) {
        return prefix + "Die Wayland-Anzeige „" + *failed.wayland + "“ lässt sich nicht öffnen.";
    }
    // X11 was tried without a name while WAYLAND_DISPLAY is set, so the sentence further down,
    // which calls both variables unset, would be wrong here.
    if (failed.x11 && !failed.wayland && failed.waylandDisplaySet) {
        return prefix + "Kein Bildschirm für X11: DISPLAY ist nicht gesetzt.";
    }
    if (failed.x11 || failed.wayland) {
        return prefix + "Kein Bildschirm gefunden: Weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.";
    }
    return std::nullopt;
}

}  // namespace abitur
