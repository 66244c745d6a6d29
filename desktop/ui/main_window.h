// The main window: built from the layout, one instance (Form1) for the run.
#pragma once

#include <QScrollArea>
#include <string_view>

#include "layout.h"
#include "layout_builder.h"
#include "window_controller.h"

namespace abitur {

class TForm1 : public QScrollArea {
  public:
    // Builds the window from the layout, each control named by its layout name (objectName),
    // binds every control that answers clicks (layout::answersClicks) to its handler, and runs
    // the window's own handler, FormCreate. The window is left hidden.
    explicit TForm1(QWidget* parent = nullptr);

    // The area that holds the objects at their designed positions; the window scrolls it
    // when it is made smaller than the area.
    QWidget* ClientArea = nullptr;

    // Runs the handler of this name, as the layout table names them (its `handler` field):
    // FormCreate gives eight panels their working colours and empties the choice; each of the
    // others (B00Click ... B58Click, BLLClick, Image2Click) draws what the controller answers to
    // a click on its control, which for Image2Click is closing the window, as its close box does.
    // A name that no handler of the layout has runs nothing: false.
    bool handle(std::string_view handler);

    // What decides each click: the choice, and the verdicts the window shows.
    const view::WindowController& controller() const { return controller_; }

  private:
    void FormCreate();
    // Binds every control that answers clicks to clicked(), with its record.
    void bindClicks();
    // A click on the control of this record: draws the controller's answer to it.
    void clicked(const layout::LayoutRecord& record);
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
