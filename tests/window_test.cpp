// The main window, offscreen: its build against the layout, real mouse clicks and keys.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "click_scenarios.h"
#include "layout.h"
#include "main_window.h"
#include "pictures.h"
#include "widgets.h"

using namespace abitur;

namespace {

// What a user can see of the changing controls.
struct Seen {
    // Keyed by object name, so two snapshots compare equal whatever order the buttons were found
    // in.
    std::map<std::string, int> emphasised;  // bold buttons with their pixel size
    std::vector<int> met;                   // rules whose thumbs-up shows (1-7)
    std::vector<std::string> hints;         // captions of B60, B61, B63, B64, B66

    // Tests compare whole snapshots, so a change in any one of the three parts fails them.
    bool operator==(const Seen&) const = default;
};

// GoogleTest prints values through this operator when a comparison fails; without it, a failure
// would show raw bytes instead of names and rules.
std::ostream& operator<<(std::ostream& out, const Seen& s) {
    out << "emphasised {";
    for (const auto& [name, size] : s.emphasised)
        out << name << ":" << size << " ";
    out << "} met {";
    for (int rule : s.met)
        out << rule << " ";
    out << "} hints {";
    for (const auto& hint : s.hints)
        out << "'" << hint << "' ";
    return out << "}";
}

// Fixture that gives each test a shown and active window of its own. Tests act through click() or
// real key events and read the result back through seen(), which looks at the widgets and not at
// the controller behind them.
class WindowTest : public ::testing::Test {
  protected:
    // Some tests call this again by hand to go on with a fresh window. The new form is built
    // before the assignment destroys the old one, so for a moment both exist.
    void SetUp() override {
        form_ = std::make_unique<TForm1>();
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        form_->activateWindow();
        // Tests of the keyboard depend on this: QApplication::focusWidget() gives null while no
        // window of the program is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }

    template <class W = QWidget>
    W* widget(const char* name) const {
        // The search goes through all levels below the form and matches type and object name, so
        // callers need not know which panel holds a control.
        auto* w = form_->findChild<W*>(QString::fromLatin1(name));
        // The ASSERT macros work only in functions returning void, so a missing widget is recorded
        // here and null still goes back to the caller.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    void click(const std::string& names) {
        std::istringstream in(names);
        for (std::string name; in >> name;) {
            // Without a position, the click lands in the middle of the widget. The lookup asks for
            // a plain QWidget, so pictures, labels and panels can be clicked by name as well as
            // buttons.
            QTest::mouseClick(widget(name.c_str()), Qt::LeftButton);
        }
    }

    // Takes the snapshot that tests compare. The window has to be shown: isVisible() is false for
    // every child of a hidden window, and the check of the picture pairs below would then fail.
    Seen seen() const {
        Seen s;
        for (QPushButton* b : form_->findChildren<QPushButton*>()) {
            // Buttons whose names start with "B6" carry the hints and are recorded by caption
            // further down, whatever their font.
            if (b->font().bold() && !b->objectName().startsWith("B6")) {
                s.emphasised[b->objectName().toStdString()] = b->font().pixelSize();
            }
        }
        for (int rule = 1; rule <= 7; ++rule) {
            // Each rule owns two neighbouring pictures, the odd one for "not met" and the even one
            // for "met": rule 4 has IMG7 and IMG8, rule 7 has IMG13 and IMG14.
            const bool down = widget(("IMG" + std::to_string(2 * rule - 1)).c_str())->isVisible();
            const bool up = widget(("IMG" + std::to_string(2 * rule)).c_str())->isVisible();
            EXPECT_NE(down, up) << "rule " << rule << " must show exactly one picture";
            if (up)
                s.met.push_back(rule);
        }
        // The order is part of the comparison: kNoHints and the scenario file's hints are matched
        // by position.
        for (const char* hint : {"B60", "B61", "B63", "B64", "B66"}) {
            s.hints.push_back(widget<QPushButton>(hint)->text().toStdString());
        }
        return s;
    }

    // GoogleTest builds a new fixture object for each test, so no window outlives the test it was
    // made for.
    std::unique_ptr<TForm1> form_;
};

// Five empty captions, one for each hint button that seen() reads.
const std::vector<std::string> kNoHints(5);

TEST_F(WindowTest, StartsInTheLaidOutState) {
    EXPECT_EQ(seen(), (Seen{{}, {}, kNoHints}));
    // The test of the Tab order counts on this starting point.
    EXPECT_EQ(QApplication::focusWidget(), widget<QPushButton>("B00"));
    EXPECT_EQ(form_.get(), Form1);
    for (int row = 0; row < kSlotCount; ++row) {
        for (int column = 0; column < kMatrixColumns; ++column) {
            // Zero marks an empty cell, so a window that has just been built holds no choice.
            EXPECT_EQ(form_->controller().choices().at(row, column), 0);
        }
    }
}

// The icon is set after the first frame, which SetUp has waited for; a window that is not painted
// gets it a second after it is built.
TEST_F(WindowTest, TheWindowCarriesItsIconOncePainted) {
    // The wait runs the event loop, which lets work that was put off until after painting take
    // place.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form_->windowIcon().isNull(); }));
    // QIcon has no equality operator, so the lists of sizes stand for the icons.
    EXPECT_EQ(form_->windowIcon().availableSizes(), applicationIcon().availableSizes());

    // Never shown, so no paint event comes and only the delayed way to the icon is left.
    TForm1 unpainted;
    EXPECT_TRUE(unpainted.windowIcon().availableSizes().isEmpty());
    // The limit of two seconds leaves a second to spare on a slow machine.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !unpainted.windowIcon().availableSizes().isEmpty(); }, 2000));
}

TEST_F(WindowTest, EveryObjectStandsAsLaidOut) {
    EXPECT_EQ(form_->windowTitle(), QString::fromUtf8("Überprüfung der Wahl der Prüfungsfächer    "
                                                      "(OstVO LSA, letzte Änderung 11.11.2016)"));
    // Record 0 is the window itself, whose title was compared above; the objects start at 1.
    for (std::size_t i = 1; i < layout::kLayout.size(); ++i) {
        const layout::LayoutRecord& r = layout::kLayout[i];
        SCOPED_TRACE(std::string(r.name));
        QWidget* w = widget(std::string(r.name).c_str());
        ASSERT_NE(w, nullptr);
        // Objects that the table places directly in Form1 hang in the scrolled ClientArea instead,
        // because the form adds scroll bars around it. The name is converted with its length,
        // since a string_view need not end in a zero.
        const QString parent = r.parent == "Form1"
                                   ? "ClientArea"
                                   : QString::fromLatin1(r.parent.data(), r.parent.size());
        EXPECT_EQ(w->parentWidget()->objectName(), parent);
        // Both sides count from the object's own parent, not from the window.
        EXPECT_EQ(w->pos(), QPoint(r.left, r.top));
        // Labels grow to the space their text needs; nothing else changes size.
        if (r.kind == layout::Kind::label) {
            EXPECT_GE(w->width(), r.width);
            EXPECT_GE(w->height(), r.height);
            // heightForWidth() is the height that wrapped text needs at the label's present width,
            // so this catches text that would be cut off at the bottom.
            EXPECT_GE(w->height(), w->heightForWidth(w->width()));
        } else {
            EXPECT_EQ(w->size(), QSize(r.width, r.height));
        }
        // Captions hold umlauts and are read as UTF-8, whereas object names are plain Latin-1.
        const QString caption = QString::fromUtf8(r.caption.data(), r.caption.size());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            EXPECT_EQ(label->text(), caption);
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            EXPECT_EQ(button->text(), caption);
        } else if (auto* panel = dynamic_cast<Panel*>(w)) {
            EXPECT_EQ(panel->caption(), caption);
        }
        // The table stores font sizes as negative heights: -16 means 16 pixels, and 0 means the
        // standard size of 11.
        EXPECT_EQ(w->font().pixelSize(), r.font.height ? -r.font.height : 11);
        EXPECT_EQ(w->font().bold(), r.font.bold);
        EXPECT_EQ(w->isVisible(), !r.hiddenAtStart);
    }
    // The heading stays on one line, inside the space left of the logo.
    EXPECT_LE(widget<QLabel>("Label1")->sizeHint().height(), 43);
    EXPECT_LE(widget<QLabel>("Label1")->geometry().right(), widget<Panel>("Panel1")->x());
}

TEST_F(WindowTest, PanelsAndButtonsLieAboveLabelsAndPictures) {
    QWidget* area = form_->ClientArea;
    const struct {
        QPoint at;  // window coordinates
        const char* top;
    } cases[] = {
        {{26, 520}, "Panel6"},                           // Panel6 covers Label2
        {{200, 140}, "Panel2"},                          // the bands lie across the field columns
        {{400, 300}, "Panel4"}, {{130, 80}, "Label10"},  // field names show above the bands
        {{440, 400}, "IMG9"},                            // and so do the field verdicts below them
        {{910, 40}, "Image1"},                           // the logo covers the caption of its frame
    };
    for (const auto& c : cases) {
        // childAt() gives the innermost visible widget at the point, which may be a button or
        // label inside the panel that is expected.
        QWidget* hit = area->childAt(c.at);
        // Climbs from there until the expected name turns up or an object lying directly in the
        // area is reached. The name is tested first, so that an object inside a panel, such as the
        // logo in its frame, can be found before its panel is.
        while (hit && hit->objectName() != c.top && hit->parentWidget() != area) {
            hit = hit->parentWidget();
        }
        ASSERT_NE(hit, nullptr) << c.top;
        EXPECT_EQ(hit->objectName().toStdString(), c.top);
    }
    EXPECT_EQ(widget<QPushButton>("B66")->x() - widget<QPushButton>("B06")->x(), 8);
    EXPECT_EQ(widget<QPushButton>("B55")->text(), "diesem Aufgabenfgeld zugeordnet");
    EXPECT_EQ(widget<QPushButton>("B52")->text(), "diesem Aufgabenfeld zugeordnet");
}

TEST_F(WindowTest, PanelColoursAreSetAtCreation) {
    const std::pair<Panel*, QColor> cases[] = {
        {widget<Panel>("Panel7"), QColor(196, 208, 142)},
        {widget<Panel>("Panel5"), QColor(198, 215, 238)},
        {widget<Panel>("Panel8"), QColor(248, 203, 173)},
        {widget<Panel>("Panel2"), QColor(255, 192, 0)},
        {widget<Panel>("Panel3"), QColor(255, 217, 102)},
        {widget<Panel>("Panel4"), QColor(255, 230, 153)},
        {widget<Panel>("Panel6"), QColor(255, 217, 102)},
        {widget<Panel>("Panel9"), QColor(112, 173, 71)},
        {widget<Panel>("Panel1"), QColor(255, 255, 0)},
    };
    for (const auto& [panel, colour] : cases) {
        // The background colour lives in the palette's Window role, so this reads what the panel
        // was given without painting it.
        EXPECT_EQ(panel->palette().color(QPalette::Window), colour)
            << panel->objectName().toStdString();
    }
}

TEST_F(WindowTest, PicturesAreFittedAndShared) {
    EXPECT_EQ(widget<PictureBox>("Image1")->picture().size(), QSize(90, 89));
    EXPECT_EQ(widget<PictureBox>("Image2")->picture().size(), QSize(87, 73));
    EXPECT_EQ(widget<PictureBox>("IMG1")->picture().size(), QSize(60, 60));
    // Equal cache keys mean that both boxes share one pixmap rather than holding two that look
    // alike. IMG1 and IMG13 are the "not met" pictures of rules 1 and 7.
    EXPECT_EQ(widget<PictureBox>("IMG1")->picture().cacheKey(),
              widget<PictureBox>("IMG13")->picture().cacheKey());
    EXPECT_EQ(widget<PictureBox>("IMG2")->picture().cacheKey(),
              widget<PictureBox>("IMG14")->picture().cacheKey());
    // Guards the two checks above, which would also pass if every box showed the same picture.
    EXPECT_NE(widget<PictureBox>("IMG1")->picture().cacheKey(),
              widget<PictureBox>("IMG2")->picture().cacheKey());
}

TEST_F(WindowTest, TabMovesThroughTheButtonsBandByBandAndWraps) {
    const std::string expected =
        "B10 B01 B11 B03 B13 B04 B14 B16 B06 "      // P1 and P2
        "B20 B30 B21 B31 B23 B33 B24 B34 B26 B36 "  // P3 and P4
        "B40 B41 B42 B43 B44 B46 B45 B47 "          // P5
        "B52 B60 B61 B55 B63 B58 B64 B66 "          // special learning achievement
        "B70 B73 B71 BLL B00 ";
    std::string order;
    // The expected string names 40 buttons. The focus starts on B00, so the fortieth step has to
    // land there again, which proves the wrap.
    for (int i = 0; i < 40; ++i) {
        // The key goes to whichever widget has the focus now, so every step continues from the one
        // before.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order += QApplication::focusWidget()->objectName().toStdString() + " ";
    }
    EXPECT_EQ(order, expected);
}

TEST_F(WindowTest, EnterAndSpacePressTheFocusedButton) {
    QTest::keyClick(widget<QPushButton>("B00"), Qt::Key_Return);
    // B70 was not pressed: it lights up at 13 pixels because German is now among the chosen
    // subjects, while the choice itself shows at 16.
    EXPECT_EQ(seen().emphasised, (std::map<std::string, int>{{"B00", 16}, {"B70", 13}}));
    QTest::keyClick(widget<QPushButton>("B00"), Qt::Key_Tab);
    // Tab leads from B00 to B10. A subject holds one slot at a time, so B00 loses its emphasis,
    // and B70 stays since German is still chosen.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);  // B10: "Deu" moves to P2
    EXPECT_EQ(seen().emphasised, (std::map<std::string, int>{{"B10", 16}, {"B70", 13}}));
    // The keypad's Enter is a key of its own in Qt, apart from Key_Return. B10 is already chosen,
    // so pressing it must not undo the choice.
    QTest::keyClick(widget<QPushButton>("B10"), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(seen().emphasised, (std::map<std::string, int>{{"B10", 16}, {"B70", 13}}));
}

TEST_F(WindowTest, ClicksShowTheirEvaluation) {
    const auto scenarios = readClickScenarios(ABITURWAHL_TEST_DATA_DIR "/click_scenarios.txt");
    // With an empty list the loop would check nothing and the test would still pass.
    ASSERT_FALSE(scenarios.empty());
    for (const ClickScenario& c : scenarios) {
        SCOPED_TRACE(c.clicks);
        // Each scenario is written for an empty window, so a new one replaces that of the scenario
        // before.
        SetUp();
        click(c.clicks);
        EXPECT_EQ(seen(), (Seen{c.emphasised, c.met, c.hints}));
    }
}

TEST_F(WindowTest, ClicksOnControlsWithoutHandlersChangeNothing) {
    // Starts from a full choice, where clearing or moving anything would show at once.
    click("B00 B11 B23 B34 B46 B55");
    const Seen before = seen();
    const ChoiceMatrix matrix = form_->controller().choices();
    for (const char* name : {"B60", "B61", "B63", "B64", "B66", "B70", "B71", "B73", "IMG1", "IMG2",
                             "IMG13", "Image1", "Label1", "Label14", "Panel2", "Panel9"}) {
        SCOPED_TRACE(name);
        QTest::mouseClick(widget(name), Qt::LeftButton);
        EXPECT_EQ(seen(), before);
        // The matrix is compared as well, since a choice could change without any visible control
        // showing it.
        EXPECT_EQ(form_->controller().choices(), matrix);
        EXPECT_TRUE(form_->isVisible());
    }
    click("B23");  // already chosen: nothing that is seen changes
    EXPECT_EQ(seen(), before);
}

// The handlers are the ones the layout table names, run by name as by a click.
TEST_F(WindowTest, RunsTheHandlersTheLayoutNames) {
    for (const char* handler :
         {"B00Click", "B11Click", "B23Click", "B34Click", "B46Click", "B55Click"}) {
        // Runs the handler by name, with no mouse event, in the same order as the clicks below.
        form_->handle(handler);
    }
    const Seen byName = seen();
    // Makes sure that the handlers did something; if neither way had any effect, the comparison
    // below would pass for two untouched windows.
    EXPECT_NE(byName, (Seen{{}, {}, kNoHints}));
    SetUp();
    click("B00 B11 B23 B34 B46 B55");
    EXPECT_EQ(seen(), byName);
    // A name that no handler has runs nothing (also in a release build, without its assert).
    const Seen before = seen();
    // Near misses: "Form1" names an object and not a handler, and "FormCreat" lacks the last
    // letter of "FormCreate", so the match has to be exact.
    for (const char* unknown : {"", "B99Click", "Form1", "FormCreat"}) {
        EXPECT_FALSE(form_->handle(unknown)) << unknown;
        EXPECT_EQ(seen(), before) << unknown;
    }
    EXPECT_TRUE(form_->handle("BLLClick"));
    EXPECT_EQ(seen().hints, kNoHints);
    // Has to come last, because it hides the window and seen() needs it visible.
    form_->handle("Image2Click");
    EXPECT_FALSE(form_->isVisible());
}

// Within each parent the widgets lie in the order of their levels in the layout, the highest on
// top (last among the parent's children).
TEST_F(WindowTest, StacksTheObjectsAsTheLayoutSays) {
    for (const layout::LayoutRecord& parent : layout::kLayout) {
        // Only the window and the panels hold other objects of the table.
        if (parent.kind != layout::Kind::window && parent.kind != layout::Kind::panel) {
            continue;
        }
        SCOPED_TRACE(parent.name);
        QWidget* holder = parent.kind == layout::Kind::window
                              ? form_->ClientArea
                              : widget(std::string(parent.name).c_str());
        std::vector<int> levels;
        // Qt keeps child widgets in stacking order, the lowest first, so walking the list reads
        // the levels from bottom to top.
        for (const QObject* child : holder->children()) {
            const std::string name = child->objectName().toStdString();
            // Helper objects that Qt or the form may add are skipped: only widgets with a record
            // in the table have a level.
            if (child->isWidgetType() && layout::findRecord(name) != nullptr) {
                levels.push_back(layout::stackLevel(layout::recordIndex(name)));
            }
        }
        // An empty list counts as sorted, so a holder whose children were not recognised would
        // otherwise pass.
        EXPECT_FALSE(levels.empty());
        EXPECT_TRUE(std::ranges::is_sorted(levels));
    }
}

TEST_F(WindowTest, SmallerWindowScrollsAndMovesNothing) {
    EXPECT_FALSE(form_->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(form_->verticalScrollBar()->isVisible());
    form_->resize(600, 400);
    // Lets the pending resize and layout events run, so that the scroll bars have settled before
    // they are read.
    QApplication::processEvents();
    EXPECT_TRUE(form_->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(form_->verticalScrollBar()->isVisible());
    // pos() counts from the button's own parent. Scrolling moves the area as a whole, so these
    // values change only if the content itself is laid out anew.
    EXPECT_EQ(widget<QPushButton>("B00")->pos(), QPoint(120, 8));
    EXPECT_EQ(widget<QPushButton>("BLL")->pos(), QPoint(8, 552));
}

TEST_F(WindowTest, TheClosingPictureClosesTheWindow) {
    // The point is relative to the picture and lies well inside its 87 by 73 pixels.
    QTest::mouseClick(widget<PictureBox>("Image2"), Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_FALSE(form_->isVisible());
}

std::string accessible(QWidget* w, QAccessible::Text what) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(what).toStdString() : "<none>";
}

TEST_F(WindowTest, ScreenReadersHearWhatEachControlMeans) {
    const std::pair<const char*, const char*> names[] = {
        {"B00", "P1: Deutsch"},
        {"B31", "P4: Fremdsprache"},
        {"B45", "P5: Wahlpflichtfach Informatik"},
        {"B46", "P5: Geschichte"},
        {"B55", "Besondere Lernleistung: mathematisch-naturwissenschaftliches Aufgabenfeld"},
        {"BLL", "Besondere Lernleistung löschen"},
        {"B71", "Fremdsprache"},
        {"IMG1", "Beide Prüfungen auf erhöhtem Niveau gewählt: nicht erfüllt"},
        {"IMG2", "Beide Prüfungen auf erhöhtem Niveau gewählt: erfüllt"},
        {"IMG13",
         "Mindestens zwei Prüfungen in Deutsch, Fremdsprache oder Mathematik: nicht erfüllt"},
        {"Image2", "Ende: Programm schließen"},
    };
    for (const auto& [name, expected] : names) {
        EXPECT_EQ(accessible(widget(name), QAccessible::Name), expected) << name;
    }
    for (QWidget* w : form_->findChildren<QWidget*>()) {
        // Hint buttons are left out here; the test of control kinds below asks every push button
        // for a name.
        const bool meaningful =
            (qobject_cast<QPushButton*>(w) && !w->objectName().startsWith("B6")) ||
            dynamic_cast<PictureBox*>(w);
        if (meaningful) {
            EXPECT_FALSE(accessible(w, QAccessible::Name).empty()) << w->objectName().toStdString();
        }
    }
}

TEST_F(WindowTest, ScreenReadersHearAWindowNamedByItsTitle) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), form_->windowTitle());
    // The window has to hang directly below the application, the root of the accessible tree.
    EXPECT_EQ(window->parent(), QAccessible::queryAccessibleInterface(qApp));
    // Every control still lies inside the window, and the window lists the way down to it.
    for (const char* name : {"B00", "Image2", "IMG14"}) {
        QWidget* control = widget(name);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        // Climbs until the parent is the window, which leaves the window's direct child on the way
        // to the control. The climb ends in null if the window is never met.
        while (face && face->parent() != window) {
            face = face->parent();
        }
        ASSERT_NE(face, nullptr) << name;
        // indexOfChild() gives -1 for a stranger, so this checks the way down where the loop
        // checked the way up.
        EXPECT_GE(window->indexOfChild(face), 0) << name;
    }
}

// Screen readers reach every part of the window: panels are named groupings (a panel taken for a
// window would keep a review inside it), pictures are images, the choices are check boxes.
TEST_F(WindowTest, ScreenReadersHearTheKindOfEachControl) {
    const struct {
        const char* name;
        // Buttons that stand for a state, such as B00 or B73, are expected as check boxes. Those
        // that keep none, such as the hint B66 and the clearing BLL, stay plain buttons.
        QAccessible::Role role;
        const char* accessibleName;
    } cases[] = {
        {"Panel2", QAccessible::Grouping,
         "P1 und P2: schriftliche Prüfungen auf erhöhtem Anforderungsniveau"},
        {"Panel8", QAccessible::Grouping, "Gesellschaftswissenschaftliches Aufgabenfeld"},
        {"Panel1", QAccessible::Grouping, ""},
        {"IMG11", QAccessible::Graphic,
         "Gesellschaftswissenschaftliches Aufgabenfeld abgedeckt: "
         "nicht erfüllt"},
        {"Image1", QAccessible::Graphic, "Logo"},
        {"Image2", QAccessible::Graphic, "Ende: Programm schließen"},
        {"B00", QAccessible::CheckBox, "P1: Deutsch"},
        {"B58", QAccessible::CheckBox,
         "Besondere Lernleistung: gesellschaftswissenschaftliches Aufgabenfeld"},
        {"B73", QAccessible::CheckBox, "Mathematik"},
        {"B66", QAccessible::Button, "BLL kann Geschichte nicht ersetzen"},
        {"BLL", QAccessible::Button, "Besondere Lernleistung löschen"},
        {"Label9", QAccessible::StaticText, "mathematisch-naturwissenschaftliches Aufgabenfeld"},
    };
    for (const auto& c : cases) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget(c.name));
        ASSERT_NE(face, nullptr) << c.name;
        // The enumeration compares directly, whereas the name is converted so that a failure
        // prints readable text.
        EXPECT_EQ(face->role(), c.role) << c.name;
        EXPECT_EQ(face->text(QAccessible::Name).toStdString(), c.accessibleName) << c.name;
    }
    // Below the window nothing presents itself as a window again, and every button has a name.
    for (QWidget* w : form_->findChildren<QWidget*>()) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        EXPECT_NE(face->role(), QAccessible::Window) << w->objectName().toStdString();
        EXPECT_NE(face->role(), QAccessible::Border) << w->objectName().toStdString();
        if (qobject_cast<QPushButton*>(w)) {
            EXPECT_FALSE(face->text(QAccessible::Name).isEmpty()) << w->objectName().toStdString();
        }
    }
}

