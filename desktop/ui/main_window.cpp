#include "main_window.h"

#include <QApplication>
#include <QStyle>

#include "accessibility.h"
#include "display_refresh.h"
#include "layout.h"
#include "selection_commands.h"
#include "verdict_announcement.h"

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

template <class W>
struct MemberEntry {
    std::string_view name;
    W* TForm1::*member;
};

#define ABITUR_ENTRY(name) {#name, &TForm1::name},
constexpr MemberEntry<Button> kButtonMembers[] = {ABITUR_CHOICE_BUTTONS(ABITUR_ENTRY)
                                                      ABITUR_OTHER_BUTTONS(ABITUR_ENTRY)};
constexpr MemberEntry<Panel> kPanelMembers[] = {ABITUR_PANELS(ABITUR_ENTRY)};
constexpr MemberEntry<QLabel> kLabelMembers[] = {ABITUR_LABELS(ABITUR_ENTRY)};
constexpr MemberEntry<PictureBox> kPictureMembers[] = {ABITUR_PICTURES(ABITUR_ENTRY)};
#undef ABITUR_ENTRY

struct HandlerEntry {
    std::string_view name;
    void (TForm1::*method)();
};

#define ABITUR_HANDLER(name) {#name "Click", &TForm1::name##Click},
constexpr HandlerEntry kHandlers[] = {{"FormCreate", &TForm1::FormCreate},
                                      {"Image2Click", &TForm1::Image2Click},
                                      {"BLLClick", &TForm1::BLLClick},
                                      ABITUR_CHOICE_BUTTONS(ABITUR_HANDLER)};
#undef ABITUR_HANDLER

// Sets the member named like the object, if the object's kind has members of this type.
template <class W, std::size_t N>
bool bindMember(TForm1& form, const MemberEntry<W> (&members)[N], std::string_view name,
                QWidget* widget) {
    for (const auto& entry : members) {
        if (entry.name == name) {
            form.*entry.member = static_cast<W*>(widget);
            return true;
        }
    }
    return false;
}

void bindMembers(TForm1& form, const Controls& controls) {
    for (std::size_t i = 1; i < layout::kLayout.size(); ++i) {
        const std::string_view name = layout::kLayout[i].name;
        QWidget* widget = controls[i];
        [[maybe_unused]] const bool bound = bindMember(form, kButtonMembers, name, widget) ||
                                            bindMember(form, kPanelMembers, name, widget) ||
                                            bindMember(form, kLabelMembers, name, widget) ||
                                            bindMember(form, kPictureMembers, name, widget);
        Q_ASSERT_X(bound, "bindMembers", "layout object without a member of the window");
    }
}

void (TForm1::*findHandler(std::string_view name))() {
    for (const auto& entry : kHandlers) {
        if (entry.name == name) {
            return entry.method;
        }
    }
    Q_ASSERT_X(false, "findHandler", "handler name without a method of the window");
    return nullptr;
}

// Binds the click handler that the layout names for a button or a picture.
void bindHandlers(TForm1& form, const Controls& controls) {
    for (std::size_t i = 1; i < layout::kLayout.size(); ++i) {
        const layout::LayoutRecord& r = layout::kLayout[i];
        if (r.handler.empty()) {
            continue;
        }
        if (r.kind == layout::Kind::button) {
            QObject::connect(static_cast<Button*>(controls[i]), &QPushButton::clicked, &form,
                             findHandler(r.handler));
        } else if (r.kind == layout::Kind::picture) {
            QObject::connect(static_cast<PictureBox*>(controls[i]), &PictureBox::clicked, &form,
                             findHandler(r.handler));
        }
    }
}

// The window presents itself to screen readers as a window (AT-SPI "frame") named by its title,
// not as the bare scroll area it is built on; they announce a window by that role and name.
QAccessibleInterface* windowAccessible(const QString&, QObject* object) {
    auto* form = dynamic_cast<TForm1*>(object);
    return form && form->isWindow() ? newWindowAccessible(*form) : nullptr;
}

QString text(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QScrollArea(parent) {
    static const bool factoryInstalled = (QAccessible::installFactory(windowAccessible), true);
    Q_UNUSED(factoryInstalled);
    installAccessibleKinds();
    Form1 = this;
    controls_ = buildForm(*this);
    ClientArea = controls_[0];
    showChoicesToScreenReaders(controls_);
    bindMembers(*this, controls_);
    bindHandlers(*this, controls_);
    (this->*findHandler(layout::kLayout[0].handler))();
}

void TForm1::FormCreate() {
    for (const layout::PanelColour& entry : layout::kPanelColours) {
        QWidget* panel = controls_[layout::recordIndex(entry.panel)];
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, toColor(entry.colour));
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
        runSelectionCommand(choiceMatrix(), command);                          \
        showResult(evaluateChoices(choiceMatrix()));                           \
    }
ABITUR_CHOICE_BUTTONS(ABITUR_DEFINE)
#undef ABITUR_DEFINE

void TForm1::BLLClick() {
    static const SelectionCommand& command = *findSelectionCommand("BLL");
    runSelectionCommand(choiceMatrix(), command);
    clearReplacementHints(controls_);
    showResult(evaluateChoices(choiceMatrix()));
}

void TForm1::showResult(const CheckResult& result) {
    refreshDisplay(controls_, result);
    announce(*this, text(view::verdictAnnouncement(shown_, result)));
    shown_ = result;
}

}  // namespace abitur
