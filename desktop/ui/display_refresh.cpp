/*
 * Carries a computed display state over to widgets that already exist, each found by the record
 * index stored in its face. The choice buttons must first be made checkable by
 * showChoicesToScreenReaders, because setChecked has no effect on a button that is not. Refreshing
 * and blanking write a hint's caption and spoken name through one helper, so the two change
 * together.
 */
#include "display_refresh.h"

#include <QPushButton>

#include "window_controller.h"

namespace abitur {

namespace {

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// Bold, and sized unless the size is 0, for a chosen button; screen readers hear the choice as
// the button's checked state.
void setFace(QWidget& widget, const view::ButtonFace& face) {
    QFont font = widget.font();
    font.setBold(face.bold);
    if (face.pixelSize != 0) {
        font.setPixelSize(face.pixelSize);
    }
    widget.setFont(font);
    // setChecked emits toggled but not clicked, so a refresh does not set off another click.
    static_cast<QAbstractButton&>(widget).setChecked(face.bold);
}

void setHint(const Controls& controls, const view::HintFace& hint) {
    auto* button = static_cast<QPushButton*>(controls[hint.record]);
    button->setText(text(hint.caption));
    button->setAccessibleName(text(hint.accessibleName));
}

}  // namespace

void refreshDisplay(const Controls& controls, const view::DisplayState& state) {
    for (const view::ButtonFace& face : state.buttons) {
        setFace(*controls[face.record], face);
    }
    for (const view::PictureShown& picture : state.pictures) {
        controls[picture.record]->setVisible(picture.visible);
    }
    // Otherwise the hints stay as they are, which includes blank after clearReplacementHints.
    if (state.hintsRecomputed) {
        for (const view::HintFace& hint : state.hints) {
            setHint(controls, hint);
        }
    }
}

void showChoicesToScreenReaders(const Controls& controls) {
    const view::DisplayState start = view::WindowController::start();
    for (const view::ButtonFace& face : start.buttons) {
        static_cast<QAbstractButton*>(controls[face.record])->setCheckable(true);
    }
    for (const view::HintFace& hint : start.hints) {
        controls[hint.record]->setAccessibleName(text(hint.accessibleName));
    }
}

void clearReplacementHints(const Controls& controls) {
    for (const view::HintFace& hint : view::blankHints()) {
        setHint(controls, hint);
    }
}

}  // namespace abitur
