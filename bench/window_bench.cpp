// Speed of one click on the built main window, offscreen:
//   BM_clickHandler    the button's handler alone, run by its name: selection, evaluation and
//   refresh of the
//                      controls, without painting;
//   BM_clickRepainted  a mouse click delivered as the window system delivers it, up to the
//                      repainted window: the press, with every event processed until none is
//                      left (the pressed button is drawn), then the release, which runs the
//                      handler, again with every event processed until none is left, the
//                      paints included.
// Each iteration is one click, alternately on "Mat" in P3 (B23) and "Mat" in P4 (B33), so that
// every click moves Mathematik from one slot to the other and changes what is shown.
#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <memory>

#include "main_window.h"

namespace {

using abitur::TForm1;

// Processes events until there are none left; returns how many rounds processed some.
int processUntilIdle() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    int rounds = 0;
    while (rounds < 1000 && dispatcher->processEvents(QEventLoop::AllEvents)) {
        ++rounds;
    }
    return rounds;
}

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
    long paints = 0;
};

// The main window, built and shown as the program shows it, for all benchmarks of the run.
TForm1& shownForm() {
    static TForm1* form = [] {
        abitur::useFixedLook();
        auto* f = new TForm1;
        f->show();
        if (!QTest::qWaitForWindowExposed(f)) {
            std::abort();
        }
        processUntilIdle();
        return f;
    }();
    return *form;
}

// A button of the window by its layout name.
QWidget* button(TForm1& form, const char* name) {
    return form.findChild<QWidget*>(QString::fromLatin1(name));
}

void BM_clickHandler(benchmark::State& state) {
    TForm1& form = shownForm();
    bool inP3 = false;
    for (auto _ : state) {
        inP3 = !inP3;
        if (inP3) {
            form.handle("B23Click");
        } else {
            form.handle("B33Click");
        }
    }
    if (button(form, "B33")->font().bold() != !inP3 || button(form, "B23")->font().bold() != inP3) {
        state.SkipWithError("the clicks did not move Mathematik between P3 and P4");
    }
    processUntilIdle();
}
BENCHMARK(BM_clickHandler);

void BM_clickRepainted(benchmark::State& state) {
    TForm1& form = shownForm();
    QWindow& window = *form.windowHandle();
    const auto centre = [&](QWidget* button) {
        return button->mapTo(&form, button->rect().center());
    };
    QWidget* const p3 = button(form, "B23");
    QWidget* const p4 = button(form, "B33");
    const QPoint inP3 = centre(p3);
    const QPoint inP4 = centre(p4);
    PaintCounter counter;
    p3->installEventFilter(&counter);
    p4->installEventFilter(&counter);
    bool clickP3 = false;
    long clicks = 0;
    for (auto _ : state) {
        clickP3 = !clickP3;
        const QPoint where = clickP3 ? inP3 : inP4;
        QTest::mousePress(&window, Qt::LeftButton, {}, where);
        processUntilIdle();
        QTest::mouseRelease(&window, Qt::LeftButton, {}, where);
        processUntilIdle();
        ++clicks;
    }
    // Each click repaints at least the two buttons whose fonts it changes.
    if (p3->font().bold() != clickP3 || counter.paints < 2 * clicks) {
        state.SkipWithError("the clicks did not reach the handler or did not repaint");
    }
    state.counters["paints_per_click"] = double(counter.paints) / double(clicks);
}
BENCHMARK(BM_clickRepainted);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete abitur::Form1;
    return 0;
}
