/* window_ping.c: measures how soon a running program's window thread answers, by timing _NET_WM_PING round trips to its main window.
 *
 * A toolkit answers a window manager's ping from its event loop, on the thread
 * that draws the window, so the round trip is the time an event (a click, a key)
 * waits before that thread takes it: the work of the tick or repaint in hand plus
 * the answer itself. Build and run beside the program on its display:
 *
 *   cc -O2 -o window_ping bench/window_ping.c -lX11
 *   DISPLAY=:72 ./window_ping --title "Velmar Skyloom 3D" --seconds 360 --every 100 --report 30
 *
 * Every --report seconds it prints the pings of that stretch: count, median, 99th
 * percentile, longest, and how many took more than 100 ms; at the end the same for
 * the whole run. A ping not answered within 5 s counts as 5000 ms. With --slow MS,
 * each ping that took longer is also printed to standard error with the time it was
 * sent (CLOCK_MONOTONIC, seconds), to lay beside a trace of the program. */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

enum
{
    kMaxPings = 200000,
    kTimeoutMs = 5000
};

static double NowMs(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static int CompareDoubles(const void* a, const void* b)
{
    const double x = *(const double*)a, y = *(const double*)b;
    return x < y ? -1 : x > y;
}

static void Report(const char* label, double* times, int count)
{
    if (count == 0)
    {
        printf("%s pings 0\n", label);
        return;
    }
    qsort(times, (size_t)count, sizeof *times, CompareDoubles);
    int over = 0;
    for (int i = 0; i < count; ++i)
        over += times[i] > 100.0;
    printf("%s pings %d  median %.1f ms  p99 %.1f ms  longest %.1f ms  over 100 ms %d\n", label, count,
           times[count / 2], times[(int)(0.99 * (count - 1))], times[count - 1], over);
    fflush(stdout);
}

static int TitleMatches(Display* display, Window window, const char* title)
{
    char* name = NULL;
    int found = 0;
    if (XFetchName(display, window, &name) && name)
    {
        found = strstr(name, title) != NULL;
        XFree(name);
    }
    return found;
}

static int AnswersPing(Display* display, Window window, Atom ping)
{
    Atom* protocols = NULL;
    int count = 0, found = 0;
    if (XGetWMProtocols(display, window, &protocols, &count))
    {
        for (int i = 0; i < count; ++i)
            found |= protocols[i] == ping;
        XFree(protocols);
    }
    return found;
}

/* The first mapped child of the root (two levels deep, for a reparenting window
 * manager) whose title holds the text and that answers pings. */
static Window FindWindow(Display* display, const char* title, Atom ping)
{
    Window root = DefaultRootWindow(display), parent, *children = NULL, found = 0;
    unsigned int count = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &count))
        return 0;
    for (unsigned int i = 0; i < count && !found; ++i)
    {
        if (TitleMatches(display, children[i], title) && AnswersPing(display, children[i], ping))
        {
            found = children[i];
            break;
        }
        Window r, p, *inner = NULL;
        unsigned int innerCount = 0;
        if (XQueryTree(display, children[i], &r, &p, &inner, &innerCount))
        {
            for (unsigned int j = 0; j < innerCount && !found; ++j)
                if (TitleMatches(display, inner[j], title) && AnswersPing(display, inner[j], ping))
                    found = inner[j];
            if (inner)
                XFree(inner);
        }
    }
    if (children)
        XFree(children);
    return found;
}

/* Waits for this window's answer to the ping with this stamp; its round trip in
 * ms, or kTimeoutMs when none came in time. Every answer goes to the root window,
 * so with two of these tools on one display the other's answers arrive here too,
 * with the same stamps: the window the answer names tells them apart. */
static double AwaitAnswer(Display* display, Window window, Atom protocols, Atom ping, long stamp, double sent)
{
    const int fd = ConnectionNumber(display);
    for (int waits = 0; waits < 100000; ++waits)
    {
        while (XPending(display))
        {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == ClientMessage && event.xclient.message_type == protocols &&
                (Atom)event.xclient.data.l[0] == ping && event.xclient.data.l[1] == stamp &&
                (Window)event.xclient.data.l[2] == window)
                return NowMs() - sent;
        }
        const double left = sent + kTimeoutMs - NowMs();
        if (left <= 0)
            return kTimeoutMs;
        struct pollfd p = {fd, POLLIN, 0};
        poll(&p, 1, (int)left + 1);
    }
    return kTimeoutMs;
}

int main(int argc, char** argv)
{
    const char* title = "Velmar Skyloom 3D";
    double seconds = 60, everyMs = 100, reportS = 30, slowMs = 0;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        if (strcmp(argv[i], "--title") == 0)
            title = argv[i + 1];
        else if (strcmp(argv[i], "--seconds") == 0)
            seconds = atof(argv[i + 1]);
        else if (strcmp(argv[i], "--every") == 0)
            everyMs = atof(argv[i + 1]);
        else if (strcmp(argv[i], "--report") == 0)
            reportS = atof(argv[i + 1]);
        else if (strcmp(argv[i], "--slow") == 0)
            slowMs = atof(argv[i + 1]);
        else
        {
            fprintf(stderr, "window_ping: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    Display* display = XOpenDisplay(NULL);
    if (!display)
    {
        fprintf(stderr, "window_ping: cannot open the display\n");
        return 1;
    }
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    const Window root = DefaultRootWindow(display);
    Window window = FindWindow(display, title, ping);
    if (!window)
    {
        fprintf(stderr, "window_ping: no window titled \"%s\" that answers pings\n", title);
        return 1;
    }
    /* The answer goes to the root window. */
    XSelectInput(display, root, SubstructureNotifyMask);

    static double all[kMaxPings], stretch[kMaxPings];
    int allCount = 0, stretchCount = 0, stretchNumber = 0;
    const double start = NowMs(), end = start + seconds * 1000.0;
    double nextReport = start + reportS * 1000.0, next = start;
    for (long stamp = 1; NowMs() < end && allCount < kMaxPings; ++stamp)
    {
        const double sent = NowMs();
        XEvent event;
        memset(&event, 0, sizeof event);
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = (long)ping;
        event.xclient.data.l[1] = stamp;
        event.xclient.data.l[2] = (long)window;
        XSendEvent(display, window, False, NoEventMask, &event);
        XFlush(display);
        const double taken = AwaitAnswer(display, window, protocols, ping, stamp, sent);
        all[allCount++] = taken;
        if (slowMs > 0 && taken > slowMs)
            fprintf(stderr, "slow ping sent at %.3f s took %.1f ms\n", sent / 1000.0, taken);
        stretch[stretchCount++] = taken;
        if (NowMs() >= nextReport)
        {
            char label[64];
            snprintf(label, sizeof label, "[%4.0f s]", (NowMs() - start) / 1000.0);
            Report(label, stretch, stretchCount);
            stretchCount = 0;
            ++stretchNumber;
            nextReport += reportS * 1000.0;
        }
        next += everyMs;
        const double wait = next - NowMs();
        if (wait > 0)
        {
            struct timespec t = {(time_t)(wait / 1000), (long)(wait - (long)(wait / 1000) * 1000) * 1000000L};
            nanosleep(&t, NULL);
        }
        else
            next = NowMs();
    }
    /* The stretch the run's end cut short: its pings count in the whole run too. */
    if (stretchCount > 0)
    {
        char label[64];
        snprintf(label, sizeof label, "[%4.0f s]", (NowMs() - start) / 1000.0);
        Report(label, stretch, stretchCount);
    }
    Report("[whole]", all, allCount);
    XCloseDisplay(display);
    return 0;
}
