#!/usr/bin/python3
"""Descriptors and memory of the real program while 1,000 idle clients hold the feed port.

Starts the simulated receiver and the program in a temporary folder (run it under
xvfb-run, in a network namespace of its own: it uses 127.0.0.1:30003), waits for its
window, then opens the clients on loopback, holds them, closes them, and prints the
program's open descriptors, resident memory and the feed's client count at each stage.

    /usr/bin/python3 data/make_data.py /tmp/skyloom-data
    xvfb-run -a -s "-screen 0 1280x1024x24" /usr/bin/python3 bench/feed_idle_clients.py --build build \
        --data /tmp/skyloom-data [--clients 1000]
"""
import argparse
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time


def stats(pid):
    fds = len(os.listdir("/proc/%d/fd" % pid))
    status = open("/proc/%d/status" % pid).read()
    rss = int(re.search(r"VmRSS:\s+(\d+)", status).group(1))
    hwm = int(re.search(r"VmHWM:\s+(\d+)", status).group(1))
    return fds, rss, hwm


def read(path):
    try:
        with open(path, errors="replace") as f:
            return f.read()
    except OSError:
        return ""


def wait_for(condition, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.1)
    return condition()


def settle(pid, most_seconds):
    """Waits until the program's descriptor count has stayed the same for 10 s (a busy machine gives it little time)."""
    last, steady_since = None, time.monotonic()
    end = time.monotonic() + most_seconds
    while time.monotonic() < end:
        fds = stats(pid)[0]
        if fds != last:
            last, steady_since = fds, time.monotonic()
        elif time.monotonic() - steady_since >= 10:
            return
        time.sleep(0.5)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build")
    parser.add_argument("--clients", type=int, default=1000)
    parser.add_argument("--hold", type=float, default=5.0)
    parser.add_argument("--port", type=int, default=30003)
    parser.add_argument("--data", help="a data set made by data/make_data.py (its pictures are linked in)")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    program = os.path.join(build, "skyloom")
    sim = os.path.join(build, "qelx-sim")
    log_path = os.path.join(build, "SkyloomLog.txt")

    work = tempfile.mkdtemp(prefix="skyloom-feed-")
    with open(os.path.join(work, "config.ini"), "w") as ini:
        ini.write("FirstRun=0\nLastRunVersion=1.1.4\n")
    if args.data:
        for name in os.listdir(args.data):
            if name != "config.ini":
                os.symlink(os.path.join(os.path.abspath(args.data), name), os.path.join(work, name))
    else:
        os.makedirs(os.path.join(work, "fonts"))
        os.symlink("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
                   os.path.join(work, "fonts/DroidSansMono.ttf"))

    link = os.path.join(work, "ttyQELX1")
    simulator = subprocess.Popen([sim, "--link", link, "--log", os.path.join(work, "sim.log"), "--duration", "600",
                                  "--aircraft", "30"])
    if not wait_for(lambda: os.path.exists(link), 10):
        sys.exit("qelx-sim did not make its link")
    env = dict(os.environ, SKYLOOM_COM_PATTERN=os.path.join(work, "ttyQELX%d"),
               SKYLOOM_UPDATE_URL="http://127.0.0.1:9", SKYLOOM_SHARING_URL="http://127.0.0.1:9",
               SKYLOOM_PHOTO_URL="http://127.0.0.1:9")
    # Not in low-spec mode: its warning waits for an answer before the timer runs.
    skyloom = subprocess.Popen([program], cwd=work, env=env)
    clients = []
    try:
        # The first frame of the globe is drawn once the GL extensions are looked up.
        if not wait_for(lambda: "occlusion testing" in read(log_path), 120):
            sys.exit("the program did not show its window")
        pid = skyloom.pid
        settle(pid, 30)
        print("stage              fds   VmRSS kB   VmHWM kB   connected  refused")
        print("before             %4d   %8d   %8d" % stats(pid))
        refused = 0
        deadline = time.monotonic() + 60
        for _ in range(args.clients):
            if time.monotonic() > deadline:
                break
            s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
            s.settimeout(2)
            try:
                s.connect(("127.0.0.1", args.port))
                clients.append(s)
            except OSError:
                refused += 1
                s.close()
        time.sleep(args.hold)
        settle(pid, 180)
        # A client the program refused sees its connection end.
        for s in clients:
            s.setblocking(False)
            try:
                if s.recv(1, socket.MSG_PEEK) == b"":
                    refused += 1
            except BlockingIOError:
                pass
            except OSError:
                refused += 1
        print("%5d idle clients %4d   %8d   %8d   %9d  %7d" % ((len(clients),) + stats(pid) + (
            len(clients) - refused, refused)))
        for s in clients:
            s.close()
        clients = []
        time.sleep(args.hold)
        settle(pid, 180)
        print("after they left    %4d   %8d   %8d" % stats(pid))
        log = read(log_path)
        print("log lines about refusals:", len(re.findall(r"Client refused", log)))
        print("SQLite failures in the log:", len(re.findall(r"unable to open database file", log)))
    finally:
        for s in clients:
            s.close()
        skyloom.send_signal(signal.SIGKILL)
        skyloom.wait(10)
        simulator.terminate()
        simulator.wait(10)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
