// screen-watch: times a program as its user sees it start. It keeps a picture of the X screen, starts the
// program (timing from just before its exec), and polls the screen through shared memory until a share of
// its pixels differ from that picture, so the time is that of the window drawn at the size it is shown at,
// not of a frame handed over at some other size. It also times the first of the program's error-stream
// lines that begin with each given prefix. Then it ends the program (SIGTERM) and prints one line:
//   drawn=<ms> <prefix>=<ms> ...      (-1 for what was not seen within the time allowed)
// Usage: screen-watch <share 0..1> <seconds allowed> [<prefix>...] -- <program> [<arguments>...]
// Every prefix is waited for before the program is ended (a program stopped inside the audio device's
// probing can leave the JACK plug-in's shared lock taken for every later start).
//
// With `settle` first it times what follows a drop as its user sees it: it runs the program that drags and
// drops (to its end), notes the moment the pointer's first button is let go, and polls one region of the screen
// until a share of its pixels differ from the picture taken before the drag and then nothing in it has changed
// for the quiet time; of the process named it reads the CPU time and the resident memory at the start, the CPU
// time at the region's last change and the peak resident memory at the end, and prints one line:
//   released=<ms> shown=<ms after the release that the share first differed> drawn=<ms after the release of
//   the last change, -1 if never settled> cpu=<s> peak=<bytes over the resident memory before>
// Usage: screen-watch settle <share> <x> <y> <width> <height> <quiet s> <seconds allowed> <pid> -- <program>...
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include "process_memory.hpp"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Shot {
    Display* display = nullptr;
    XImage* image = nullptr;
    XShmSegmentInfo segment{};
    int left = 0, top = 0, width = 0, height = 0;
    int step = 4;

    // The whole screen, or the region given (clipped to the screen), every pixel of which is read.
    bool open(int x = 0, int y = 0, int w = 0, int h = 0)
    {
        display = XOpenDisplay(nullptr);
        if (!display || !XShmQueryExtension(display)) return false;
        const int screen = DefaultScreen(display);
        width = DisplayWidth(display, screen);
        height = DisplayHeight(display, screen);
        if (w > 0 && h > 0) {
            left = std::clamp(x, 0, width - 1);
            top = std::clamp(y, 0, height - 1);
            width = std::min(w, width - left);
            height = std::min(h, height - top);
            step = 1;
        }
        image = XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen), ZPixmap,
                                nullptr, &segment, width, height);
        if (!image) return false;
        segment.shmid = shmget(IPC_PRIVATE, image->bytes_per_line * image->height, IPC_CREAT | 0600);
        if (segment.shmid < 0) return false;
        segment.shmaddr = image->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
        segment.readOnly = False;
        if (!XShmAttach(display, &segment)) return false;
        XSync(display, False);
        shmctl(segment.shmid, IPC_RMID, nullptr);  // gone once both sides let go
        return true;
    }

    // The pixels now: of the whole screen every fourth in each direction (enough to tell a share of it), of a
    // region every one, so that its last pixel drawn is seen.
    std::vector<unsigned long> take()
    {
        XShmGetImage(display, DefaultRootWindow(display), image, left, top, AllPlanes);
        std::vector<unsigned long> out;
        out.reserve(static_cast<std::size_t>(width / step + 1) * (height / step + 1));
        for (int y = 0; y < height; y += step)
            for (int x = 0; x < width; x += step) out.push_back(XGetPixel(image, x, y));
        return out;
    }

    bool button_held()
    {
        Window root = 0, child = 0;
        int rx = 0, ry = 0, wx = 0, wy = 0;
        unsigned int mask = 0;
        XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rx, &ry, &wx, &wy, &mask);
        return (mask & Button1Mask) != 0;
    }
};

std::size_t differing(const std::vector<unsigned long>& a, const std::vector<unsigned long>& b)
{
    std::size_t changed = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) changed += a[i] != b[i] ? 1 : 0;
    return changed;
}

