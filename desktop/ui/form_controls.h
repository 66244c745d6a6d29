// The controls of the main window by kind, each list written once: the window class declares
// a member for each name, and the builder binds each built widget to its member by name.
#pragma once

// clang-format off

// The 31 buttons that choose a subject or a field for the special learning achievement;
// each has a handler named after it (B00 -> B00Click).
#define ABITUR_CHOICE_BUTTONS(X)                                          \
    X(B00) X(B01) X(B03) X(B04) X(B06) X(B10) X(B11) X(B13) X(B14) X(B16) \
    X(B20) X(B21) X(B23) X(B24) X(B26) X(B30) X(B31) X(B33) X(B34) X(B36) \
    X(B40) X(B41) X(B42) X(B43) X(B44) X(B45) X(B46) X(B47)               \
    X(B52) X(B55) X(B58)

// The other buttons: the replacement hints, the core subjects and the clearing button.
#define ABITUR_OTHER_BUTTONS(X) \
    X(B60) X(B61) X(B63) X(B64) X(B66) X(B70) X(B71) X(B73) X(BLL)

#define ABITUR_PANELS(X) \
    X(Panel1) X(Panel2) X(Panel3) X(Panel4) X(Panel5) X(Panel6) X(Panel7) X(Panel8) X(Panel9)

#define ABITUR_LABELS(X)                                                                   \
    X(Label1) X(Label2) X(Label3) X(Label4) X(Label5) X(Label6) X(Label7) X(Label8) X(Label9) \
    X(Label10) X(Label11) X(Label12) X(Label13) X(Label14) X(Label15) X(Label17) X(Label18) \
    X(P1_2)

#define ABITUR_PICTURES(X)                                                                 \
    X(IMG1) X(IMG2) X(IMG3) X(IMG4) X(IMG5) X(IMG6) X(IMG7) X(IMG8) X(IMG9) X(IMG10) X(IMG11) \
    X(IMG12) X(IMG13) X(IMG14) X(Image1) X(Image2)
// clang-format on
