// Builds the main window's controls from the layout table.
#pragma once

namespace abitur {

class TForm1;

// Creates every object of the layout inside the form, each parent before its children, with
// its designed properties and picture; keeps panels and buttons above labels and pictures
// within a parent; sets the tab order; binds every named click handler; puts the focus on B00;
// and last runs the window's creation handler. Precondition: the form has no controls yet.
void buildForm(TForm1& form);

}  // namespace abitur
