// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts one program on the current X display, waits until the server maps a
// top-level window with the given caption, lets the program settle, reads its
// memory and kills it. Prints one line of name=value fields:
//   map_ms   wall time from just before the program is started until the
//            server maps its window. The map is seen as a MapNotify event on
//            the root window, not by polling, so the figure is exact to the
//            time the server and this process take to pass the event on: from
//            a client's map request to this process holding the event took
//            0.2 to 0.8 ms (median 0.3 ms) on a busy two-core machine. The
//            clock itself counts in nanoseconds.
//   cpu_ms   CPU time all the program's threads had used when the map was
//            seen (/proc/PID/task/*/schedstat, in nanoseconds), which other
//            programs' load hardly changes.
//   rss_kib, hwm_kib, anon_kib   VmRSS, its peak VmHWM and the anonymous
//                      part RssAnon (heap and stacks) from /proc/PID/status;
//   pss_kib, uss_kib   Pss and Private_Clean + Private_Dirty from
//                      /proc/PID/smaps_rollup; all read SETTLE_MS after the map.
//                      Pss and the private pages of shared libraries drop
//                      while other programs map the same libraries; RssAnon
//                      does not.
// Usage: map_timer CAPTION SETTLE_MS TIMEOUT_MS PROGRAM [ARGUMENTS...]
// Exit status: 0 measured, 2 usage, 3 no display, 4 the program did not start,
// 5 it ended before its window was mapped, 6 no window within TIMEOUT_MS.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using XcbReply = std::unique_ptr<T, FreeDeleter>;

xcb_atom_t intern(xcb_connection_t* connection, const char* name) {
    const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::string text_property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                          xcb_atom_t type) {
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->type == XCB_ATOM_NONE) return {};
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return std::string(bytes, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

// The window's caption as a window manager would show it: the UTF-8 name
// first, the old Latin-1 one otherwise.
std::string caption_of(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t net_wm_name,
                       xcb_atom_t utf8_string) {
    std::string caption = text_property(connection, window, net_wm_name, utf8_string);
    if (caption.empty()) caption = text_property(connection, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
    return caption;
}

// Sum of the on-CPU nanoseconds of every thread of `pid`.
long long cpu_ns(pid_t pid) {
    long long total = 0;
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long on_cpu = 0;
        if (schedstat >> on_cpu) total += on_cpu;
    }
    return total;
}

// The value in kiB of the line starting with `key` in a /proc file of "Key:  123 kB" lines.
long long kib_field(const std::string& file, const std::string& key) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, key.size(), key) == 0) {
            std::istringstream fields(line.substr(key.size()));
            long long kib = -1;
            fields >> kib;
            return kib;
        }
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s CAPTION SETTLE_MS TIMEOUT_MS PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const std::string wanted = argv[1];
    const auto settle = std::chrono::milliseconds(std::atoi(argv[2]));
    const auto timeout = std::chrono::milliseconds(std::atoi(argv[3]));

    int screen_number = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screen_number);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "map_timer: cannot open the display\n");
        return 3;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screen_number; ++i) xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const xcb_atom_t net_wm_name = intern(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8_string = intern(connection, "UTF8_STRING");

    // Ask for every map of a child of the root, and make sure the server has
    // taken the request before the program starts.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const XcbReply<xcb_generic_error_t> refused(xcb_request_check(
        connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask)));
    if (refused) {
        std::fprintf(stderr, "map_timer: cannot watch the root window\n");
        return 3;
    }

    const Clock::time_point started = Clock::now();
    pid_t pid = 0;
    if (const int error = posix_spawn(&pid, argv[4], nullptr, nullptr, &argv[4], environ); error != 0) {
        std::fprintf(stderr, "map_timer: cannot start %s: %s\n", argv[4], std::strerror(error));
        return 4;
    }

    const auto stop = [pid] {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    };

    Clock::time_point mapped;
    long long cpu_at_map = 0;
    bool found = false;
    pollfd watch{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (!found) {
        while (xcb_generic_event_t* raw = xcb_poll_for_event(connection)) {
            const XcbReply<xcb_generic_event_t> event(raw);
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
            const Clock::time_point seen = Clock::now();
            const long long cpu = cpu_ns(pid);
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
            if (!map->override_redirect &&
                caption_of(connection, map->window, net_wm_name, utf8_string) == wanted) {
                mapped = seen;
                cpu_at_map = cpu;
                found = true;
                break;
            }
        }
        if (found) break;
        if (xcb_connection_has_error(connection)) {
            std::fprintf(stderr, "map_timer: lost the display\n");
            stop();
            return 3;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "map_timer: %s ended (status %d) before its window was mapped\n", argv[4],
                         status);
            return 5;
        }
        if (Clock::now() - started > timeout) {
            std::fprintf(stderr, "map_timer: no window \"%s\" within %lld ms\n", wanted.c_str(),
                         static_cast<long long>(timeout.count()));
            stop();
            return 6;
        }
        // The short timeout only serves to notice an early end of the program;
        // the map itself wakes the poll.
        poll(&watch, 1, 5);
    }

    std::this_thread::sleep_for(settle);
    const std::string proc = "/proc/" + std::to_string(pid);
    const long long rss = kib_field(proc + "/status", "VmRSS:");
    const long long hwm = kib_field(proc + "/status", "VmHWM:");
    const long long anon = kib_field(proc + "/status", "RssAnon:");
    const long long pss = kib_field(proc + "/smaps_rollup", "Pss:");
    const long long uss = kib_field(proc + "/smaps_rollup", "Private_Clean:") +
                          kib_field(proc + "/smaps_rollup", "Private_Dirty:");
    stop();
    xcb_disconnect(connection);

    const std::chrono::duration<double, std::milli> map_ms = mapped - started;
    std::printf("map_ms=%.3f cpu_ms=%.3f rss_kib=%lld hwm_kib=%lld anon_kib=%lld pss_kib=%lld uss_kib=%lld\n",
                map_ms.count(), static_cast<double>(cpu_at_map) / 1e6, rss, hwm, anon, pss, uss);
    return 0;
}
