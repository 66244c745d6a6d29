/*
 * Ties the built controls to the controller that decides clicks. A click passes its layout record
 * to clicked(), which asks the controller by name and hands the answer to draw(); handle() enters
 * the same path by handler name. The constructor's order matters: the controls must exist before
 * they are made checkable, bound or recoloured by FormCreate.
 */
#include "main_window.h"

#include <QApplication>
#include <QStyle>

#include "accessibility.h"
#include "display_refresh.h"
#include "widgets.h"

namespace abitur {

TForm1* Form1 = nullptr;

void useFixedLook() {
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The style is set first, since the palette is read from it.
    QApplication::setPalette(QApplication::style()->standardPalette());
}

namespace {

// The window presents itself to screen readers as a window (AT-SPI "frame") named by its title,
// not as the bare scroll area it is built on; they announce a window by that role and name.
QAccessibleInterface* windowAccessible(const QString&, QObject* object) {
    // TForm1 declares no Q_OBJECT, so its class name reads as QScrollArea and only the cast tells
    // it apart; null leaves the object to other factories.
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
    bindClicks();
    handle(layout::kLayout[0].handler);
}

void TForm1::bindClicks() {
    for (std::size_t i = 0; i < layout::kLayout.size(); ++i) {
        const layout::LayoutRecord& r = layout::kLayout[i];
        if (!layout::answersClicks(r)) {
            continue;
        }
        // The captured r refers to an entry of the layout table, not to a loop local, so it stays
        // valid for later clicks.
        const auto onClick = [this, &r] { clicked(r); };
        if (r.kind == layout::Kind::picture) {
            connect(static_cast<PictureBox*>(controls_[i]), &PictureBox::clicked, this, onClick);
        } else if (r.kind == layout::Kind::button) {
            connect(static_cast<Button*>(controls_[i]), &QPushButton::clicked, this, onClick);
        }
    }
}

bool TForm1::handle(std::string_view handler) {
    const layout::LayoutRecord* record = layout::findHandler(handler);
    if (record == nullptr) {
        return false;
    }
    // Matched by address: the table's first entry is the window itself, whose handler is not a
    // click.
    if (record == &layout::kLayout[0]) {
        FormCreate();
    } else {
        clicked(*record);
    }
    return true;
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

void TForm1::clicked(const layout::LayoutRecord& record) {
    draw(controller_.click(record.name));
}

void TForm1::draw(const view::ClickAnswer& answer) {
    if (!answer.handled) {
        return;
    }
    if (answer.closes) {
        close();
        return;
    }
    if (answer.hintsBlanked) {
        // Blanking comes before the refresh; the other way round it would erase the hints just
        // recomputed.
        clearReplacementHints(controls_);
    }
    refreshDisplay(controls_, answer.display);
    announce(*this, text(answer.announcement));
}

}  // namespace abitur
