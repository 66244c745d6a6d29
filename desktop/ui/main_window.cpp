#include "main_window.h"

#include <QApplication>
#include <QStyle>

#include "accessibility.h"
#include "display_refresh.h"
#include "layout.h"

namespace abitur {

TForm1* Form1 = nullptr;

void useFixedLook() {
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());
}

namespace {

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
    controller_ = view::WindowController();
}

void TForm1::Image2Click() {
    draw(controller_.click(view::kClosingPicture));
}

#define ABITUR_DEFINE(name)             \
    void TForm1::name##Click() {        \
        draw(controller_.click(#name)); \
    }
ABITUR_CHOICE_BUTTONS(ABITUR_DEFINE)
ABITUR_DEFINE(BLL)
#undef ABITUR_DEFINE

void TForm1::draw(const view::ClickAnswer& answer) {
    if (!answer.handled) {
        return;
    }
    if (answer.closes) {
        close();
        return;
    }
    if (answer.hintsBlanked) {
        clearReplacementHints(controls_);
    }
    refreshDisplay(controls_, answer.display);
    announce(*this, text(answer.announcement));
}

}  // namespace abitur
