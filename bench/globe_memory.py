#!/usr/bin/python3
"""Resident memory of the whole program with the globe shown, against simulated traffic.

For each aircraft count it starts qelx-sim with that many aircraft on a pseudo-terminal,
starts Skyloom on a virtual screen (Xvfb, 1280 x 1024) in a working folder of its own that
links the data set, with the camera over the traffic at receiver range, samples the
program's resident memory (/proc/PID/status VmRSS) while it runs, and closes it as a user
closes its window. It prints, per count, the resident memory at the end, its peak, and its
slope over the run after the warm-up (least squares, MB a minute), and with --smaps the
largest mappings by resident size (/proc/PID/smaps) just before the end.

Usage: bench/globe_memory.py [options]

  --program PATH      the program (default build/skyloom)
  --sim PATH          the simulated receiver (default build/qelx-sim)
  --data DIR          the data set, used as it is (default run/, made by data/make_data.py
                      when incomplete, as the run command makes it)
  --aircraft LIST     aircraft counts, comma-separated (default 2,500,10000)
  --minutes M         run time per count (default 3)
  --warmup S          seconds left out of the slope (default 60)
  --interval S        seconds between samples (default 5)
  --rate N            messages a second (default 6 per aircraft, at least 50, at most 5000)
  --trail-timeout S   the program's TrailTimeout (default 3600: an hour of trails)
  --camera LAT,LON,D  camera position and distance from the centre in km
                      (default 51.5,-0.5,6871: 500 km over the traffic)
  --low-spec          start the program with --LowSpec
  --smaps             print the 12 largest mappings by resident size before the end
  --csv FILE          write every sample (aircraft, seconds, resident kB) to FILE
  --screenshot FILE   save the screen (ImageMagick's import) just before the end of each
                      run, as FILE with the aircraft count before its extension
  --wrap COMMAND      run the program under COMMAND (for example "heaptrack -o /tmp/h");
                      the memory is then read from the program's own process

Only loopback is used: the update check points at 127.0.0.1:9, sharing stays off.
Every wait is bounded; the program is killed when it does not close within 20 s.
"""
import argparse
import os
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir))
PYTHON = "/usr/bin/python3"
TITLE = "Velmar Skyloom 3D"
# The data set's files that belong to one run, never linked from the shared folder.
OWN_FILES = {"config.ini", "Qelx.sqb", "Qelx.sqb-journal", "Qelx.sqb-wal", "Qelx.sqb-shm"}


def parse(argv):
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("-h", "--help", action="store_true")
    parser.add_argument("--program", default=os.path.join(ROOT, "build", "skyloom"))
    parser.add_argument("--sim", default=os.path.join(ROOT, "build", "qelx-sim"))
    parser.add_argument("--data", default="")
    parser.add_argument("--aircraft", default="2,500,10000")
    parser.add_argument("--minutes", type=float, default=3.0)
    parser.add_argument("--warmup", type=float, default=60.0)
    parser.add_argument("--interval", type=float, default=5.0)
    parser.add_argument("--rate", type=int, default=0)
    parser.add_argument("--trail-timeout", type=int, default=3600)
    parser.add_argument("--camera", default="51.5,-0.5,6871")
    parser.add_argument("--low-spec", action="store_true")
    parser.add_argument("--smaps", action="store_true")
    parser.add_argument("--csv", default="")
    parser.add_argument("--screenshot", default="")
    parser.add_argument("--wrap", default="")
    return parser.parse_args(argv)


def wait_for(predicate, seconds, step=0.1):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if predicate():
            return True
        time.sleep(step)
    return predicate()


def resident_kb(pid):
    try:
        with open("/proc/%d/status" % pid, encoding="ascii") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def largest_mappings(pid, count=12):
    """(resident kB, name) of the largest mappings, anonymous ones summed by kind."""
    sizes = {}
    name = ""
    try:
        with open("/proc/%d/smaps" % pid, encoding="utf-8", errors="replace") as smaps:
            for line in smaps:
                fields = line.split()
                if fields and "-" in fields[0] and len(fields) >= 5 and not fields[0].endswith(":"):
                    name = fields[5] if len(fields) > 5 else "[anonymous]"
                elif fields and fields[0] == "Rss:":
                    sizes[name] = sizes.get(name, 0) + int(fields[1])
    except OSError:
        return []
    return sorted(((kb, n) for n, kb in sizes.items()), reverse=True)[:count]