long ms_since(Clock::time_point start)
{
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// User and system time of a process, in seconds (the 14th and 15th fields of its stat, counted after the
// parenthesised name, which may hold spaces); -1 when it cannot be read.
double cpu_seconds(const std::string& process)
{
    std::ifstream in("/proc/" + process + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) return -1.0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double ticks = 0.0;
    for (int n = 3; n <= 15 && fields >> field; ++n)
        if (n >= 14) ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

int settle_main(int argc, char** argv)
{
    if (argc < 13 || std::strcmp(argv[10], "--") != 0) {
        std::fputs(
            "usage: screen-watch settle <share> <x> <y> <width> <height> <quiet s> <seconds> <pid> -- "
            "<program> [<arguments>...]\n",
            stderr);
        return 2;
    }
    const double share = std::atof(argv[2]);
    const double quiet = std::atof(argv[7]);
    const double allowed = std::atof(argv[8]);
    const std::string process = argv[9];
    Shot shot;
    if (!shot.open(std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]))) {
        std::fputs("screen-watch: no X display with shared memory\n", stderr);
        return 2;
    }
    const std::vector<unsigned long> before = shot.take();
    zorvi::bench::reset_peak_rss(process);
    const double resident = zorvi::bench::rss_bytes(process);
    const double cpu_before = cpu_seconds(process);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        std::freopen("/dev/null", "w", stdout);
        execvp(argv[11], argv + 11);
        _exit(127);
    }
    // The press, then its release: polled, as the drag's source holds the pointer meanwhile.
    bool pressed = false;
    long released = -1;
    while (released < 0 && ms_since(start) < allowed * 1000) {
        const bool held = shot.button_held();
        if (held) pressed = true;
        if (pressed && !held) released = ms_since(start);
        if (!pressed && waitpid(child, nullptr, WNOHANG) == child) break;
        usleep(1000);
    }
    long drawn = -1;
    long first_shown = -1;
    double cpu_drawn = -1.0;
    if (released >= 0) {
        const Clock::time_point release = Clock::now();
        const double needed = share * static_cast<double>(before.size());
        std::vector<unsigned long> last = shot.take();
        bool shown = false;
        long changed_at = 0;
        while (ms_since(release) < allowed * 1000) {
            usleep(2000);
            std::vector<unsigned long> now = shot.take();
            if (now != last) {
                changed_at = ms_since(release);
                if (!shown) shown = static_cast<double>(differing(now, before)) >= needed;
                if (shown && first_shown < 0) first_shown = changed_at;
                if (shown) cpu_drawn = cpu_seconds(process);
                last = std::move(now);
            } else if (shown && ms_since(release) - changed_at >= quiet * 1000) {
                drawn = changed_at;
                break;
            }
        }
    }
    waitpid(child, nullptr, 0);
    const double peak = zorvi::bench::peak_rss_bytes(process) - resident;
    std::printf("released=%ld shown=%ld drawn=%ld cpu=%.2f peak=%.0f\n", released, first_shown, drawn,
                drawn >= 0 ? cpu_drawn - cpu_before : -1.0, peak);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "settle") == 0) return settle_main(argc, argv);
    int dash = 1;
    while (dash < argc && std::strcmp(argv[dash], "--") != 0) ++dash;
    if (argc < 4 || dash >= argc - 1 || dash < 3) {
        std::fputs("usage: screen-watch <share> <seconds> [<prefix>...] -- <program> [<arguments>...]\n", stderr);
        return 2;
    }
    const double share = std::atof(argv[1]);
    const double allowed = std::atof(argv[2]);
    const std::vector<std::string> prefixes(argv + 3, argv + dash);
    Shot shot;
    if (!shot.open()) {
        std::fputs("screen-watch: no X display with shared memory\n", stderr);
        return 2;
    }
    // The picture to compare with, once the screen has settled (a window that was just closed goes).
    std::vector<unsigned long> before = shot.take();
    for (int i = 0; i < 100; ++i) {
        usleep(20000);
        std::vector<unsigned long> again = shot.take();
        if (again == before) break;
        before = std::move(again);
    }

    int lines[2];
    if (pipe(lines) != 0) return 2;
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(lines[1], STDERR_FILENO);
        close(lines[0]);
        close(lines[1]);
        std::freopen("/dev/null", "w", stdout);
        execvp(argv[dash + 1], argv + dash + 1);
        _exit(127);
    }
    close(lines[1]);

    long drawn = -1;
    std::vector<long> seen(prefixes.size(), -1);
    std::string pending;
    bool open_stream = true;
    const auto all_seen = [&] {
        for (long s : seen)
            if (s < 0) return false;
        return true;
    };
    while (ms_since(start) < allowed * 1000 && (drawn < 0 || !all_seen())) {
        if (drawn < 0) {
            const std::vector<unsigned long> now = shot.take();
            std::size_t changed = 0;
            for (std::size_t i = 0; i < now.size(); ++i) changed += now[i] != before[i] ? 1 : 0;
            if (static_cast<double>(changed) >= share * static_cast<double>(now.size())) drawn = ms_since(start);
        }
        pollfd fd{lines[0], POLLIN, 0};
        if (open_stream && poll(&fd, 1, drawn < 0 ? 0 : 5) > 0) {
            char buffer[4096];
            const ssize_t got = read(lines[0], buffer, sizeof buffer);
            if (got <= 0) {
                open_stream = false;
                continue;
            }
            const long at = ms_since(start);
            pending.append(buffer, static_cast<std::size_t>(got));
            for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
                for (std::size_t p = 0; p < prefixes.size(); ++p)
                    if (seen[p] < 0 && pending.compare(0, prefixes[p].size(), prefixes[p]) == 0) seen[p] = at;
        } else if (!open_stream) {
            usleep(5000);
        }
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    std::printf("drawn=%ld", drawn);
    for (std::size_t p = 0; p < prefixes.size(); ++p) std::printf(" %s=%ld", prefixes[p].c_str(), seen[p]);
    std::printf("\n");
    return 0;
}
