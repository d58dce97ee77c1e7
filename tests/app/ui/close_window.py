#!/usr/bin/python3
"""Asks the top-level X window with the given title to close, as a window manager's
close button does (WM_DELETE_WINDOW); with --press-return, gives it the input focus
and presses Return through the XTEST extension instead, as a user answering a
message box's default button does (a message box ignores a close request).
Exit status 0 when a window was found, 1 when none has the title, 2 when the
display cannot be opened.

With --find, only says (by the exit status) whether such a window exists.

An empty TITLE stands for a shown window of at least 50 x 50 pixels without a title:
the toolkit leaves a message box whose caption is the default "Message" untitled.

Usage: close_window.py [--press-return | --find] TITLE
"""
import ctypes
import ctypes.util
import sys

XK_RETURN = 0xFF0D
REVERT_TO_PARENT = 2


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


IS_VIEWABLE = 2


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


def ask_to_close(x, display, window):
    protocols = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
    delete = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    event = XEvent()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = window
    event.xclient.message_type = protocols
    event.xclient.format = 32
    event.xclient.data[0] = delete
    event.xclient.data[1] = 0  # CurrentTime
    x.XSendEvent(display, window, 0, 0, ctypes.byref(event))


def press_return(x, display, window):
    xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
    xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    x.XSetInputFocus(display, window, REVERT_TO_PARENT, 0)
    x.XSync(display, 0)
    code = x.XKeysymToKeycode(display, XK_RETURN)
    xtst.XTestFakeKeyEvent(display, code, 1, 0)
    xtst.XTestFakeKeyEvent(display, code, 0, 0)
    x.XSync(display, 0)


def main(argv):
    press = len(argv) == 3 and argv[1] == "--press-return"
    find = len(argv) == 3 and argv[1] == "--find"
    if len(argv) != 2 and not press and not find:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    title = argv[-1].encode("utf-8")
    x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                             ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                             ctypes.POINTER(ctypes.c_uint)]
    x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
    x.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
    x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x.XKeysymToKeycode.restype = ctypes.c_ubyte
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]

    display = x.XOpenDisplay(None)
    if not display:
        return 2
    root = x.XDefaultRootWindow(display)
    root_return, parent = ctypes.c_ulong(), ctypes.c_ulong()
    children = ctypes.POINTER(ctypes.c_ulong)()
    count = ctypes.c_uint()
    x.XQueryTree(display, root, ctypes.byref(root_return), ctypes.byref(parent), ctypes.byref(children),
                 ctypes.byref(count))
    x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XWindowAttributes)]

    def untitled_box(window):
        attributes = XWindowAttributes()
        return (x.XGetWindowAttributes(display, window, ctypes.byref(attributes)) and
                attributes.map_state == IS_VIEWABLE and attributes.width >= 50 and attributes.height >= 50)

    def titled(window):
        name = ctypes.c_char_p()
        return x.XFetchName(display, window, ctypes.byref(name)) and name.value == title

    # A window manager puts each top-level window into a frame window of its own, a
    # child of the root window; the program's window is then a child of that frame.
    # Only a title is looked for there: the program's own windows have untitled
    # children of their own.
    candidates = []
    for i in range(count.value):
        window = children[i]
        candidates.append(window)
        if title and not titled(window):
            inner = ctypes.POINTER(ctypes.c_ulong)()
            inner_count = ctypes.c_uint()
            if x.XQueryTree(display, window, ctypes.byref(root_return), ctypes.byref(parent), ctypes.byref(inner),
                            ctypes.byref(inner_count)):
                candidates.extend(inner[j] for j in range(inner_count.value))

    found = 0
    for window in candidates:
        name = ctypes.c_char_p()
        named = x.XFetchName(display, window, ctypes.byref(name)) and name.value
        if (named and name.value == title) or (not title and not named and untitled_box(window)):
            if find:
                found += 1
                break
            if press:
                press_return(x, display, window)
                found += 1
                break
            ask_to_close(x, display, window)
            found += 1
    x.XFlush(display)
    x.XCloseDisplay(display)
    return 0 if found else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