def slope_mb_per_minute(samples, warmup):
    """Least-squares slope of the samples after the warm-up, in MB a minute."""
    points = [(t, kb) for t, kb in samples if t >= warmup]
    if len(points) < 3:
        return float("nan")
    n = len(points)
    mean_t = sum(t for t, _ in points) / n
    mean_kb = sum(kb for _, kb in points) / n
    spread = sum((t - mean_t) ** 2 for t, _ in points)
    if spread == 0:
        return float("nan")
    slope = sum((t - mean_t) * (kb - mean_kb) for t, kb in points) / spread
    return slope * 60 / 1024


def start_display():
    """An Xvfb server on a free display; returns (process, display name)."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten",
                               "tcp"], pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline and not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_end)
    if not number.strip():
        server.kill()
        raise RuntimeError("Xvfb did not start")
    return server, ":" + number.decode().strip()


def program_pid(launched, program):
    """The program's own process: the launched one, or its descendant running the program."""
    name = os.path.basename(program)[:15]
    pending, seen = [launched.pid], set()
    while pending:
        pid = pending.pop()
        if pid in seen:
            continue
        seen.add(pid)
        try:
            with open("/proc/%d/comm" % pid, encoding="utf-8") as comm:
                if comm.read().strip() == name:
                    return pid
            with open("/proc/%d/task/%d/children" % (pid, pid), encoding="ascii") as children:
                pending += [int(child) for child in children.read().split()]
        except OSError:
            continue
    return None


def close_program(launched, env):
    closer = os.path.join(ROOT, "tests", "app", "ui", "close_window.py")
    for _ in range(10):
        subprocess.run([PYTHON, closer, TITLE], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=10)
        try:
            launched.wait(timeout=2)
            return True
        except subprocess.TimeoutExpired:
            continue
    launched.send_signal(signal.SIGTERM)
    try:
        launched.wait(timeout=5)
    except subprocess.TimeoutExpired:
        launched.kill()
        launched.wait()
    return False


def prepare_folder(folder, args):
    for entry in os.listdir(args.data):
        if entry not in OWN_FILES and not entry.startswith("."):
            os.symlink(os.path.join(os.path.abspath(args.data), entry), os.path.join(folder, entry))
    latitude, longitude, distance = (float(x) for x in args.camera.split(","))
    lines = ["FirstRun=0", "LastRunVersion=1.1.4", "CameraLatitude=%f" % latitude,
             "CameraLongitude=%f" % longitude, "CameraAltitude=%f" % distance, "CameraPitch=90",
             "TrailTimeout=%d" % args.trail_timeout]
    starting = os.path.join(args.data, "config.ini")
    groups = ""
    if os.path.isfile(starting):
        with open(starting, encoding="utf-8") as ini:
            text = ini.read()
        # Keys before the first group are the root's; ours replace them.
        groups = text[text.find("["):] if "[" in text else ""
    with open(os.path.join(folder, "config.ini"), "w", encoding="utf-8") as ini:
        ini.write("\n".join(lines) + "\n" + groups)


