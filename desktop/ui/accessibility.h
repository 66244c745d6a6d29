// What screen readers are told of the main window beyond the controls' names: the kinds of its
// panels and pictures, and a spoken sentence after a click. Nothing of this shows on screen.
#pragma once

#include <QAccessibleInterface>
#include <QString>
#include <QWidget>

namespace abitur {

// The main window as screen readers see it: a window (AT-SPI "frame") named by its title, with
// one more child after its widgets: the notice that speaks the sentences of announce(), of the
// kind of a notification, not showing and without a name until the first sentence.
QAccessibleInterface* newWindowAccessible(QWidget& window);

// Gives the window's panels the kind of a grouping named by what they hold (not the kind of a
// window, which would keep a screen reader's review inside one panel), and its pictures the kind
// of an image, shown to screen readers only while shown on screen. Installed once for the run.
void installAccessibleKinds();

// Has screen readers speak the sentence now, once: the window's notice becomes showing with the
// sentence as its name (Orca speaks a notification when it appears; Qt 6.4 has no event for an
// announcement without an object). Nothing is drawn. An empty sentence says nothing. With a Qt
// that has QAccessibleAnnouncementEvent (6.8) and screen readers that take AT-SPI's announcement
// signal, this function alone can send that event instead.
// Precondition: the window's accessible object was made by newWindowAccessible.
void announce(QWidget& window, const QString& sentence);

}  // namespace abitur
