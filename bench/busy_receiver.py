#!/usr/bin/python3
"""busy_receiver.py: intake, flights per aircraft, window answer time and CPU of the real program at a very busy receiver.

Starts the built program (build/skyloom) on an X display in a temporary working
folder made from run/ (scripts/start.sh or data/make_data.py makes it), with the
simulated receiver qelx-sim on a pseudo-terminal sending --rate messages a second
for --aircraft aircraft, optionally while a build loads every core, and reports
every --report seconds:

  intake  the "MSG," lines a feed client on 127.0.0.1:30003 received per second:
          every message the program read from the receiver and converted, except
          surface positions and Mode-A/C replies, which have no feed copy (the
          reader reads ahead of the polls by at most 20,000 lines, so what it
          reads is what the polls hand on, give or take that many)
  cpu     the program's processor time over all its threads, as a share of one core
  ping    the window thread's answer time: _NET_WM_PING round trips every 100 ms
          (bench/window_ping.c, built here), median, 99th percentile and longest
  load    the machine's one-minute load average

With --control, an idle window (bench/tools/idle_window.cpp, built here) is pinged the
same way in the same run: its answer times are the floor that the machine's
scheduler, the X server and the window manager set for any window at that load.

At the end it closes the program as Ctrl-C does (every flight gets its end) and
reads the flight log: flights, distinct aircraft and flights per aircraft.

The program binds the feed port 30003: run it in a network namespace of its own.

  ip netns exec NS bench/busy_receiver.py --display :72 --seconds 360 \\
      --load-build build-load --load-jobs 16
"""
import argparse
import os
import shutil
import signal
import socket
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

# The working folder, the programs and the waits as the globe CPU benchmark has them.
from globe_cpu import find_program, make_working_folder, wait_for

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")
FEED_PORT = 30003


def cpu_ticks(pid):
    try:
        with open(f"/proc/{pid}/stat", encoding="ascii") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])
    except OSError:
        return 0


class FeedCounter(threading.Thread):
    """Counts the lines a feed client receives; reconnects (bounded) until the server answers."""

    def __init__(self, until):
        super().__init__(daemon=True)
        self.lines = 0
        self.until = until
        self.lock = threading.Lock()

    def run(self):
        sock = None
        while time.monotonic() < self.until and sock is None:
            try:
                sock = socket.create_connection(("127.0.0.1", FEED_PORT), timeout=1)
            except OSError:
                time.sleep(0.5)
        if sock is None:
            return
        sock.settimeout(1)
        while time.monotonic() < self.until:
            try:
                data = sock.recv(1 << 16)
            except socket.timeout:
                continue
            except OSError:
                break
            if not data:
                break
            with self.lock:
                self.lines += data.count(b"\n")
        sock.close()

    def count(self):
        with self.lock:
            return self.lines


