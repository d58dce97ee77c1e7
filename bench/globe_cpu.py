#!/usr/bin/python3
"""globe_cpu.py: processor time and frames per second of the real program with the globe shown, at rest and with moving traffic.

Starts the built program (build/skyloom) on its own X server (Xvfb, 1280 x 1024 x 24,
so Mesa's software renderer draws the globe) in a temporary working folder made
from run/ (scripts/start.sh or data/make_data.py makes it), with the simulated
receiver qelx-sim on a pseudo-terminal, the camera over the simulated traffic
(51.5 N, 0.5 W) at receiver range and no first-run question. For each aircraft count
it waits for the start-up, then reads over a measuring window:

  cpu   the program's processor time over all its threads (/proc/PID/stat, user
        and system), as a share of one core
  fps   the frames it showed per second: its glXSwapBuffers calls, counted by
        bench/swap_counter.c, which this script builds and preloads

and prints one line per count, with the processor time per message (cpu over the
rate). With --globe-hidden the globe's pane is closed (as its toggle in the menu
closes it): a first short run of the program saves its window layout, and the
measured run starts from that layout with the globe's pane hidden, so that the two
runs tell what the globe costs per message. The program binds the feed port 30003: run it in a
network namespace of its own when other programs may hold the port.

With --lines opengl or --lines processor the program draws the globe's aircraft
lines that way (SKYLOOM_GLOBE_LINES); by default its renderer decides, and Mesa's
software renderer gets the processor's picture.

  /work/bin/ns-run NS /usr/bin/python3 bench/globe_cpu.py --aircraft 0,500
  bench/globe_cpu.py --build /tmp/before --aircraft 500 --rate 1000 --seconds 30
  bench/globe_cpu.py --aircraft 500 --rate 3000 --globe-hidden
  bench/globe_cpu.py --aircraft 500,10000 --rate 3000 --lines opengl

The goals of the globe drawing only when something changed: at most 5 % of a core
with nothing changing (0 aircraft), at most 40 % with 500 moving aircraft. The goal
of the whole program stands on its processor time per message with the globe shown,
at 500 aircraft and 3,000 messages a second (--aircraft 500 --rate 3000): at most 5
times a dedicated decoder's (readsb's).
"""
import argparse
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def find_program(build, name):
    for candidate in (os.path.join(build, name), os.path.join(build, "src", name),
                      os.path.join(build, "tools", "qelx-sim", name)):
        if os.access(candidate, os.X_OK):
            return candidate
    sys.exit(f"{os.path.basename(sys.argv[0])}: {name} is not built in {build}")


def build_swap_counter(folder):
    library = os.path.join(folder, "libswapcounter.so")
    source = os.path.join(ROOT, "bench", "swap_counter.c")
    subprocess.run(["cc", "-shared", "-fPIC", "-O2", "-o", library, source, "-ldl"], check=True)
    return library


def make_working_folder(folder, run_dir):
    for entry in os.listdir(run_dir):
        if entry == "config.ini" or entry.startswith("Qelx.sqb"):
            continue
        os.symlink(os.path.join(run_dir, entry), os.path.join(folder, entry))
    made = ""
    made_path = os.path.join(run_dir, "config.ini")
    if os.path.exists(made_path):
        with open(made_path, encoding="utf-8") as f:
            made = f.read()
    # Root keys first: the made file holds only sections.
    root = ("FirstRun=0\nLastRunVersion=1.1.4\nCameraLatitude=51.500000\nCameraLongitude=-0.500000\n"
            "CameraAltitude=6971.000000\nCameraHeading=0.000000\nCameraPitch=90.000000\n")
    with open(os.path.join(folder, "config.ini"), "w", encoding="utf-8") as f:
        f.write(root + made)


# The window layout's pane of the globe, and the state bit that hides a pane.
GLOBE_PANE = "RadarPane"
PANE_HIDDEN = 1 << 1


def hide_globe_pane(layout):
    """The layout text with the globe's pane hidden."""
    panes = layout.split("|")
    for i, pane in enumerate(panes):
        fields = pane.split(";")
        if f"name={GLOBE_PANE}" not in fields:
            continue
        for j, field in enumerate(fields):
            if field.startswith("state="):
                fields[j] = f"state={int(field[6:]) | PANE_HIDDEN}"
        panes[i] = ";".join(fields)
        return "|".join(panes)
    sys.exit("globe_cpu: the saved layout has no globe pane")


