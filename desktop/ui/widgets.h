// The kinds of control of the main window that Qt has no exact match for.
#pragma once

#include <QFrame>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <functional>

#include "layout.h"

namespace abitur {

// A rectangle filled with its colour, with a raised bevel one pixel wide along its edge; its
// caption, if any, is drawn centred beneath its children.
class Panel : public QFrame {
  public:
    explicit Panel(QWidget* parent);
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString caption_;
};

// Shows one picture, already scaled to its drawn size, at the top-left corner of its box;
// where the picture leaves the box uncovered, the parent shows through. A click emits clicked().
class PictureBox : public QWidget {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* parent);
    // Precondition: the pixmap is no larger than the box.
    void setPicture(const QPixmap& drawn);
    // Sets the picture that `make` gives when it is first needed, to be drawn or asked for: a
    // box hidden at start need not decode its picture before it is first shown.
    void setPictureWhenNeeded(std::function<QPixmap()> make);
    const QPixmap& picture() const;

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    mutable QPixmap picture_;
    mutable std::function<QPixmap()> make_;
    bool pressed_ = false;
};

// A push button that the Enter key presses as well as the space bar. Qt's push buttons take
// Enter only as dialog default buttons, which would also change how they are drawn.
// A button that stands for a choice is made checkable, so that screen readers know it as one
// and hear its choice as its checked state. Its state is set from outside only (a click does not
// toggle it), and it is drawn as an unchecked push button: the window shows a choice by the font.
class Button : public QPushButton {
  public:
    explicit Button(QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void nextCheckState() override;
    // Draws as QPushButton does, with one palette object shared by all buttons of equal colours.
    void paintEvent(QPaintEvent* event) override;

  private:
    qint64 drawnPaletteKey_ = 0;  // the cache key of the palette that drawnPalette_ stands for
    QPalette drawnPalette_;
};

// The toolkit's colour for a colour of the layout.
inline QColor toColor(layout::Rgb c) {
    return QColor(c.red, c.green, c.blue);
}

// The size at which a picture is drawn in its box. Stretched pictures fill the box; with
// proportional on as well they keep their aspect ratio, fitted to the box's width or height
// and truncated to whole pixels. Unstretched pictures keep their own size.
QSize fittedSize(QSize picture, QSize box, bool stretch, bool proportional);

}  // namespace abitur
