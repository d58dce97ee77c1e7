#!/usr/bin/python3
"""busy_receiver.py: intake, flights per aircraft, window answer time and CPU of the real program at a very busy receiver.

Starts the built program (build/skyloom) on an X display in a temporary working
folder made from run/ (scripts/start.sh or data/make_data.py makes it), with the
simulated receiver qelx-sim on a pseudo-terminal sending --rate messages a second
for --aircraft aircraft, optionally while a build loads every core, and reports
every --report seconds:

  intake  the "MSG," lines a feed client on 127.0.0.1:30003 received per second:
          every message the program read from the receiver and converted, except
          surface positions and Mode-A/C replies, which have no feed copy
  wrote   the lines per second the receiver could write to the program (qelx-sim's
          own count), and those it dropped because its small output buffer was
          full: the program had not read in time
  cpu     the program's processor time over all its threads, as a share of one core
  ping    the window thread's answer time: _NET_WM_PING round trips every 100 ms
          (bench/window_ping.c, built here), median, 99th percentile and longest
  load    the machine's one-minute load average

At the end of the measured time the receiver stops sending; once the feed is
quiet the program's count is laid against the receiver's:

  taken   the feed lines received against the lines of a tag with a feed copy that
          the receiver had to send (written and dropped): the share the program
          read and converted

With --replug N the receiver is killed and started again on the same link N times
during the measured time, as a receiver unplugged and plugged in again: each
replug reports how long the program took to be streaming again (the new
receiver's location command), and the window's slow pings (over 100 ms) are
listed with the time they were sent (CLOCK_MONOTONIC), beside the replugs' times.
With --replug-silent the one replacement answers no command: the program asks for
its firmware five times and ends after its message; the run ends there.

With --plain-reader no program runs: a loop of reads takes the receiver's lines for
--seconds, and the receiver's drops are the floor that the machine and the
pseudo-terminal set at that rate and load.

With --control, an idle window (bench/tools/idle_window.cpp, built here) is pinged the
same way in the same run: its answer times are the floor that the machine's
scheduler, the X server and the window manager set for any window at that load.

At the end it closes the program as Ctrl-C does (every flight gets its end) and
reads the flight log: flights, distinct aircraft and flights per aircraft.

The program binds the feed port 30003: run it in a network namespace of its own, or
give it (and this script) another port with SKYLOOM_FEED_PORT.

  ip netns exec NS bench/busy_receiver.py --display :72 --seconds 360 \\
      --load-build build-load --load-jobs 16
  SKYLOOM_FEED_PORT=31032 bench/busy_receiver.py --display :72 --rate 1000 --aircraft 500 \\
      --seconds 120 --replug 3
"""
import argparse
import os
import re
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
# The program's feed port: 30003, or the one SKYLOOM_FEED_PORT names (the program reads it too).
FEED_PORT = int(os.environ.get("SKYLOOM_FEED_PORT", "30003"))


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


