#include "main_window.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QStyle>

#include "display_refresh.h"
#include "layout_builder.h"
#include "rule_evaluation.h"
#include "selection_commands.h"

namespace abitur {

TForm1* Form1 = nullptr;

void useFixedLook() {
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());
}

ChoiceMatrix& choiceMatrix() {
    static ChoiceMatrix matrix;
    return matrix;
}

namespace {

struct PanelColour {
    Panel* TForm1::*panel;
    QRgb colour;
};

// The working colours of the bands, set before the window is first shown.
constexpr PanelColour kPanelColours[] = {
    {&TForm1::Panel7, qRgb(196, 208, 142)},  // literary field
    {&TForm1::Panel5, qRgb(198, 215, 238)},  // mathematical-scientific field
    {&TForm1::Panel8, qRgb(248, 203, 173)},  // social-sciences field
    {&TForm1::Panel2, qRgb(255, 192, 0)},    // P1 and P2
    {&TForm1::Panel3, qRgb(255, 217, 102)},  // P3 and P4
    {&TForm1::Panel4, qRgb(255, 230, 153)},  // P5
    {&TForm1::Panel6, qRgb(255, 217, 102)},  // special learning achievement and its hints
    {&TForm1::Panel9, qRgb(112, 173, 71)},   // core subjects
};

void choiceClick(TForm1& form, const SelectionCommand& command) {
    runSelectionCommand(choiceMatrix(), command);
    refreshDisplay(form, evaluateChoices(choiceMatrix()));
}

// The window presents itself to screen readers as a window (AT-SPI "frame") named by its title,
// not as the bare scroll area it is built on; they announce a window by that role and name.
QAccessibleInterface* windowAccessible(const QString&, QObject* object) {
    auto* form = dynamic_cast<TForm1*>(object);
    return form && form->isWindow() ? new QAccessibleWidget(form, QAccessible::Window) : nullptr;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QScrollArea(parent) {
    static const bool factoryInstalled = (QAccessible::installFactory(windowAccessible), true);
    Q_UNUSED(factoryInstalled);
    Form1 = this;
    buildForm(*this);
}

void TForm1::FormCreate() {
    for (const PanelColour& entry : kPanelColours) {
        auto* panel = this->*entry.panel;
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(entry.colour));
        panel->setPalette(palette);
    }
    resetChoices(choiceMatrix());
}

void TForm1::Image2Click() {
    close();
}

#define ABITUR_DEFINE(name)                                                    \
    void TForm1::name##Click() {                                               \
        static const SelectionCommand& command = *findSelectionCommand(#name); \
        choiceClick(*this, command);                                           \
    }
ABITUR_CHOICE_BUTTONS(ABITUR_DEFINE)
#undef ABITUR_DEFINE

void TForm1::BLLClick() {
    static const SelectionCommand& command = *findSelectionCommand("BLL");
    runSelectionCommand(choiceMatrix(), command);
    clearReplacementHints(*this);
    refreshDisplay(*this, evaluateChoices(choiceMatrix()));
}

}  // namespace abitur