def save_layout_with_hidden_globe(folder, skyloom, port_pattern):
    """Runs the program once in the folder until it has shown its window, closes it
    (SIGTERM closes as the close box does, saving the layout) and writes its layout
    back into config.ini with the globe's pane hidden."""
    config = os.path.join(folder, "config.ini")
    env = dict(os.environ)
    env.pop("DISPLAY", None)
    # The simulated receiver: without one the program asks for a port, and a window
    # with a question open does not close on SIGTERM.
    env["SKYLOOM_COM_PATTERN"] = port_pattern
    pid_file = os.path.join(folder, "layout-pid")
    # The program starts its log beside itself afresh; an earlier run's must not answer.
    log = os.path.join(os.path.dirname(os.path.realpath(skyloom)), "SkyloomLog.txt")
    if os.path.exists(log):
        os.remove(log)
    program = subprocess.Popen(["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", "sh", "-c",
                                f'echo $$ > "{pid_file}"; exec "{skyloom}"'],
                               cwd=folder, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               start_new_session=True)
    try:
        if not wait_for(lambda: os.path.exists(pid_file) and os.path.getsize(pid_file) > 0, 20):
            sys.exit("globe_cpu: the program did not start")
        with open(pid_file, encoding="ascii") as f:
            pid = int(f.read().strip())
        # A signal before the window is up ends the start without a layout to save: wait
        # for the log beside the program to say the window is built, however slow the start.
        def window_built():
            try:
                with open(log, encoding="latin-1") as f:
                    return "Frame End" in f.read()
            except OSError:
                return False

        if not wait_for(window_built, 60):
            sys.exit("globe_cpu: the program's window was not built within a minute")
        time.sleep(3)
        os.kill(pid, signal.SIGTERM)
        program.wait(30)
    finally:
        if program.poll() is None:
            os.killpg(program.pid, signal.SIGKILL)
            program.wait()
    os.remove(pid_file)
    with open(config, encoding="utf-8") as f:
        lines = f.read().split("\n")
    found = False
    for i, line in enumerate(lines):
        if line.startswith("Perspective="):
            lines[i] = "Perspective=" + hide_globe_pane(line[len("Perspective="):])
            found = True
    if not found:
        sys.exit("globe_cpu: the program saved no window layout")
    with open(config, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    for entry in os.listdir(folder):
        if entry.startswith("Qelx.sqb"):
            os.remove(os.path.join(folder, entry))


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat", encoding="ascii") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    # Fields 14 and 15 of the whole line (utime, stime): 12 and 13 after the name.
    return int(fields[11]) + int(fields[12])


def frames(counter_file):
    try:
        with open(counter_file, "rb") as f:
            data = f.read(8)
        return struct.unpack("=Q", data)[0] if len(data) == 8 else 0
    except OSError:
        return 0


def wait_for(condition, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.1)
    return condition()


def measure(args, aircraft, skyloom, simulator, swap_counter):
    folder = tempfile.mkdtemp(prefix="skyloom-globe-cpu.")
    sim = program = pid = None
    try:
        work = os.path.join(folder, "work")
        os.mkdir(work)
        make_working_folder(work, args.run_dir)
        link = os.path.join(folder, "ttyQELX1")
        rate = args.rate if args.rate else max(50, 2 * aircraft)
        total = args.warm_up + args.seconds + 60
        sim = subprocess.Popen([simulator, "--link", link, "--duration", str(int(total)), "--aircraft",
                                str(aircraft), "--rate", str(rate), "--log", os.path.join(folder, "qelx-sim.log")],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not wait_for(lambda: os.path.exists(link), 10):
            sys.exit("globe_cpu: the simulated receiver did not come up")
        if args.globe_hidden:
            save_layout_with_hidden_globe(work, skyloom, os.path.join(folder, "ttyQELX%d"))
        counter = os.path.join(folder, "frames")
        pid_file = os.path.join(folder, "pid")
        env = dict(os.environ)
        env.pop("DISPLAY", None)
        env["SKYLOOM_COM_PATTERN"] = os.path.join(folder, "ttyQELX%d")
        env["SWAP_COUNTER_FILE"] = counter
        if args.lines:
            env["SKYLOOM_GLOBE_LINES"] = args.lines
        command = f'echo $$ > "{pid_file}"; exec env LD_PRELOAD="{swap_counter}" "{skyloom}"'
        if args.low_spec:
            command += " LowSpec"
        program = subprocess.Popen(["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", "sh", "-c", command],
                                   cwd=work, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   start_new_session=True)
        if not wait_for(lambda: os.path.exists(pid_file) and os.path.getsize(pid_file) > 0, 20):
            sys.exit("globe_cpu: the program did not start")
        with open(pid_file, encoding="ascii") as f:
            pid = int(f.read().strip())
        time.sleep(args.warm_up)
        if program.poll() is not None:
            sys.exit("globe_cpu: the program ended during its start-up")
        ticks0, frames0, t0 = cpu_ticks(pid), frames(counter), time.monotonic()
        time.sleep(args.seconds)
        ticks1, frames1, t1 = cpu_ticks(pid), frames(counter), time.monotonic()
        elapsed = t1 - t0
        if not args.globe_hidden and aircraft > 0 and frames1 == 0:
            # A program that found no receiver waits in its question for a port,
            # before its window exists: no figure of the globe to give.
            sys.exit("globe_cpu: the program showed no frame (did it find the simulated receiver?)")
        cpu = (ticks1 - ticks0) / CLOCK_TICKS / elapsed * 100.0
        fps = (frames1 - frames0) / elapsed
        per_message = (ticks1 - ticks0) / CLOCK_TICKS / (rate * elapsed) * 1e6
        lines = f"  lines {args.lines}" if args.lines else ""
        print(f"aircraft {aircraft:5d}  rate {rate:5d}/s  globe {'hidden' if args.globe_hidden else 'shown'}{lines}  "
              f"cpu {cpu:6.1f} % of a core  {per_message:7.1f} us/message  fps {fps:6.2f}  "
              f"frames {frames1 - frames0} in {elapsed:.1f} s", flush=True)
    finally:
        # The program first, while its X server still runs, so it closes as a user's
        # Ctrl-C closes it and lets its port and lock go before the next run's start.
        if pid is not None and program.poll() is None:
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            wait_for(lambda: not os.path.exists(f"/proc/{pid}"), 15)
        if program is not None and program.poll() is None:
            os.killpg(program.pid, signal.SIGTERM)
            try:
                program.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(program.pid, signal.SIGKILL)
                program.wait()
        if sim is not None and sim.poll() is None:
            sim.terminate()
            sim.wait()
        shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"), help="folder of the built programs")
    parser.add_argument("--run-dir", default=os.path.join(ROOT, "run"), help="the data set (made by make_data.py)")
    parser.add_argument("--aircraft", default="0,500", help="aircraft counts, comma-separated")
    parser.add_argument("--rate", type=int, default=0, help="messages per second (default two per aircraft, at least 50)")
    parser.add_argument("--warm-up", type=float, default=25.0, help="seconds before measuring")
    parser.add_argument("--seconds", type=float, default=30.0, help="seconds measured")
    parser.add_argument("--low-spec", action="store_true", help="start the program with LowSpec")
    parser.add_argument("--globe-hidden", action="store_true", help="measure with the globe's pane closed")
    parser.add_argument("--lines", choices=("opengl", "processor"),
                        help="how the globe draws its aircraft's lines (default: as the renderer decides)")
    args = parser.parse_args()
    if not os.path.isdir(os.path.join(args.run_dir, "textures")):
        sys.exit(f"globe_cpu: no data set in {args.run_dir}; run data/make_data.py {args.run_dir}")
    skyloom = find_program(args.build, "skyloom")
    simulator = find_program(args.build, "qelx-sim")
    with tempfile.TemporaryDirectory(prefix="skyloom-swap-counter.") as tools:
        swap_counter = build_swap_counter(tools)
        for aircraft in (int(n) for n in args.aircraft.split(",") if n.strip()):
            measure(args, aircraft, skyloom, simulator, swap_counter)


if __name__ == "__main__":
    main()
