// Starts a program and reports, on one line, the time from its exec to the mapping of its first top-level
// window (microseconds), that window's size, and the program's peak resident memory (KiB) a settling time
// after the window appeared; then ends the program.
//   launch_until_mapped SETTLE_MS PROGRAM [ARGUMENTS...]
//   -> "startup_us=84210 width=561 height=214 peak_rss_kib=61234"

#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

long PeakResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SETTLE_MS PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const int settleMs = std::atoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    // Listen before the program starts, so that its mapping cannot be missed.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    XEvent event;
    for (;;) {
        XNextEvent(display, &event);
        if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect) break;
    }
    const auto mapped = std::chrono::steady_clock::now();
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, event.xmap.window, &attributes);

    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const long peak = PeakResidentKiB(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    std::printf("startup_us=%lld width=%d height=%d peak_rss_kib=%ld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(mapped - start).count()),
                attributes.width, attributes.height, peak);
    return 0;
}