// A choice is the checked state of its button, a picture is there for screen readers only while
// it shows, and a hint button is named by its hint.
TEST_F(WindowTest, ScreenReadersHearWhatIsChosenAndReplaceable) {
    const auto checked = [this](const char* name) {
        return QAccessible::queryAccessibleInterface(widget(name))->state().checked;
    };
    const auto showing = [this](const char* name) {
        // The state tells what is hidden rather than what shows, hence the negation.
        return !QAccessible::queryAccessibleInterface(widget(name))->state().invisible;
    };
    EXPECT_FALSE(checked("B00"));
    EXPECT_TRUE(
        QAccessible::queryAccessibleInterface(widget<QPushButton>("B00"))->state().checkable);
    // With nothing chosen, rule 1 is not met, so the odd picture of its pair is the one present.
    EXPECT_TRUE(showing("IMG1"));
    EXPECT_FALSE(showing("IMG2"));

    click("B00 B11 B23 B34 B46 B55");
    // B71 and B73 were never clicked: they are checked because B11 chose the foreign language and
    // B23 mathematics.
    for (const char* name : {"B00", "B11", "B46", "B55", "B71", "B73"}) {
        EXPECT_TRUE(checked(name)) << name;
    }
    for (const char* name : {"B01", "B10", "B52", "BLL"}) {
        EXPECT_FALSE(checked(name)) << name;
    }
    EXPECT_FALSE(showing("IMG1"));
    EXPECT_TRUE(showing("IMG2"));
    // The hints change names because B55 assigns the special achievement to the field of
    // mathematics and science.
    EXPECT_EQ(accessible(widget<QPushButton>("B63"), QAccessible::Name),
              "BLL kann Mathematik ersetzen");
    EXPECT_EQ(accessible(widget<QPushButton>("B64"), QAccessible::Name),
              "BLL kann Naturwissenschaft ersetzen");
    EXPECT_EQ(accessible(widget<QPushButton>("B60"), QAccessible::Name),
              "BLL kann Deutsch nicht ersetzen");

    click("B03 BLL");  // Mat moves to P1, Deu leaves it; the BLL goes with its hints
    EXPECT_FALSE(checked("B00"));
    EXPECT_TRUE(checked("B03"));
    EXPECT_FALSE(checked("B55"));
    EXPECT_EQ(accessible(widget<QPushButton>("B63"), QAccessible::Name),
              "BLL kann Mathematik nicht ersetzen");
    // A choice shows by its font only: a checked button is drawn as an unchecked one.
    EXPECT_FALSE(widget<QPushButton>("B03")->grab().toImage() == QImage());
    // B00 is unchecked and B03 checked at this point. With the same font and text, the checked
    // state is the only difference left that could show in the drawing. This comes last because it
    // overwrites what the window had set.
    widget<QPushButton>("B00")->setFont(widget<QPushButton>("B03")->font());
    widget<QPushButton>("B00")->setText(widget<QPushButton>("B03")->text());
    EXPECT_EQ(widget<QPushButton>("B00")->grab().toImage(),
              widget<QPushButton>("B03")->grab().toImage());
}