class Load(threading.Thread):
    """A build that loads every core: cleaned and built again until told to stop."""

    def __init__(self, build_dir, jobs):
        super().__init__(daemon=True)
        self.build_dir = build_dir
        self.jobs = jobs
        self.stop_at = None
        self.process = None
        self.rounds = 0

    def run(self):
        # Bounded: at most 100 rounds, and none after the stop time.
        for _ in range(100):
            if self.stop_at is not None and time.monotonic() >= self.stop_at:
                return
            subprocess.run(["cmake", "--build", self.build_dir, "--target", "clean"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.process = subprocess.Popen(["nice", "-n", "0", "cmake", "--build", self.build_dir,
                                             "-j", str(self.jobs)],
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                            start_new_session=True)
            self.process.wait()
            self.rounds += 1

    def stop(self):
        self.stop_at = time.monotonic()
        if self.process is not None and self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGTERM)


def flight_log_figures(path):
    db = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
    try:
        flights, aircraft, most = db.execute(
            "SELECT COUNT(*), COUNT(DISTINCT AircraftID), "
            "(SELECT MAX(n) FROM (SELECT COUNT(*) AS n FROM Flights GROUP BY AircraftID)) FROM Flights;").fetchone()
        open_flights = db.execute("SELECT COUNT(*) FROM Flights WHERE End IS NULL OR End = '';").fetchone()[0]
    finally:
        db.close()
    return flights, aircraft, most or 0, open_flights


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"), help="folder of the built programs")
    parser.add_argument("--run-dir", default=os.path.join(ROOT, "run"), help="the data set (made by make_data.py)")
    parser.add_argument("--display", default=os.environ.get("DISPLAY", ""), help="X display of the program")
    parser.add_argument("--aircraft", type=int, default=10000)
    parser.add_argument("--rate", type=int, default=5000, help="messages per second")
    parser.add_argument("--seconds", type=float, default=360.0, help="seconds measured after traffic starts")
    parser.add_argument("--report", type=float, default=30.0, help="seconds between report lines")
    parser.add_argument("--load-build", default="", help="a configured build folder to build over and over meanwhile")
    parser.add_argument("--load-jobs", type=int, default=16)
    parser.add_argument("--control", action="store_true",
                        help="ping an idle window alongside, for the floor of the answer times")
    parser.add_argument("--keep", default="", help="copy the flight log and the logs into this folder")
    args = parser.parse_args()
    if not args.display:
        sys.exit("busy_receiver: no X display (--display)")
    if not os.path.isdir(os.path.join(args.run_dir, "textures")):
        sys.exit(f"busy_receiver: no data set in {args.run_dir}; run data/make_data.py {args.run_dir}")
    skyloom = find_program(args.build, "skyloom")
    simulator = find_program(args.build, "qelx-sim")

    folder = tempfile.mkdtemp(prefix="skyloom-busy.")
    sim = program = ping = load = control = control_ping = None
    try:
        ping_tool = os.path.join(folder, "window_ping")
        subprocess.run(["cc", "-O2", "-o", ping_tool, os.path.join(ROOT, "bench", "window_ping.c"), "-lX11"],
                       check=True)
        if args.control:
            control_tool = os.path.join(folder, "idle_window")
            flags = subprocess.run(["wx-config", "--cxxflags", "--libs", "core,base"], check=True,
                                   capture_output=True, text=True).stdout.split()
            subprocess.run(["c++", "-O2", "-o", control_tool, os.path.join(ROOT, "bench", "tools", "idle_window.cpp")] + flags,
                           check=True)
        work = os.path.join(folder, "work")
        os.mkdir(work)
        make_working_folder(work, args.run_dir)

        if args.load_build:
            load = Load(args.load_build, args.load_jobs)
            load.start()
            time.sleep(10)  # every core busy before the program starts

        link = os.path.join(folder, "ttyQELX1")
        sim = subprocess.Popen([simulator, "--link", link, "--duration", str(int(args.seconds + 300)),
                                "--aircraft", str(args.aircraft), "--rate", str(args.rate),
                                "--log", os.path.join(folder, "qelx-sim.log")],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not wait_for(lambda: os.path.exists(link), 10):
            sys.exit("busy_receiver: the simulated receiver did not come up")
        env = dict(os.environ)
        env["DISPLAY"] = args.display
        if args.control:
            # Opened before the program, whose window then has the focus as without it.
            control = subprocess.Popen([control_tool, "--seconds", str(int(args.seconds + 420))], env=env,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(3)
        env["SKYLOOM_COM_PATTERN"] = os.path.join(folder, "ttyQELX%d")
        program = subprocess.Popen([skyloom], cwd=work, env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, start_new_session=True)
        pid = program.pid

        feed = FeedCounter(time.monotonic() + args.seconds + 120)
        feed.start()
        if not wait_for(lambda: feed.count() > 0 or program.poll() is not None, 120):
            sys.exit("busy_receiver: no feed lines within 120 s of the start")
        if program.poll() is not None:
            sys.exit("busy_receiver: the program ended during its start-up")

        ping = subprocess.Popen([ping_tool, "--title", "Velmar Skyloom 3D", "--seconds", str(args.seconds),
                                 "--every", "100", "--report", str(args.report)],
                                env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if args.control:
            control_ping = subprocess.Popen([ping_tool, "--title", "Skyloom idle control", "--seconds",
                                             str(args.seconds), "--every", "100", "--report", str(args.report)],
                                            env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        print(f"busy_receiver: {args.aircraft} aircraft, {args.rate} messages/s, {args.seconds:.0f} s, "
              f"load build {args.load_build or 'none'}", flush=True)
        start = time.monotonic()
        lines0, ticks0, t0 = feed.count(), cpu_ticks(pid), start
        first_lines = lines0
        stretches = int(args.seconds // args.report)
        for n in range(1, stretches + 1):
            time.sleep(max(0.0, start + n * args.report - time.monotonic()))
            lines1, ticks1, t1 = feed.count(), cpu_ticks(pid), time.monotonic()
            print(f"[{t1 - start:4.0f} s] intake {(lines1 - lines0) / (t1 - t0):7.0f} lines/s  "
                  f"cpu {(ticks1 - ticks0) / CLOCK_TICKS / (t1 - t0) * 100:5.1f} %  "
                  f"load {os.getloadavg()[0]:5.1f}", flush=True)
            lines0, ticks0, t0 = lines1, ticks1, t1
            if program.poll() is not None:
                print("busy_receiver: the program ended early", flush=True)
                break
        elapsed = time.monotonic() - start
        print(f"[whole] intake {(feed.count() - first_lines) / elapsed:7.0f} lines/s  "
              f"cpu {cpu_ticks(pid) / CLOCK_TICKS / (time.monotonic() - start) * 100:5.1f} % "
              f"(since the program's start)", flush=True)
        out, _ = ping.communicate(timeout=60)
        print("window answer (_NET_WM_PING round trip):")
        print(out, end="", flush=True)
        if control_ping is not None:
            out, _ = control_ping.communicate(timeout=60)
            print("idle window's answer, the control (_NET_WM_PING round trip):")
            print(out, end="", flush=True)

        if load is not None:
            load.stop()
        # Closed as Ctrl-C closes it: the session and every flight get their end.
        program.send_signal(signal.SIGINT)
        try:
            program.wait(300)
        except subprocess.TimeoutExpired:
            print("busy_receiver: the program did not end within 300 s", flush=True)
        flights, aircraft, most, open_flights = flight_log_figures(os.path.join(work, "Qelx.sqb"))
        print(f"flight log: {flights} flights of {aircraft} aircraft, "
              f"{flights / aircraft if aircraft else 0:.3f} flights per aircraft, at most {most} for one, "
              f"{open_flights} without an end", flush=True)
        if args.keep:
            os.makedirs(args.keep, exist_ok=True)
            for name in ("Qelx.sqb",):
                shutil.copy(os.path.join(work, name), args.keep)
            shutil.copy(os.path.join(folder, "qelx-sim.log"), args.keep)
            log = os.path.join(os.path.dirname(skyloom), "SkyloomLog.txt")
            if os.path.exists(log):
                shutil.copy(log, args.keep)
    finally:
        if load is not None:
            load.stop()
        for child in (ping, control_ping, control, program):
            if child is not None and child.poll() is None:
                try:
                    os.killpg(child.pid, signal.SIGKILL) if child is program else child.kill()
                except ProcessLookupError:
                    pass
                child.wait()
        if sim is not None and sim.poll() is None:
            sim.terminate()
            sim.wait()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
