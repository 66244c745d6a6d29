#include "widgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <utility>
#include <vector>

namespace abitur {

Panel::Panel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
}

void Panel::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void Panel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!caption_.isEmpty()) {
        QPainter painter(this);
        painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
    }
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setPicture(const QPixmap& drawn) {
    make_ = nullptr;
    picture_ = drawn;
    update();
}

void PictureBox::setPictureWhenNeeded(std::function<QPixmap()> make) {
    picture_ = QPixmap();
    make_ = std::move(make);
    update();
}

const QPixmap& PictureBox::picture() const {
    if (make_) {
        picture_ = make_();
        make_ = nullptr;
    }
    return picture_;
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (const QPixmap& drawn = picture(); !drawn.isNull()) {
        QPainter(this).drawPixmap(0, 0, drawn);
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        emit clicked();
    }
}

namespace {

// One palette object for each set of colours that buttons are drawn with. Fusion caches the
// drawn bevel of a button under a key that includes the identity of the palette it was drawn
// with, and every button holds a copy of its own, so no button found another's bevel there: the
// window's first paint drew all 40 bevels, three antialiased rounded rectangles each. Drawn with
// the shared object of their colours, buttons of the same colours, size and state share one
// cached bevel; equal colours give the same pixels.
QPalette sharedPalette(const QPalette& palette) {
    static std::vector<QPalette> palettes;
    for (const QPalette& shared : palettes) {
        if (shared == palette) {
            return shared;
        }
    }
    palettes.push_back(palette);
    return palette;
}

}  // namespace

Button::Button(QWidget* parent) : QPushButton(parent) {}

void Button::paintEvent(QPaintEvent*) {
    if (palette().cacheKey() != drawnPaletteKey_) {
        drawnPaletteKey_ = palette().cacheKey();
        drawnPalette_ = sharedPalette(palette());
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QPalette::ColorGroup group = option.palette.currentColorGroup();
    option.palette = drawnPalette_;
    option.palette.setCurrentColorGroup(group);
    option.state &= ~QStyle::State_On;  // a checked choice looks like any other button
    painter.drawControl(QStyle::CE_PushButton, option);
}

void Button::nextCheckState() {}

void Button::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

QSize fittedSize(QSize picture, QSize box, bool stretch, bool proportional) {
    if (!stretch || picture.isEmpty()) {
        return picture;
    }
    if (!proportional) {
        return box;
    }
    const qint64 pw = picture.width(), ph = picture.height();
    qint64 w = 0, h = 0;
    if (pw > ph) {
        w = box.width();
        h = w * ph / pw;
        if (h > box.height()) {
            h = box.height();
            w = h * pw / ph;
        }
    } else {
        h = box.height();
        w = h * pw / ph;
        if (w > box.width()) {
            w = box.width();
            h = w * ph / pw;
        }
    }
    return QSize(static_cast<int>(w), static_cast<int>(h));
}

}  // namespace abitur