class Receiver:
    """One qelx-sim after another on the same link, with their counts."""

    COUNTS = re.compile(r"^COUNTS written=(\d+) traffic=(\d+) fed=(\d+) dropped=(\d+) fed-dropped=(\d+)$")

    def __init__(self, simulator, folder, args):
        self.simulator = simulator
        self.folder = folder
        self.args = args
        self.link = os.path.join(folder, "ttyQELX1")
        self.fifo = os.path.join(folder, "qelx-sim.control")
        self.process = None
        self.logs = []
        self.finished = [0, 0, 0, 0, 0]  # the counts of the simulators that have ended

    def start(self, extra=()):
        log = os.path.join(self.folder, f"qelx-sim-{len(self.logs) + 1}.log")
        self.logs.append(log)
        self.process = subprocess.Popen([self.simulator, "--link", self.link, "--control", self.fifo,
                                         "--duration", str(int(self.args.seconds + 600)),
                                         "--aircraft", str(self.args.aircraft), "--rate", str(self.args.rate),
                                         "--log", log] + list(extra),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return wait_for(lambda: os.path.exists(self.link) and os.path.exists(self.fifo), 10)

    def log_lines(self, index=-1):
        try:
            with open(self.logs[index], encoding="utf-8", errors="replace") as f:
                return f.read().splitlines()
        except (OSError, IndexError):
            return []

    def control(self, command):
        try:
            fd = os.open(self.fifo, os.O_WRONLY | os.O_NONBLOCK)
        except OSError:
            return False
        try:
            os.write(fd, (command + "\n").encode())
        finally:
            os.close(fd)
        return True

    def last_counts(self, index=-1):
        counts = None
        for line in self.log_lines(index):
            match = self.COUNTS.match(line)
            if match:
                counts = [int(g) for g in match.groups()]
        return counts

    def counts(self):
        """written, traffic, fed, dropped and fed-dropped over every simulator so far."""
        before = len([line for line in self.log_lines() if line.startswith("COUNTS ")])
        if self.process is not None and self.process.poll() is None and self.control("counts"):
            wait_for(lambda: len([line for line in self.log_lines() if line.startswith("COUNTS ")]) > before, 5)
        now = self.last_counts() or [0, 0, 0, 0, 0]
        return [a + b for a, b in zip(self.finished, now)]

    def stop(self):
        """Ends the running simulator (it writes its counts before it goes)."""
        if self.process is None:
            return
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        ended = self.last_counts() or [0, 0, 0, 0, 0]
        self.finished = [a + b for a, b in zip(self.finished, ended)]
        self.process = None


def feed_quiet(feed, seconds, limit):
    """Waits (at most limit seconds) until the feed has brought nothing new for seconds."""
    end = time.monotonic() + limit
    last, since = feed.count(), time.monotonic()
    while time.monotonic() < end:
        time.sleep(0.25)
        now = feed.count()
        if now != last:
            last, since = now, time.monotonic()
        elif time.monotonic() - since >= seconds:
            return True
    return False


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


def plain_reader(receiver, args):
    """The receiver read by nothing but a loop of reads: what it drops then is the rig's own floor."""
    if not receiver.start(["--start", "open"]):
        sys.exit("busy_receiver: the simulated receiver did not come up")
    fd = os.open(receiver.link, os.O_RDONLY | os.O_NOCTTY)
    taken = 0
    start = time.monotonic()
    try:
        # Bounded by the measured time.
        while time.monotonic() - start < args.seconds:
            taken += os.read(fd, 1 << 16).count(b"\n")
    finally:
        os.close(fd)
    written, traffic, fed, dropped, fed_dropped = receiver.counts()
    print(f"plain reader: {taken} lines read in {args.seconds:.0f} s; the receiver wrote {traffic} traffic lines "
          f"and dropped {dropped} ({dropped / (traffic + dropped) * 100 if traffic + dropped else 0:.2f} %), "
          f"load {os.getloadavg()[0]:.1f}", flush=True)


def replug(receiver, program, start, silent):
    """Kills the receiver and starts another on the same link; waits until the program streams from it again."""
    receiver.stop()
    killed = time.monotonic()
    extra = ["--silent", "--start", "open"] if silent else []
    if not receiver.start(extra):
        print("busy_receiver: the new receiver did not come up", flush=True)
        return False
    if silent:
        # Five firmware questions, then the program's message and its end.
        asked = wait_for(lambda: sum(line.startswith("CMD $!KVZTSTA") for line in receiver.log_lines()) >= 5
                         or program.poll() is not None, 120)
        print(f"[{killed - start:4.0f} s] at {killed:.3f} s replugged by a receiver that answers nothing: "
              f"{'asked five times' if asked else 'not asked five times'} within "
              f"{time.monotonic() - killed:.1f} s", flush=True)
        time.sleep(2)
        return False
    back = wait_for(lambda: "TRAFFIC" in receiver.log_lines() or program.poll() is not None, 120)
    print(f"[{killed - start:4.0f} s] at {killed:.3f} s replugged: "
          f"{f'streaming again after {time.monotonic() - killed:.1f} s' if back else 'not back within 120 s'}",
          flush=True)
    return back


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
    parser.add_argument("--sim", default="", help="the qelx-sim to use (default: the one in --build)")
    parser.add_argument("--replug", type=int, default=0,
                        help="kill the receiver and start it again on the same link this many times")
    parser.add_argument("--replug-silent", action="store_true",
                        help="replace the receiver once by one that answers no command")
    parser.add_argument("--plain-reader", action="store_true",
                        help="no program: a plain reader takes the receiver's lines, for the floor of its drops")
    args = parser.parse_args()
    # The program runs in a working folder of its own: every path is taken whole.
    args.build, args.run_dir = os.path.abspath(args.build), os.path.abspath(args.run_dir)
    args.sim = os.path.abspath(args.sim) if args.sim else ""
    if not args.display:
        sys.exit("busy_receiver: no X display (--display)")
    if not os.path.isdir(os.path.join(args.run_dir, "textures")):
        sys.exit(f"busy_receiver: no data set in {args.run_dir}; run data/make_data.py {args.run_dir}")
    skyloom = find_program(args.build, "skyloom")
    simulator = args.sim or find_program(args.build, "qelx-sim")

    folder = tempfile.mkdtemp(prefix="skyloom-busy.")
    receiver = program = ping = load = control = control_ping = None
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

        receiver = Receiver(simulator, folder, args)
        if args.plain_reader:
            plain_reader(receiver, args)
            return
        if not receiver.start():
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

        replugging = args.replug > 0 or args.replug_silent
        ping = subprocess.Popen([ping_tool, "--title", "Velmar Skyloom 3D", "--seconds", str(args.seconds),
                                 "--every", "100", "--report", str(args.report)]
                                + (["--slow", "100"] if replugging else []),
                                env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if args.control:
            control_ping = subprocess.Popen([ping_tool, "--title", "Skyloom idle control", "--seconds",
                                             str(args.seconds), "--every", "100", "--report", str(args.report)],
                                            env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        print(f"busy_receiver: {args.aircraft} aircraft, {args.rate} messages/s, {args.seconds:.0f} s, "
              f"load build {args.load_build or 'none'}", flush=True)
        start = time.monotonic()
        lines0, ticks0, t0 = feed.count(), cpu_ticks(pid), start
        counts0 = receiver.counts()
        first_lines = lines0
        stretches = int(args.seconds // args.report)
        replugs_due = [start + args.seconds * (k + 1) / (args.replug + 1) for k in range(args.replug)]
        if args.replug_silent:
            replugs_due = [start + min(args.report, args.seconds / 2)]
        ended = False
        for n in range(1, stretches + 1):
            stretch_end = start + n * args.report
            while replugs_due and replugs_due[0] < stretch_end and not ended:
                time.sleep(max(0.0, replugs_due.pop(0) - time.monotonic()))
                ended = not replug(receiver, program, start, args.replug_silent)
            if ended or program.poll() is not None:
                print("busy_receiver: the run ends here", flush=True)
                break
            time.sleep(max(0.0, stretch_end - time.monotonic()))
            lines1, ticks1, t1 = feed.count(), cpu_ticks(pid), time.monotonic()
            counts1 = receiver.counts()
            print(f"[{t1 - start:4.0f} s] intake {(lines1 - lines0) / (t1 - t0):7.0f} lines/s  "
                  f"wrote {(counts1[1] - counts0[1]) / (t1 - t0):7.0f} lines/s, dropped "
                  f"{(counts1[3] - counts0[3]) / (t1 - t0):6.0f}/s  "
                  f"cpu {(ticks1 - ticks0) / CLOCK_TICKS / (t1 - t0) * 100:5.1f} %  "
                  f"load {os.getloadavg()[0]:5.1f}", flush=True)
            lines0, ticks0, t0, counts0 = lines1, ticks1, t1, counts1
            if program.poll() is not None:
                print("busy_receiver: the program ended early", flush=True)
                break
        elapsed = time.monotonic() - start
        print(f"[whole] intake {(feed.count() - first_lines) / elapsed:7.0f} lines/s  "
              f"cpu {cpu_ticks(pid) / CLOCK_TICKS / (time.monotonic() - start) * 100:5.1f} % "
              f"(since the program's start)", flush=True)
        if program.poll() is None and not args.replug_silent:
            # The receiver stops; what it wrote is read, converted and fed, then counted.
            receiver.control("stop")
            feed_quiet(feed, 3.0, 120)
            written, traffic, fed, dropped, fed_dropped = receiver.counts()
            received = feed.count()
            sent = fed + fed_dropped
            print(f"receiver: {traffic} traffic lines written, {dropped} messages dropped "
                  f"({dropped / (traffic + dropped) * 100 if traffic + dropped else 0:.2f} %)", flush=True)
            print(f"taken: {received} feed lines of {sent} lines with a feed copy the receiver had to send "
                  f"({fed} written, {fed_dropped} dropped): "
                  f"{received / sent * 100 if sent else 0:.2f} %", flush=True)
        try:
            out, _ = ping.communicate(timeout=args.seconds + 60)
        except subprocess.TimeoutExpired:
            ping.kill()
            out, _ = ping.communicate()
        print("window answer (_NET_WM_PING round trip):")
        print(out, end="", flush=True)
        if control_ping is not None:
            out, _ = control_ping.communicate(timeout=60)
            print("idle window's answer, the control (_NET_WM_PING round trip):")
            print(out, end="", flush=True)

        if load is not None:
            load.stop()
        # Closed as Ctrl-C closes it: the session and every flight get their end.
        if program.poll() is None:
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
            for log in receiver.logs:
                shutil.copy(log, args.keep)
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
        if receiver is not None:
            receiver.stop()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
