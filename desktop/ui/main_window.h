// The main window: built from the layout, one instance (Form1) for the run.
#pragma once

#include <QScrollArea>

#include "form_controls.h"
#include "layout_builder.h"
#include "widgets.h"
#include "window_controller.h"

namespace abitur {

class TForm1 : public QScrollArea {
  public:
    // Builds the window from the layout, each control named by its layout name (objectName),
    // binds each named handler to its event, and runs FormCreate. The window is left hidden.
    explicit TForm1(QWidget* parent = nullptr);

    // The area that holds the objects at their designed positions; the window scrolls it
    // when it is made smaller than the area.
    QWidget* ClientArea = nullptr;

    // Gives eight panels their working colours and empties the choice.
    void FormCreate();
    // Closes the window, as its close box does.
    void Image2Click();
    // Each draws what the controller answers to a click on its button.
#define ABITUR_DECLARE(name) void name##Click();
    ABITUR_CHOICE_BUTTONS(ABITUR_DECLARE)
#undef ABITUR_DECLARE
    // Clears the special learning achievement and its hints.
    void BLLClick();

    // What decides each click: the choice, and the verdicts the window shows.
    const view::WindowController& controller() const {
        return controller_;
    }

  private:
    // Draws the controller's answer to a click: the hints blanked, the controls' faces, pictures
    // and hints, then the sentence that screen readers hear, if any; or closes the window.
    void draw(const view::ClickAnswer& answer);

    // The controls by their place in the layout.
    Controls controls_{};
    view::WindowController controller_;
};

// The one main window of the run; set when it is created, never replaced.
extern TForm1* Form1;

// Gives the application the toolkit's own light style and palette on every desktop: the
// window's colours are fixed, so its buttons must not follow a desktop theme.
// Precondition: the QApplication exists.
void useFixedLook();

}  // namespace abitur
