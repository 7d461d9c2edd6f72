// Start-up probe for tools/benchmark.sh: starts a program on the X display
// and reports when its first window is on screen, that is when the program
// first draws into a window that the X server shows, and how much memory the
// program holds at that moment; then ends it.
//
//   startup_probe PROGRAM   prints "on_screen_ms N" and "peak_rss_kib N"
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <string>

namespace {

// The program's peak resident memory so far, from /proc.
long PeakResidentKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

pid_t Start(const char* program)
{
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: startup_probe PROGRAM\n";
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::cerr << "no X display\n";
        return 2;
    }
    xcb_damage_query_version_reply_t* damageVersion =
        xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr);
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damageVersion || !damage || !damage->present) {
        std::cerr << "the X server has no DAMAGE extension\n";
        return 2;
    }
    std::free(damageVersion);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t watchChildren = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &watchChildren);
    xcb_flush(x);

    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = Start(argv[1]);
    std::set<xcb_window_t> mapped;
    while (xcb_generic_event_t* event = xcb_wait_for_event(x)) {
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, std::free);
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            // Every new window is watched for drawing; one that cannot be
            // (an input-only window) gives an error, which is ignored.
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            xcb_damage_create(x, xcb_generate_id(x), created->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(x);
        } else if (type == XCB_MAP_NOTIFY) {
            mapped.insert(reinterpret_cast<xcb_map_notify_event_t*>(event)->window);
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            const auto* drawn = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            if (!mapped.count(drawn->drawable)) continue;
            const std::chrono::duration<double, std::milli> elapsed =
                std::chrono::steady_clock::now() - started;
            std::cout << "on_screen_ms " << elapsed.count() << '\n'
                      << "peak_rss_kib " << PeakResidentKib(pid) << '\n';
            break;
        }
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(x);
    return 0;
}
