// Start-up time and peak memory of one process, in one of two modes:
//   --form  the program's start: the application, the fixed look, the main window built from its
//           layout with its pictures decoded, shown;
//   --bare  the floor the toolkit sets: the application and a plain window of the same client
//           size that shows one push button with a caption.
// The time runs from the start of the process to the end of the window's first exposure (its
// first paint done and handed to the window system), then the process measures its peak memory,
// having clicked every button of its window once with the window repainted, and exits.
// It prints one line: "<mode> startup_ms <t> faults <f> hwm_kib <k> rss_kib <r>", where <f> is
// the number of page faults (minor ones: pages touched for the first time) up to the exposure.
//
// The start of the process is the wall-clock time in ABITURWAHL_BENCH_START (seconds, as bash's
// $EPOCHREALTIME gives it just before it starts the process), so that loading the shared
// libraries counts too; without it, the process's start time from /proc/self/stat (in clock
// ticks, so only to 10 ms).
// scripts/bench runs both modes alternately and reports medians.
#include <sys/resource.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPushButton>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "layout.h"
#include "main_window.h"

namespace {

double wallClockSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Seconds since the boot of the machine, the clock of /proc/self/stat's start time.
double bootClockSeconds() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The milliseconds since the start of the process.
double millisecondsSinceStart() {
    if (const char* start = std::getenv("ABITURWAHL_BENCH_START"); start != nullptr && *start) {
        return (wallClockSeconds() - std::strtod(start, nullptr)) * 1e3;
    }
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Field 22 is the start time; the fields after the command name, which ends with ')',
    // start at field 3.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i) {
        fields >> field;
    }
    const double ticks = std::strtod(field.c_str(), nullptr);
    return (bootClockSeconds() - ticks / double(sysconf(_SC_CLK_TCK))) * 1e3;
}

// A value in kiB from /proc/self/status, such as "VmHWM".
long statusKib(const char* key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key, 0) == 0 && line[std::strlen(key)] == ':') {
            return std::strtol(line.c_str() + std::strlen(key) + 1, nullptr, 10);
        }
    }
    return -1;
}

// Processes events until there are none left.
void processUntilIdle() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (int round = 0; round < 1000 && dispatcher->processEvents(QEventLoop::AllEvents); ++round) {
    }
}

// Notes the first paint of the window or of anything in it, and once an exposure of the window
// has been handled after it, takes the time.
class ExposureWatch : public QObject {
  public:
    ExposureWatch(QWidget& window, const char* mode) : window_(window), mode_(mode) {}

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && object->isWidgetType() &&
            static_cast<QWidget*>(object)->window() == &window_) {
            painted_ = true;
        } else if (event->type() == QEvent::Expose && object == window_.windowHandle() &&
                   window_.windowHandle()->isExposed() && !timed_) {
            // Runs once the exposure, with the paint it causes, has been handled.
            QMetaObject::invokeMethod(
                this, [this] { takeTime(); }, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    void takeTime() {
        if (timed_ || !painted_) {
            return;
        }
        timed_ = true;
        const double milliseconds = millisecondsSinceStart();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        for (auto* button : window_.findChildren<QPushButton*>()) {
            button->click();
            processUntilIdle();
        }
        std::printf("%s startup_ms %.2f faults %ld hwm_kib %ld rss_kib %ld\n", mode_, milliseconds,
                    usage.ru_minflt, statusKib("VmHWM"), statusKib("VmRSS"));
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    QWidget& window_;
    const char* mode_;
    bool painted_ = false;
    bool timed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    const bool form = argc == 2 && std::strcmp(argv[1], "--form") == 0;
    const bool bare = argc == 2 && std::strcmp(argv[1], "--bare") == 0;
    if (form == bare) {
        std::fprintf(stderr, "usage: startup_bench --form|--bare\n");
        return 2;
    }
    QApplication app(argc, argv);
    QWidget* window = nullptr;
    if (form) {
        abitur::useFixedLook();
        window = new abitur::TForm1;
    } else {
        window = new QWidget;
        window->resize(abitur::layout::kClientWidth, abitur::layout::kClientHeight);
        auto* button = new QPushButton(QStringLiteral("Wahl prüfen"), window);
        button->move(8, 8);
    }
    ExposureWatch watch(*window, form ? "form" : "bare");
    app.installEventFilter(&watch);
    window->show();
    app.exec();
    delete window;
    return 0;
}
