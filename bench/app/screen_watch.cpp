// screen-watch: times a program as its user sees it start. It keeps a picture of the X screen, starts the
// program (timing from just before its exec), and polls the screen through shared memory until a share of
// its pixels differ from that picture, so the time is that of the window drawn at the size it is shown at,
// not of a frame handed over at some other size. It also times the first of the program's error-stream
// lines that begin with each given prefix. Then it ends the program (SIGTERM) and prints one line:
//   drawn=<ms> <prefix>=<ms> ...      (-1 for what was not seen within the time allowed)
// Usage: screen-watch <share 0..1> <seconds allowed> [<prefix>...] -- <program> [<arguments>...]
// Every prefix is waited for before the program is ended (a program stopped inside the audio device's
// probing can leave the JACK plug-in's shared lock taken for every later start).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Shot {
    Display* display = nullptr;
    XImage* image = nullptr;
    XShmSegmentInfo segment{};
    int width = 0, height = 0;

    bool open()
    {
        display = XOpenDisplay(nullptr);
        if (!display || !XShmQueryExtension(display)) return false;
        const int screen = DefaultScreen(display);
        width = DisplayWidth(display, screen);
        height = DisplayHeight(display, screen);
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

    // The screen's pixels now, every fourth in each direction (enough to tell a share of the screen).
    std::vector<unsigned long> take()
    {
        XShmGetImage(display, DefaultRootWindow(display), image, 0, 0, AllPlanes);
        std::vector<unsigned long> out;
        out.reserve(static_cast<std::size_t>(width / 4 + 1) * (height / 4 + 1));
        for (int y = 0; y < height; y += 4)
            for (int x = 0; x < width; x += 4) out.push_back(XGetPixel(image, x, y));
        return out;
    }
};

long ms_since(Clock::time_point start)
{
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

}  // namespace

int main(int argc, char** argv)
{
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
