// The buttons of the main window that choose a subject or a field for the special learning
// achievement, written once: the window declares and defines a click handler for each, named
// after it (B00 -> B00Click), as the layout names them.
#pragma once

// clang-format off
#define ABITUR_CHOICE_BUTTONS(X)                                          \
    X(B00) X(B01) X(B03) X(B04) X(B06) X(B10) X(B11) X(B13) X(B14) X(B16) \
    X(B20) X(B21) X(B23) X(B24) X(B26) X(B30) X(B31) X(B33) X(B34) X(B36) \
    X(B40) X(B41) X(B42) X(B43) X(B44) X(B45) X(B46) X(B47)               \
    X(B52) X(B55) X(B58)
// clang-format on