// What the window's notification for screen readers holds: its name is the sentence of the last
// click that changed a verdict; it shows from the first such click on.
std::pair<std::string, bool> spokenNotice(QWidget& window) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&window);
    // Looks for the notice by its role, so its place among the window's children may change.
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* child = face->child(i);
        if (child && child->role() == QAccessible::Notification) {
            // Index and parent have to agree with the way the notice was found, as a screen reader
            // may walk the tree in either direction.
            EXPECT_EQ(face->indexOfChild(child), i);
            EXPECT_EQ(child->parent(), face);
            return {child->text(QAccessible::Name).toStdString(), !child->state().invisible};
        }
    }
    // The pair returned below looks just like a notice that has not spoken yet, so without this
    // failure a missing one would pass the first check.
    ADD_FAILURE() << "the window has no notification";
    return {};
}

TEST_F(WindowTest, ScreenReadersHearTheVerdictsThatAClickChanged) {
    EXPECT_EQ(spokenNotice(*form_), std::make_pair(std::string(), false));
    const struct {
        // All clicks of a row run before the notice is read, so the sentence belongs to the last
        // click of the row that changed a verdict.
        const char* clicks;
        const char* sentence;  // "" for none: the notice keeps what it said before
    } cases[] = {
        {"B46",
         "Erfüllt: Mündliche Prüfung gewählt; Gesellschaftswissenschaftliches Aufgabenfeld "
         "abgedeckt. 2 von 7 Regeln erfüllt."},
        {"B46", ""},         // chosen again: nothing changes
        {"B00 B11 B23 B34",  // the last of these makes the seventh rule
         "Erfüllt: Beide schriftlichen Prüfungen auf grundlegendem Niveau gewählt. 7 von 7 Regeln "
         "erfüllt."},
        {"B06",  // Ges moves from P5 to P1 and breaks one rule
         "Nicht mehr erfüllt: Mündliche Prüfung gewählt. 6 von 7 Regeln erfüllt."},
        {"B55 BLL", ""},  // the BLL and its hints change no verdict
    };
    // Carries the latest sentence over rows that expect none: after the second "B46" the notice
    // must still hold the sentence of the first.
    std::string said;
    for (const auto& c : cases) {
        click(c.clicks);
        if (*c.sentence != 0) {
            said = c.sentence;
        }
        // The notice has to show as soon as anything was said and stays up afterwards, so the flag
        // follows from the sentence being non-empty.
        EXPECT_EQ(spokenNotice(*form_), std::make_pair(said, !said.empty())) << c.clicks;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come before the QApplication, whose constructor picks the platform. It replaces any
    // value from outside, so the tests run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Widgets cannot be built without an application object, so the tests need this main of their
    // own in place of the one GoogleTest offers.
    QApplication app(argc, argv);
    // Called once, before any test builds a window, so that every form is created under the same
    // settings.
    useFixedLook();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
