// Presses and releases Return through the X server's test extension, once for
// every line read from standard input, over one connection kept open, so
// that no program start lies between the time taken and the key. Prints the
// time taken right before each key (CLOCK_REALTIME, nanoseconds).
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <time.h>

#include <cstdio>
#include <iostream>
#include <string>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "send_return: cannot open the display\n");
        return 1;
    }
    const KeyCode returnKey = XKeysymToKeycode(display, XK_Return);
    for (std::string line; std::getline(std::cin, line);) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        XTestFakeKeyEvent(display, returnKey, True, CurrentTime);
        XTestFakeKeyEvent(display, returnKey, False, CurrentTime);
        XFlush(display);
        std::printf("%lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
    }
    XCloseDisplay(display);
    return 0;
}
