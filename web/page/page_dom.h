// What the page's C++ does to the document, done by the page's script page_dom.js (bound in
// page_dom.cpp), on the window's elements by their place in layout::kLayout.
// Precondition for all but findWindow: findWindow has run.
#pragma once

#include <cstddef>
#include <string>

namespace abitur::web::dom {

// Finds the elements of the window's markup and makes every object that answers clicks call
// abiturwahl_click with its place. Precondition: the document holds the window's markup.
void findWindow();

// A button's face: bold (and pressed, for screen readers) or not, and its designed pixel size
// (0 keeps the size it has).
void setFace(std::size_t record, bool bold, int pixelSize);

void setHidden(std::size_t record, bool hidden);

// A hint button's caption and its name for screen readers (the page's name: see pageButtonName).
// A blank one is hidden from screen readers and left out of the tab order.
void setHint(std::size_t record, const std::string& caption, const std::string& name);

// Says the sentence in the page's polite live region, so that screen readers read it.
void announce(const std::string& sentence);

// Tries to close the tab (a page may close only a window a script opened); empties the live
// region, whose last sentence no longer holds, and shows the notice over the window's title
// band, which the next click, tap or key removes.
void closeOrNotify(const std::string& notice);

// Keeps the designed window scaled to the viewport (the touch arrangement sizes itself in the
// stylesheet over what is set here).
void keepFitted(int clientWidth, int clientHeight);

// Puts the keyboard's focus on the record; on a touch screen its ring shows only once a key
// is pressed.
void focusQuietly(std::size_t record);

// Marks the program ready and answers, in order, the clicks that came before it was.
void answerEarlyClicks();

}  // namespace abitur::web::dom
