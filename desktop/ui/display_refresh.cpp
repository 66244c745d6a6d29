#include "display_refresh.h"

#include "accessible_names.h"
#include "main_window.h"

namespace abitur {

namespace {

// Font sizes in pixels at 96 pixels per inch: 8, 10 and 12 points.
constexpr int kRegularSize = 11;
constexpr int kCoreEmphasisSize = 13;
constexpr int kChoiceEmphasisSize = 16;

struct ChoiceButton {
    Button* TForm1::*button;
    int row;
    int column;
};

// Each choice button stands in the row and column that its name's digits give.
#define ABITUR_ENTRY(name) {&TForm1::name, #name[1] - '0', #name[2] - '0'},
constexpr ChoiceButton kChoiceButtons[] = {ABITUR_CHOICE_BUTTONS(ABITUR_ENTRY)};
#undef ABITUR_ENTRY

struct VerdictPair {
    bool CheckResult::*verdict;
    PictureBox* TForm1::*notMet;
    PictureBox* TForm1::*met;
};

constexpr VerdictPair kVerdictPairs[kRuleCount] = {
    {&CheckResult::higherWrittenCheck, &TForm1::IMG1, &TForm1::IMG2},
    {&CheckResult::basicWrittenCheck, &TForm1::IMG3, &TForm1::IMG4},
    {&CheckResult::oralCheck, &TForm1::IMG5, &TForm1::IMG6},
    {&CheckResult::literaryFieldCheck, &TForm1::IMG7, &TForm1::IMG8},
    {&CheckResult::scienceFieldCheck, &TForm1::IMG9, &TForm1::IMG10},
    {&CheckResult::socialFieldCheck, &TForm1::IMG11, &TForm1::IMG12},
    {&CheckResult::coreSubjectsCheck, &TForm1::IMG13, &TForm1::IMG14},
};

// In the order of coreSubjectEmphasis: Deutsch, Fremdsprache, Mathematik.
constexpr Button* TForm1::*kCoreButtons[] = {&TForm1::B70, &TForm1::B71, &TForm1::B73};

// In the order of hintTexts: columns 0, 1, 3, 4 and 6.
constexpr Button* TForm1::*kHintButtons[] = {&TForm1::B60, &TForm1::B61, &TForm1::B63, &TForm1::B64,
                                             &TForm1::B66};

// Bold and sized for a chosen button, which also tells screen readers that it is chosen.
void setEmphasis(QWidget& widget, bool bold, int pixelSize) {
    QFont font = widget.font();
    font.setBold(bold);
    font.setPixelSize(pixelSize);
    widget.setFont(font);
    if (widget.accessibleDescription().isEmpty() == bold) {
        widget.setAccessibleDescription(bold ? chosenDescription() : QString());
    }
}

// Shows the hint of the i-th hint column (kHintColumns), or blanks it with an empty caption.
void setHint(TForm1& form, std::size_t i, const QString& caption) {
    Button& button = *(form.*kHintButtons[i]);
    button.setText(caption);
    button.setAccessibleName(caption.isEmpty() ? QString() : hintAccessibleName(kHintColumns[i]));
}

void showVerdict(TForm1& form, const VerdictPair& pair, bool met) {
    (form.*pair.notMet)->setVisible(!met);
    (form.*pair.met)->setVisible(met);
}

}  // namespace

void refreshDisplay(TForm1& form, const CheckResult& result) {
    for (const ChoiceButton& entry : kChoiceButtons) {
        const bool chosen = result.choiceEmphasis[entry.row][entry.column];
        Button& button = *(form.*entry.button);
        // The buttons of the special learning achievement keep their size.
        const int size = entry.row == BLL ? button.font().pixelSize()
                                          : (chosen ? kChoiceEmphasisSize : kRegularSize);
        setEmphasis(button, chosen, size);
    }
    for (std::size_t rule = 0; rule + 1 < kRuleCount; ++rule) {
        showVerdict(form, kVerdictPairs[rule], result.*kVerdictPairs[rule].verdict);
    }
    for (std::size_t i = 0; i < std::size(kCoreButtons); ++i) {
        const bool emphasised = result.coreSubjectEmphasis[i];
        setEmphasis(*(form.*kCoreButtons[i]), emphasised,
                    emphasised ? kCoreEmphasisSize : kRegularSize);
    }
    showVerdict(form, kVerdictPairs[kRuleCount - 1], result.coreSubjectsCheck);
    if (result.hintsRecomputed) {
        clearReplacementHints(form);
        for (std::size_t i = 0; i < std::size(kHintButtons); ++i) {
            if (!result.hintTexts[i].empty()) {
                const std::string_view hint = result.hintTexts[i];
                setHint(form, i, QString::fromLatin1(hint.data(), qsizetype(hint.size())));
            }
        }
    }
}

void clearReplacementHints(TForm1& form) {
    for (std::size_t i = 0; i < std::size(kHintButtons); ++i) {
        setHint(form, i, QString());
    }
}

}  // namespace abitur
