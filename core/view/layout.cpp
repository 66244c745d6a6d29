/*
 * Holds the whole window as one constant table of records and answers questions about it by name,
 * by handler or by position. A record names its parent, and its left and top count from that
 * parent's corner; parents stand before their children. The position in the table matters:
 * recordIndex hands it out, and stackLevel derives the stacking from it, so moving a row changes
 * both. Font heights are inherited through the parent names, while colours and pictures are
 * translated by plain switches.
 */
#include "layout.h"

#include <algorithm>
#include <cassert>

namespace abitur::layout {

namespace {
using enum Kind;
using enum DesignColour;
using enum Picture;
}  // namespace

// clang-format off
const std::array<LayoutRecord, kRecordCount> kLayout{{
    {.name = "Form1", .kind = window, .left = 10, .top = 10, .width = 1016, .height = 628, .caption = "Überprüfung der Wahl der Prüfungsfächer    (OstVO LSA, letzte Änderung 11.11.2016)", .font = {.height = -11, .colour = clWindowText, .face = "MS Sans Serif"}, .colour = clScrollBar, .handler = "FormCreate"},
    {.name = "Label2", .kind = label, .parent = "Form1", .left = 24, .top = 517, .width = 5, .height = 13, .font = {.height = -11, .bold = true}},
    {.name = "Label1", .kind = label, .parent = "Form1", .left = 120, .top = 10, .width = 685, .height = 43, .caption = "Teste die Wahl deiner Abiturprüfungsfächer !", .font = {.height = -32, .bold = true, .colour = clNavy, .face = "@Arial Unicode MS"}, .wordWrap = true},
    {.name = "Image2", .kind = picture, .parent = "Form1", .left = 873, .top = 510, .width = 93, .height = 73, .picture = closing, .stretch = true, .proportional = true, .handler = "Image2Click"},
    {.name = "Panel1", .kind = panel, .parent = "Form1", .left = 895, .top = 4, .width = 98, .height = 98, .caption = "Panel1", .tab = 9, .colour = clYellow},
    {.name = "Panel8", .kind = panel, .parent = "Form1", .left = 584, .top = 64, .width = 225, .height = 521, .tab = 5, .colour = clOlive},
    {.name = "Panel7", .kind = panel, .parent = "Form1", .left = 120, .top = 64, .width = 225, .height = 521, .tab = 4, .colour = clBackground},
    {.name = "Panel5", .kind = panel, .parent = "Form1", .left = 350, .top = 64, .width = 229, .height = 521, .tab = 3, .colour = clGreen},
    {.name = "Panel2", .kind = panel, .parent = "Form1", .left = 8, .top = 104, .width = 985, .height = 73, .tab = 0, .colour = clActiveCaption},
    {.name = "Panel3", .kind = panel, .parent = "Form1", .left = 8, .top = 184, .width = 985, .height = 73, .tab = 1, .colour = clGradientActiveCaption},
    {.name = "Panel4", .kind = panel, .parent = "Form1", .left = 8, .top = 265, .width = 985, .height = 73, .tab = 2, .colour = clMenuHighlight},
    {.name = "Panel6", .kind = panel, .parent = "Form1", .left = 8, .top = 472, .width = 817, .height = 73, .tab = 6, .colour = clScrollBar},
    {.name = "Panel9", .kind = panel, .parent = "Form1", .left = 840, .top = 344, .width = 153, .height = 161, .tab = 7, .colour = clTeal},
    {.name = "BLL", .kind = button, .parent = "Form1", .left = 8, .top = 552, .width = 105, .height = 25, .caption = "BLL löschen", .tab = 8, .handler = "BLLClick"},
    {.name = "Image1", .kind = picture, .parent = "Panel1", .left = 4, .top = 4, .width = 90, .height = 90, .picture = logo, .stretch = true, .proportional = true, .transparent = true},
    {.name = "Label11", .kind = label, .parent = "Panel8", .left = 8, .top = 8, .width = 185, .height = 26, .caption = "gesellschaftswissenschaftliches Aufgabenfeld", .font = {.height = -12, .bold = true}, .wordWrap = true},
    {.name = "IMG11", .kind = picture, .parent = "Panel8", .left = 77, .top = 306, .width = 60, .height = 60, .picture = thumbsDown, .stretch = true, .transparent = true},
    {.name = "IMG12", .kind = picture, .parent = "Panel8", .left = 77, .top = 306, .width = 60, .height = 60, .picture = thumbsUp, .stretch = true, .transparent = true, .hiddenAtStart = true},
    {.name = "Label10", .kind = label, .parent = "Panel7", .left = 8, .top = 8, .width = 204, .height = 26, .caption = "literarisch-sprachlich-künstlerischen Aufgabenfeld", .font = {.height = -12, .bold = true}, .wordWrap = true},
    {.name = "IMG7", .kind = picture, .parent = "Panel7", .left = 77, .top = 306, .width = 60, .height = 60, .picture = thumbsDown, .stretch = true, .transparent = true},
    {.name = "IMG8", .kind = picture, .parent = "Panel7", .left = 77, .top = 306, .width = 60, .height = 60, .picture = thumbsUp, .stretch = true, .transparent = true, .hiddenAtStart = true},
    {.name = "Label9", .kind = label, .parent = "Panel5", .left = 8, .top = 8, .width = 217, .height = 26, .caption = "mathematisch-naturwissenschaftliches Aufgabenfeld", .font = {.height = -12, .bold = true}, .wordWrap = true},
    {.name = "IMG9", .kind = picture, .parent = "Panel5", .left = 77, .top = 306, .width = 60, .height = 60, .picture = thumbsDown, .stretch = true, .transparent = true},
    {.name = "IMG10", .kind = picture, .parent = "Panel5", .left = 77, .top = 306, .width = 60, .height = 60, .picture = thumbsUp, .stretch = true, .transparent = true, .hiddenAtStart = true},
    {.name = "P1_2", .kind = label, .parent = "Panel2", .left = 8, .top = 8, .width = 95, .height = 52, .caption = "Prüfungen schr.: erhöhtes Anforderungs- niveau", .font = {.height = -12, .bold = true}, .wordWrap = true},
    {.name = "Label12", .kind = label, .parent = "Panel2", .left = 816, .top = 16, .width = 19, .height = 16, .caption = "P1", .font = {.height = -13, .bold = true}, .wordWrap = true},
    {.name = "Label13", .kind = label, .parent = "Panel2", .left = 816, .top = 46, .width = 19, .height = 16, .caption = "P2", .font = {.height = -13, .bold = true}, .wordWrap = true},
    {.name = "IMG1", .kind = picture, .parent = "Panel2", .left = 880, .top = 7, .width = 60, .height = 60, .picture = thumbsDown, .stretch = true, .transparent = true},
    {.name = "IMG2", .kind = picture, .parent = "Panel2", .left = 880, .top = 7, .width = 60, .height = 60, .picture = thumbsUp, .stretch = true, .transparent = true, .hiddenAtStart = true},
    {.name = "B00", .kind = button, .parent = "Panel2", .left = 120, .top = 8, .width = 65, .height = 25, .caption = "Deu", .font = {.height = -11, .colour = clBlack}, .tab = 0, .handler = "B00Click"},
    {.name = "B10", .kind = button, .parent = "Panel2", .left = 120, .top = 40, .width = 65, .height = 25, .caption = "Deu", .tab = 1, .handler = "B10Click"},
    {.name = "B01", .kind = button, .parent = "Panel2", .left = 192, .top = 8, .width = 65, .height = 25, .caption = "Spr", .tab = 2, .handler = "B01Click"},
    {.name = "B11", .kind = button, .parent = "Panel2", .left = 192, .top = 40, .width = 65, .height = 25, .caption = "Spr", .tab = 3, .handler = "B11Click"},
    {.name = "B03", .kind = button, .parent = "Panel2", .left = 352, .top = 8, .width = 65, .height = 25, .caption = "Mat", .tab = 4, .handler = "B03Click"},
    {.name = "B13", .kind = button, .parent = "Panel2", .left = 352, .top = 40, .width = 65, .height = 25, .caption = "Mat", .tab = 5, .handler = "B13Click"},
    {.name = "B04", .kind = button, .parent = "Panel2", .left = 424, .top = 8, .width = 65, .height = 25, .caption = "Nat", .tab = 6, .handler = "B04Click"},
    {.name = "B14", .kind = button, .parent = "Panel2", .left = 424, .top = 40, .width = 65, .height = 25, .caption = "Nat", .tab = 7, .handler = "B14Click"},
    {.name = "B16", .kind = button, .parent = "Panel2", .left = 584, .top = 40, .width = 65, .height = 25, .caption = "Ges", .tab = 8, .handler = "B16Click"},
    {.name = "B06", .kind = button, .parent = "Panel2", .left = 584, .top = 8, .width = 65, .height = 25, .caption = "Ges", .tab = 9, .handler = "B06Click"},
    {.name = "Label3", .kind = label, .parent = "Panel3", .left = 8, .top = 8, .width = 111, .height = 52, .caption = "Prüfungen schr.:     grundlegendes Anforderungs- niveau", .font = {.height = -12, .bold = true}, .wordWrap = true},
    {.name = "Label15", .kind = label, .parent = "Panel3", .left = 816, .top = 14, .width = 19, .height = 16, .caption = "P3", .font = {.height = -13, .bold = true}, .wordWrap = true},
    {.name = "Label17", .kind = label, .parent = "Panel3", .left = 816, .top = 44, .width = 19, .height = 16, .caption = "P4", .font = {.height = -13, .bold = true}, .wordWrap = true},
    {.name = "IMG3", .kind = picture, .parent = "Panel3", .left = 880, .top = 7, .width = 60, .height = 60, .picture = thumbsDown, .stretch = true, .transparent = true},
    {.name = "IMG4", .kind = picture, .parent = "Panel3", .left = 880, .top = 7, .width = 60, .height = 60, .picture = thumbsUp, .stretch = true, .transparent = true, .hiddenAtStart = true},
    {.name = "B20", .kind = button, .parent = "Panel3", .left = 120, .top = 8, .width = 65, .height = 25, .caption = "Deu", .tab = 0, .handler = "B20Click"},
    {.name = "B30", .kind = button, .parent = "Panel3", .left = 120, .top = 40, .width = 65, .height = 25, .caption = "Deu", .tab = 1, .handler = "B30Click"},
    {.name = "B21", .kind = button, .parent = "Panel3", .left = 192, .top = 8, .width = 65, .height = 25, .caption = "Spr", .tab = 2, .handler = "B21Click"},
    {.name = "B31", .kind = button, .parent = "Panel3", .left = 192, .top = 40, .width = 65, .height = 25, .caption = "Spr", .tab = 3, .handler = "B31Click"},
    {.name = "B23", .kind = button, .parent = "Panel3", .left = 352, .top = 8, .width = 65, .height = 25, .caption = "Mat", .tab = 4, .handler = "B23Click"},
    {.name = "B33", .kind = button, .parent = "Panel3", .left = 352, .top = 40, .width = 65, .height = 25, .caption = "Mat", .tab = 5, .handler = "B33Click"},
    {.name = "B24", .kind = button, .parent = "Panel3", .left = 424, .top = 8, .width = 65, .height = 25, .caption = "Nat", .tab = 6, .handler = "B24Click"},
    {.name = "B34", .kind = button, .parent = "Panel3", .left = 424, .top = 40, .width = 65, .height = 25, .caption = "Nat", .tab = 7, .handler = "B34Click"},
    {.name = "B26", .kind = button, .parent = "Panel3", .left = 584, .top = 8, .width = 65, .height = 25, .caption = "Ges", .tab = 8, .handler = "B26Click"},
    {.name = "B36", .kind = button, .parent = "Panel3", .left = 584, .top = 40, .width = 65, .height = 25, .caption = "Ges", .tab = 9, .handler = "B36Click"},
    {.name = "Label5", .kind = label, .parent = "Panel4", .left = 272, .top = 38, .width = 44, .height = 13, .caption = "Mus/Kun", .font = {.height = -12}, .wordWrap = true},
    {.name = "Label6", .kind = label, .parent = "Panel4", .left = 512, .top = 38, .width = 12, .height = 13, .caption = "Inf", .font = {.height = -12}, .wordWrap = true},
    {.name = "Label7", .kind = label, .parent = "Panel4", .left = 656, .top = 38, .width = 88, .height = 26, .caption = "Geo/Soz/Eth EvR/Psy/Rkd/Wil", .font = {.height = -12}, .wordWrap = true},
    {.name = "Label8", .kind = label, .parent = "Panel4", .left = 8, .top = 8, .width = 100, .height = 52, .caption = "Prüfung mdl.:       grundlegendes Anforderungs- niveau", .font = {.height = -12, .bold = true}, .wordWrap = true},
    {.name = "Label18", .kind = label, .parent = "Panel4", .left = 816, .top = 12, .width = 19, .height = 16, .caption = "P5", .font = {.height = -13, .bold = true}, .wordWrap = true},
    {.name = "IMG5", .kind = picture, .parent = "Panel4", .left = 880, .top = 7, .width = 60, .height = 60, .picture = thumbsDown, .stretch = true, .transparent = true},
    {.name = "IMG6", .kind = picture, .parent = "Panel4", .left = 880, .top = 7, .width = 60, .height = 60, .picture = thumbsUp, .stretch = true, .transparent = true, .hiddenAtStart = true},
    {.name = "B40", .kind = button, .parent = "Panel4", .left = 120, .top = 8, .width = 65, .height = 25, .caption = "Deu", .tab = 0, .handler = "B40Click"},
    {.name = "B41", .kind = button, .parent = "Panel4", .left = 192, .top = 8, .width = 65, .height = 25, .caption = "Spr", .tab = 1, .handler = "B41Click"},
    {.name = "B42", .kind = button, .parent = "Panel4", .left = 264, .top = 8, .width = 65, .height = 25, .caption = "wpfl", .tab = 2, .handler = "B42Click"},
    {.name = "B43", .kind = button, .parent = "Panel4", .left = 352, .top = 8, .width = 65, .height = 25, .caption = "Mat", .tab = 3, .handler = "B43Click"},
    {.name = "B44", .kind = button, .parent = "Panel4", .left = 424, .top = 8, .width = 65, .height = 25, .caption = "Nat", .tab = 4, .handler = "B44Click"},
    {.name = "B46", .kind = button, .parent = "Panel4", .left = 584, .top = 8, .width = 65, .height = 25, .caption = "Ges", .tab = 5, .handler = "B46Click"},
    {.name = "B45", .kind = button, .parent = "Panel4", .left = 496, .top = 8, .width = 65, .height = 25, .caption = "wpfl", .tab = 6, .handler = "B45Click"},
    {.name = "B47", .kind = button, .parent = "Panel4", .left = 656, .top = 8, .width = 65, .height = 25, .caption = "wpfl", .tab = 7, .handler = "B47Click"},
    {.name = "Label14", .kind = label, .parent = "Panel6", .left = 8, .top = 8, .width = 72, .height = 52, .caption = "bsondere Lernleistung                               kann ersetzen:", .font = {.height = -12}, .wordWrap = true},
    {.name = "B52", .kind = button, .parent = "Panel6", .left = 120, .top = 8, .width = 209, .height = 25, .caption = "diesem Aufgabenfeld zugeordnet", .tab = 0, .handler = "B52Click"},
    {.name = "B60", .kind = button, .parent = "Panel6", .left = 120, .top = 40, .width = 65, .height = 25, .font = {.height = -11, .bold = true}, .tab = 1},
    {.name = "B61", .kind = button, .parent = "Panel6", .left = 192, .top = 40, .width = 65, .height = 25, .font = {.height = -11, .bold = true}, .tab = 2},
    {.name = "B55", .kind = button, .parent = "Panel6", .left = 352, .top = 8, .width = 209, .height = 25, .caption = "diesem Aufgabenfgeld zugeordnet", .tab = 3, .handler = "B55Click"},
    {.name = "B63", .kind = button, .parent = "Panel6", .left = 352, .top = 40, .width = 65, .height = 25, .font = {.height = -11, .bold = true}, .tab = 4},
    {.name = "B58", .kind = button, .parent = "Panel6", .left = 584, .top = 8, .width = 209, .height = 25, .caption = "diesem Aufgabenfeld zugeordnet", .tab = 5, .handler = "B58Click"},
    {.name = "B64", .kind = button, .parent = "Panel6", .left = 424, .top = 40, .width = 65, .height = 25, .font = {.height = -11, .bold = true}, .tab = 6},
    {.name = "B66", .kind = button, .parent = "Panel6", .left = 592, .top = 40, .width = 65, .height = 25, .font = {.height = -11, .bold = true}, .tab = 7},
    {.name = "Label4", .kind = label, .parent = "Panel9", .left = 8, .top = 16, .width = 78, .height = 39, .caption = "verbindliche  Prüfungs- fächer", .font = {.height = -12, .bold = true}, .wordWrap = true},
    {.name = "IMG13", .kind = picture, .parent = "Panel9", .left = 83, .top = 6, .width = 60, .height = 60, .picture = thumbsDown, .stretch = true, .transparent = true},
    {.name = "IMG14", .kind = picture, .parent = "Panel9", .left = 83, .top = 6, .width = 60, .height = 60, .picture = thumbsUp, .stretch = true, .transparent = true, .hiddenAtStart = true},
    {.name = "B70", .kind = button, .parent = "Panel9", .left = 8, .top = 72, .width = 137, .height = 25, .caption = "Deutsch", .tab = 0},
    {.name = "B73", .kind = button, .parent = "Panel9", .left = 8, .top = 128, .width = 137, .height = 25, .caption = "Mathematik", .tab = 1},
    {.name = "B71", .kind = button, .parent = "Panel9", .left = 8, .top = 100, .width = 137, .height = 25, .caption = "Fremdsprache", .tab = 2},
}};
// clang-format on

Rgb designColour(DesignColour colour) {
    // The switch has no default on purpose of checking: compilers can then warn when a new
    // DesignColour has no case. The system colours are given as fixed values here, so the result
    // does not depend on the desktop settings of the machine.
    switch (colour) {
        // A colour that was not set comes out as black, the same as clWindowText, which is the
        // font colour of Form1. The parents are not searched as fontPixels does for heights; since
        // no panel sets a font colour, the result for text is the same. A caller that must tell
        // "not set" from clBlack has to look at the enumerator, because the returned value is
        // equal for both.
        case unset:
        case clWindowText:
        case clBlack:
            return Rgb{0, 0, 0};
        case clScrollBar:
            return Rgb{0xC8, 0xC8, 0xC8};
        case clBackground:
            return Rgb{0x3A, 0x6E, 0xA5};
        case clActiveCaption:
            return Rgb{0x99, 0xB4, 0xD1};
        case clGradientActiveCaption:
            return Rgb{0xB9, 0xD1, 0xEA};
        case clMenuHighlight:
            return Rgb{0x33, 0x99, 0xFF};
        case clNavy:
            return Rgb{0, 0, 128};
        case clYellow:
            return Rgb{255, 255, 0};
        case clOlive:
            return Rgb{128, 128, 0};
        case clGreen:
            return Rgb{0, 128, 0};
        case clTeal:
            return Rgb{0, 128, 128};
    }
    // Reached only by a value that is none of the enumerators above, such as one made by a cast;
    // the function still has to return something then.
    return {};
}

// A second set of panel colours beside the colour fields of kLayout, and the two differ: Panel5 is
// clGreen in the table, which designColour turns into 0, 128, 0, but 198, 215, 238 here. Rows are
// tied to their panels by name alone, so a renamed panel must be renamed in both places. Panel1,
// the frame of the logo, has no row, so code that looks up a panel must be ready to find nothing.
// Panel3 and Panel6 share one colour, so a colour does not identify a panel.
const std::array<PanelColour, 8> kPanelColours{{
    {"Panel7", {196, 208, 142}},  // literary field
    {"Panel5", {198, 215, 238}},  // mathematical-scientific field
    {"Panel8", {248, 203, 173}},  // social-sciences field
    {"Panel2", {255, 192, 0}},    // P1 and P2
    {"Panel3", {255, 217, 102}},  // P3 and P4
    {"Panel4", {255, 230, 153}},  // P5
    {"Panel6", {255, 217, 102}},  // special learning achievement and its hints
    {"Panel9", {112, 173, 71}},   // core subjects
}};

// Walks the table from the top and compares whole names, with upper and lower case kept apart. The
// names are unique, and a new record must keep them so, because a second one of the same name
// would never be found. Every record has a name, so an empty one finds nothing; fontPixels relies
// on this to stop above Form1.
const LayoutRecord* findRecord(std::string_view name) {
    const auto found = std::find_if(kLayout.begin(), kLayout.end(),
                                    [name](const LayoutRecord& r) { return r.name == name; });
    // The pointer leads into kLayout itself, not to a copy. It therefore stays valid for the whole
    // run, and recordIndex can compute a position from it.
    return found == kLayout.end() ? nullptr : &*found;
}

// Gives the picture's key as text, spelled like its enumerator. The spelling is written out by
// hand, so renaming an enumerator leaves the text as it was, and code that compares these texts
// goes on working only while they stay unchanged. The views refer to string literals and can be
// kept.
std::string_view pictureName(Picture picture) {
    switch (picture) {
        case thumbsDown:
            return "thumbsDown";
        case thumbsUp:
            return "thumbsUp";
        case logo:
            return "logo";
        case closing:
            return "closing";
        // Leaves the switch for the empty text below, so a record without a picture and a value
        // outside the enumeration give the same answer. Naming this case keeps the switch complete
        // without a default.
        case none:
            break;
    }
    return "";
}

// Finds the font size in pixels by climbing from the record to its parent until one sets a height.
// Label1 sets -32 itself and gives 32. B10 sets none, nor does its parent Panel2, so the search
// reaches Form1 with -11 and gives 11. The parent names must not form a circle, or the loop would
// not end while no height is found.
int fontPixels(const LayoutRecord& record) {
    for (const LayoutRecord* at = &record; at != nullptr; at = findRecord(at->parent)) {
        // Zero means that this record sets no height of its own. A font may still be given for
        // other reasons, as B00 does for its colour or Label2 for its weight, so the height is
        // what decides, not the presence of a font.
        if (at->font.height != 0) {
            // The table writes heights as negative numbers, the Windows way of giving the
            // character height without the extra leading, so the sign is turned. A new record must
            // follow this, as a positive height would come out negative.
            return -at->font.height;
        }
    }
    // Every record of the table reaches Form1, which sets a height, so this serves only a record
    // whose chain of parents ends elsewhere. The value equals Form1's size and should change
    // together with it.
    return 11;
}

// Turns a name into the position in kLayout by which other code refers to a control: "Form1" gives
// 0 and "Panel2" gives 8. The name must be in the table, which the assertion checks in builds that
// keep assertions; use findRecord where a name may be unknown. Positions shift when a record is
// inserted or moved, so they should be looked up anew in each run and not stored.
std::size_t recordIndex(std::string_view name) {
    const LayoutRecord* record = findRecord(name);
    assert(record != nullptr);
    // Subtracting the start of the array gives a count of elements, not bytes. This is defined
    // only because findRecord returns a pointer into this same array.
    return std::size_t(record - kLayout.data());
}

// Finds the record that an event handler's name belongs to, so "B34Click" leads to B34. The result
// need not be a button: "FormCreate" leads to Form1 and "Image2Click" to a picture. Each handler
// name stands in one record only, so the first match is the only one.
const LayoutRecord* findHandler(std::string_view handler) {
    // Many records have no handler, among them the labels and the hint buttons. Without the test
    // for an empty handler, a search for an empty name would return the first of them, Label2,
    // instead of nullptr.
    const auto found = std::find_if(
        kLayout.begin(), kLayout.end(),
        [handler](const LayoutRecord& r) { return !r.handler.empty() && r.handler == handler; });
    return found == kLayout.end() ? nullptr : &*found;
}

// Ranks the controls by two things: panels and buttons come above labels, pictures and the window,
// and within each group the later record comes above the earlier. Panel8 gets 1005 and Panel2 gets
// 1008, so where they cross the band ranks above the field column. The levels suit controls of the
// same parent: Image1 gets 14 although it lies in Panel1, which gets 1004. A position outside the
// table makes at() throw.
int stackLevel(std::size_t record) {
    const Kind kind = kLayout.at(record).kind;
    // The step of 1000 must stay larger than any position in the table; otherwise a late label
    // could reach the level of an early panel. The position added to it keeps all levels distinct,
    // so there are no ties to settle.
    return (kind == panel || kind == button ? 1000 : 0) + int(record);
}

}  // namespace abitur::layout
