// Watches an X display from outside, as a passive client, and tells when each new top-level
// window gets its first pixels: the moment a user would first see it. It draws nothing, owns no
// window and changes nothing on the display; a program under test cannot tell it is there.
//
// It listens for windows created and mapped on the root window and puts a damage monitor
// (the DAMAGE extension) on each new top-level window as soon as it is created, before anything
// can be drawn into it. Pixels reach a window only while it is mapped and only when a client
// draws (windows of Qt have no background of their own that the server would paint at mapping),
// so the first damage report is the program's first drawing arriving at the display.
//
// Prints one line per event on standard output, flushed at once; times are seconds since the
// epoch (the clock of bash's $EPOCHREALTIME), taken when the event is read:
//   ready
//   mapped <time> <pid> <window>
//   pixels <time> <pid> <window>
// <pid> is the window's _NET_WM_PID, 0 when it has none. Runs until the display closes or it is
// ended by a signal. Exit status 1 when the display cannot be opened or has no DAMAGE.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

namespace {

double epochSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

struct Watched {
    xcb_damage_damage_t damage = 0;
    bool mapped = false;
};

class Watcher {
  public:
    explicit Watcher(xcb_connection_t* c) : c_(c) {}

    bool start() {
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c_, &xcb_damage_id);
        if (damage == nullptr || !damage->present) {
            std::fprintf(stderr, "first_pixels: the display has no DAMAGE extension\n");
            return false;
        }
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        // The extension must be told the client's version before its first use.
        std::free(xcb_damage_query_version_reply(
            c_, xcb_damage_query_version(c_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        pidAtom_ = atom("_NET_WM_PID");
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c_);
        return true;
    }

    // Handles events until the display closes.
    void run() {
        std::puts("ready");
        std::fflush(stdout);
        while (xcb_generic_event_t* event = xcb_wait_for_event(c_)) {
            const double now = epochSeconds();
            handle(*event, now);
            std::free(event);
        }
    }

  private:
    void handle(const xcb_generic_event_t& event, double now) {
        const uint8_t type = event.response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto& e = reinterpret_cast<const xcb_create_notify_event_t&>(event);
            if (e.parent == root_) {
                watch(e.window);
            }
        } else if (type == XCB_MAP_NOTIFY) {
            const auto& e = reinterpret_cast<const xcb_map_notify_event_t&>(event);
            mapped(e.window, now);
        } else if (type == XCB_DESTROY_NOTIFY) {
            windows_.erase(reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window);
        } else if (type == damageEvent_) {
            const auto& e = reinterpret_cast<const xcb_damage_notify_event_t&>(event);
            damaged(e.drawable, now);
        }
        // Errors (type 0), such as a window destroyed before its monitor was made, are ignored.
    }

    void watch(xcb_window_t window) {
        Watched& w = windows_[window];
        w.damage = xcb_generate_id(c_);
        xcb_damage_create(c_, w.damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(c_);
    }

    void mapped(xcb_window_t window, double now) {
        auto found = windows_.find(window);
        if (found == windows_.end()) {
            watch(window);  // created before the watcher started
            found = windows_.find(window);
        } else if (found->second.mapped) {
            return;
        }
        found->second.mapped = true;
        report("mapped", now, window);
    }

    void damaged(xcb_window_t window, double now) {
        const auto found = windows_.find(window);
        if (found == windows_.end() || !found->second.mapped || found->second.damage == 0) {
            return;
        }
        report("pixels", now, window);
        xcb_damage_destroy(c_, found->second.damage);
        xcb_flush(c_);
        found->second.damage = 0;  // reported once; the window stays known until destroyed
    }

    void report(const char* what, double now, xcb_window_t window) {
        std::printf("%s %.6f %u %u\n", what, now, pidOf(window), window);
        std::fflush(stdout);
    }

    uint32_t pidOf(xcb_window_t window) {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        uint32_t pid = 0;
        if (reply != nullptr && xcb_get_property_value_length(reply) == 4) {
            std::memcpy(&pid, xcb_get_property_value(reply), 4);
        }
        std::free(reply);
        return pid;
    }

    xcb_atom_t atom(const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            c_, xcb_intern_atom(c_, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t result = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return result;
    }

    xcb_connection_t* c_;
    xcb_window_t root_ = 0;
    xcb_atom_t pidAtom_ = xcb_atom_t{XCB_ATOM_NONE};
    uint8_t damageEvent_ = 0;
    std::unordered_map<xcb_window_t, Watched> windows_;
};

}  // namespace

int main() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "first_pixels: cannot open the display\n");
        xcb_disconnect(c);
        return 1;
    }
    Watcher watcher(c);
    const bool started = watcher.start();
    if (started) {
        watcher.run();
    }
    xcb_disconnect(c);
    return started ? 0 : 1;
}