def measure(count, args, display, out):
    rate = args.rate or min(5000, max(50, 6 * count))
    folder = tempfile.mkdtemp(prefix="skyloom-mem-")
    sim_folder = tempfile.mkdtemp(prefix="skyloom-mem-sim-")
    sim = launched = None
    try:
        prepare_folder(folder, args)
        link = os.path.join(sim_folder, "ttyQELX1")
        duration = int(args.minutes * 60 + 120)
        sim = subprocess.Popen([args.sim, "--link", link, "--duration", str(duration), "--aircraft", str(count),
                                "--rate", str(rate), "--log", os.path.join(sim_folder, "sim.log")],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not wait_for(lambda: os.path.exists(link), 10):
            raise RuntimeError("qelx-sim did not publish %s" % link)
        env = dict(os.environ, DISPLAY=display, SKYLOOM_COM_PATTERN=os.path.join(sim_folder, "ttyQELX%d"),
                   SKYLOOM_UPDATE_URL="http://127.0.0.1:9", NO_AT_BRIDGE="1")
        command = shlex.split(args.wrap) + [os.path.abspath(args.program)] + (["--LowSpec"] if args.low_spec else [])
        log_path = os.path.join(os.path.dirname(os.path.abspath(args.program)), "SkyloomLog.txt")
        # The program starts its log afresh; an old one would say its window was up.
        if os.path.exists(log_path):
            os.remove(log_path)
        launched = subprocess.Popen(command, cwd=folder, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def window_up():
            try:
                with open(log_path, encoding="utf-8", errors="replace") as log:
                    return "Frame End" in log.read()
            except OSError:
                return False
        if not wait_for(window_up, 600 if args.wrap else 180, 0.5):
            raise RuntimeError("the program's window did not come up (see %s)" % log_path)
        pid = wait_for(lambda: program_pid(launched, args.program), 10) and program_pid(launched, args.program)
        if not pid:
            raise RuntimeError("the program's process was not found")
        samples = []
        began = time.monotonic()
        end = began + args.minutes * 60
        mappings = []
        while time.monotonic() < end and launched.poll() is None:
            kb = resident_kb(pid)
            if kb is not None:
                samples.append((time.monotonic() - began, kb))
                if args.csv:
                    out.append("%d,%.1f,%d" % (count, samples[-1][0], kb))
            time.sleep(min(args.interval, max(0.0, end - time.monotonic())))
        if args.smaps:
            mappings = largest_mappings(pid)
        if args.screenshot:
            stem, extension = os.path.splitext(args.screenshot)
            subprocess.run(["import", "-window", "root", "%s-%d%s" % (stem, count, extension or ".png")], env=env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
        if launched.poll() is not None:
            raise RuntimeError("the program ended by itself after %.0f s" % (time.monotonic() - began))
        closed = close_program(launched, env)
        return {"count": count, "rate": rate, "samples": samples, "mappings": mappings, "closed": closed}
    finally:
        if launched and launched.poll() is None:
            launched.kill()
            launched.wait()
        if sim and sim.poll() is None:
            sim.terminate()
            try:
                sim.wait(timeout=5)
            except subprocess.TimeoutExpired:
                sim.kill()
                sim.wait()
        shutil.rmtree(folder, ignore_errors=True)
        shutil.rmtree(sim_folder, ignore_errors=True)


def main(argv):
    args = parse(argv[1:])
    if args.help:
        print(__doc__.strip())
        return 0
    for path in (args.program, args.sim):
        if not os.access(path, os.X_OK):
            print("globe_memory: %s is not built" % path, file=sys.stderr)
            return 1
    tool = os.path.join(ROOT, "data", "make_data.py")
    if not args.data:
        # The run command's own data set, made as it makes it.
        args.data = os.path.join(ROOT, "run")
        if subprocess.run([PYTHON, tool, "--check", args.data], stdout=subprocess.DEVNULL).returncode != 0:
            subprocess.run([PYTHON, tool, args.data], check=False)
    elif not os.path.isdir(args.data):
        print("globe_memory: %s is not a folder" % args.data, file=sys.stderr)
        return 1
    server, display = start_display()
    csv = ["aircraft,seconds,resident_kb"] if args.csv else []
    try:
        print("aircraft  rate/s  end MB  peak MB  slope MB/min  samples  closed")
        for count in (int(x) for x in args.aircraft.split(",") if x):
            result = measure(count, args, display, csv)
            samples = result["samples"]
            end_mb = samples[-1][1] / 1024 if samples else float("nan")
            peak_mb = max(kb for _, kb in samples) / 1024 if samples else float("nan")
            print("%8d  %6d  %6.1f  %7.1f  %12.2f  %7d  %s" % (count, result["rate"], end_mb, peak_mb,
                                                             slope_mb_per_minute(samples, args.warmup),
                                                             len(samples), "yes" if result["closed"] else "killed"))
            for kb, name in result["mappings"]:
                print("          %8.1f MB  %s" % (kb / 1024, name))
            sys.stdout.flush()
    finally:
        server.terminate()
        try:
            server.wait(timeout=5)
        except subprocess.TimeoutExpired:
            server.kill()
    if args.csv:
        with open(args.csv, "w", encoding="ascii") as table:
            table.write("\n".join(csv) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
