#!/usr/bin/python3
"""The run command's quick second start: the set-up skips itself when its stamp says
it is done, and the build configures only a new build folder (or when asked to).
The tools the scripts call (dpkg-query, apt-get, cmake, ...) are stand-ins that only
write down how they were called.

Usage: start_scripts.py <source folder>
"""
import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

SOURCE = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
# sed and tee stand in for the set-up only, where they would change /etc/locale.gen.
STAND_INS = ["dpkg-query", "apt-get", "sudo", "locale", "locale-gen", "cmake", "npm"]
SETUP_STAND_INS = ["sed", "tee"]


class StartScripts(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.bin = os.path.join(self.folder.name, "bin")
        self.calls = os.path.join(self.folder.name, "calls")
        os.mkdir(self.bin)
        for name in STAND_INS:
            self.stand_in(name)

    def stand_in(self, name):
        path = os.path.join(self.bin, name)
        with open(path, "w", encoding="utf-8") as script:
            script.write("#!/bin/sh\necho \"%s $(echo \"$*\" | tr '\\n' ' ')\" >>\"%s\"\n" % (name, self.calls))
            if name == "locale":  # the tests' locale is there: nothing to make
                script.write('echo de_DE.utf8\n')
        os.chmod(path, 0o755)
        self.env = dict(os.environ, PATH=self.bin + ":/usr/bin:/bin",
                        SKYLOOM_DATA_CACHE=os.path.join(self.folder.name, "cache"))

    def tearDown(self):
        self.folder.cleanup()

    def run_script(self, *args, env=None):
        return subprocess.run([os.path.join(SOURCE, "scripts", args[0])] + list(args[1:]), env=env or self.env,
                              capture_output=True, text=True, timeout=60)

    def called(self):
        if not os.path.exists(self.calls):
            return []
        with open(self.calls, encoding="utf-8") as calls:
            return [line.rstrip() for line in calls.read().splitlines()]

    def stamp_key(self):
        digest = subprocess.run("cat scripts/setup.sh data/datatool/sources.py | sha256sum", shell=True, cwd=SOURCE,
                                capture_output=True, text=True, check=True)
        return digest.stdout.split()[0]

    def test_a_set_up_whose_stamp_matches_does_nothing_when_asked_only_if_needed(self):
        for name in SETUP_STAND_INS:
            self.stand_in(name)
        os.mkdir(self.env["SKYLOOM_DATA_CACHE"])
        with open(os.path.join(self.env["SKYLOOM_DATA_CACHE"], "setup.stamp"), "w", encoding="utf-8") as stamp:
            stamp.write(self.stamp_key() + "\n")
        result = self.run_script("setup.sh", "--if-needed")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(self.called(), [])

    def test_a_stamp_of_other_package_lists_does_not_count(self):
        for name in SETUP_STAND_INS:
            self.stand_in(name)
        cache = self.env["SKYLOOM_DATA_CACHE"]
        os.mkdir(cache)
        with open(os.path.join(cache, "setup.stamp"), "w", encoding="utf-8") as stamp:
            stamp.write("0" * 64 + "\n")
        # The package database is asked once, for every package; the stand-in answers
        # nothing, so the set-up goes on to install (only noted) and to fetch the npm
        # packages, which the stand-in npm does not bring: no new stamp.
        result = self.run_script("setup.sh", "--if-needed")
        self.assertEqual(result.returncode, 0, result.stderr)
        calls = self.called()
        asked = [call for call in calls if call.startswith("dpkg-query")]
        self.assertEqual(len(asked), 1, calls)
        self.assertIn("libwxgtk3.2-dev", asked[0])
        self.assertIn("marble-qt-data", asked[0])
        self.assertTrue(any("install" in call and "libwxgtk3.2-dev" in call for call in calls), calls)
        self.assertTrue(any(call.startswith("npm pack") for call in calls), calls)
        with open(os.path.join(cache, "setup.stamp"), encoding="utf-8") as stamp:
            self.assertEqual(stamp.read(), "0" * 64 + "\n")

    def build_folder(self, name, build_type="RelWithDebInfo", configured=True):
        build = os.path.join(self.folder.name, name)
        os.makedirs(build)
        with open(os.path.join(build, "CMakeCache.txt"), "w", encoding="utf-8") as cache:
            cache.write("CMAKE_BUILD_TYPE:STRING=%s\n" % build_type)
        if configured:
            open(os.path.join(build, "build.ninja"), "w", encoding="utf-8").close()
        return build

    def test_the_build_configures_only_a_new_folder_a_new_build_type_or_given_options(self):
        cases = [
            ("configured", dict(), [], False),
            ("new folder", dict(configured=False), [], True),
            ("other build type", dict(build_type="Debug"), [], True),
            ("options given", dict(), ["-DSKYLOOM_SANITIZE=ON"], True),
        ]
        for name, folder, options, configures in cases:
            with self.subTest(name):
                if os.path.exists(self.calls):
                    os.remove(self.calls)
                build = self.build_folder(name.replace(" ", "-"), **folder)
                env = dict(self.env, BUILD_DIR=build, JOBS="2", TARGETS="skyloom qelx-sim")
                result = self.run_script("build.sh", *options, env=env)
                self.assertEqual(result.returncode, 0, result.stderr)
                calls = self.called()
                self.assertEqual(calls[-1], "cmake --build %s -j 2 --target skyloom --target qelx-sim" % build)
                configure = [call for call in calls if call.startswith("cmake -S")]
                self.assertEqual(len(configure), 1 if configures else 0, calls)


# Stand-ins for the start command: the program notes its signal and whether the
# simulator still runs then; the simulator makes its link and runs until stopped.
# Both end by themselves after 30 and 60 s.
PROGRAM_STAND_IN = """#!/bin/sh
out="$STAND_IN_OUT"
on_signal() {
  if kill -0 "$(cat "$out/sim.pid")" 2>/dev/null; then state=running; else state=gone; fi
  echo "$1 simulator-$state" >>"$out/events"
  exit 0
}
trap 'on_signal TERM' TERM
trap 'on_signal INT' INT
# Started once it takes its signals: the test signals as soon as this file is there.
echo $$ >"$out/program.pid"
[ -n "$STAND_IN_QUICK" ] && exit 0
i=0
while [ $i -lt 300 ]; do sleep 0.1; i=$((i + 1)); done
echo "no signal" >>"$out/events"
"""
SIMULATOR_STAND_IN = """#!/bin/sh
out="$STAND_IN_OUT"
echo "$*" >"$out/sim.args"
while [ $# -gt 0 ]; do [ "$1" = "--link" ] && link="$2"; shift; done
echo $$ >"$out/sim.pid"
echo "$link" >"$out/sim.link"
: >"$link"
i=0
while [ $i -lt 600 ]; do sleep 0.1; i=$((i + 1)); done
"""


def alive(pid):
    """Whether the process runs (a zombie, ended but not yet reaped, does not)."""
    try:
        with open("/proc/%d/stat" % pid, encoding="utf-8") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except (FileNotFoundError, ProcessLookupError, IndexError):
        return False


def wait_until(condition, seconds):
    end = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > end:
            return False
        time.sleep(0.05)
    return True


class StartFixture(unittest.TestCase):
    """The start command in a folder of its own, with stand-ins for the data tool, the
    program and the simulated receiver."""

    def setUp(self):
        if glob.glob("/dev/ttyACM*"):
            self.skipTest("a receiver is plugged in: the start command starts no simulator")
        self.folder = tempfile.TemporaryDirectory()
        root = self.folder.name
        for sub in ("scripts", "data", "build", "out"):
            os.mkdir(os.path.join(root, sub))
        shutil.copy(os.path.join(SOURCE, "scripts", "start.sh"), os.path.join(root, "scripts", "start.sh"))
        for path, text in (("data/make_data.py", "import sys\nsys.exit(0)\n"),
                           ("build/skyloom", PROGRAM_STAND_IN), ("build/qelx-sim", SIMULATOR_STAND_IN)):
            with open(os.path.join(root, path), "w", encoding="utf-8") as stand_in:
                stand_in.write(text)
            os.chmod(os.path.join(root, path), 0o755)
        self.out = os.path.join(root, "out")
        self.env = {key: value for key, value in os.environ.items() if key != "SKYLOOM_COM_PATTERN"}
        self.env.update(STAND_IN_OUT=self.out, BUILD_DIR="build")

    def tearDown(self):
        self.folder.cleanup()

    def read(self, name):
        try:
            with open(os.path.join(self.out, name), encoding="utf-8") as text:
                return text.read().strip()
        except FileNotFoundError:
            return ""


class StartSignals(StartFixture):
    """A signal to the start command's own process (a logout, Ctrl-C, a kill of the
    script) reaches the program at once, and the simulator stops after the program."""

    def test_a_signal_to_the_script_ends_the_program_then_the_simulator(self):
        for sig in (signal.SIGTERM, signal.SIGINT):
            with self.subTest(sig.name):
                for name in ("program.pid", "sim.pid", "sim.link", "events"):
                    if os.path.exists(os.path.join(self.out, name)):
                        os.remove(os.path.join(self.out, name))
                script = subprocess.Popen([os.path.join(self.folder.name, "scripts", "start.sh")], env=self.env,
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                          start_new_session=True)
                try:
                    self.assertTrue(wait_until(lambda: self.read("program.pid"), 20), "the program never started")
                    simulator = int(self.read("sim.pid"))
                    link = self.read("sim.link")
                    os.kill(script.pid, sig)  # the script's own process only
                    # The stand-in program ends at once on its signal; a script that
                    # kept the signal until the program ended would take 30 s.
                    self.assertEqual(script.wait(timeout=10), 0)
                finally:
                    if script.poll() is None:
                        os.killpg(script.pid, signal.SIGKILL)
                        script.wait()
                self.assertEqual(self.read("events"), "%s simulator-running" % sig.name[3:])
                self.assertTrue(wait_until(lambda: not alive(simulator), 10), "the simulator still runs")
                self.assertTrue(wait_until(lambda: not os.path.exists(os.path.dirname(link)), 10),
                                "the simulator's folder is left behind")


class SimulatedTraffic(StartFixture):
    """The simulated receiver's rate grows with its aircraft, about 6 messages a second
    each, within 50 and 5,000 in all, unless SKYLOOM_SIM_RATE names it."""

    def start(self, **settings):
        for name in ("program.pid", "sim.pid", "sim.args"):
            if os.path.exists(os.path.join(self.out, name)):
                os.remove(os.path.join(self.out, name))
        env = {key: value for key, value in self.env.items() if not key.startswith("SKYLOOM_SIM_")}
        env.update(settings, STAND_IN_QUICK="1")
        # Into a file, not a pipe: the watcher that outlives the script holds its
        # output open until it sees the program (reaped by this wait) gone.
        with open(os.path.join(self.out, "said"), "w+", encoding="utf-8") as said:
            returncode = subprocess.run([os.path.join(self.folder.name, "scripts", "start.sh")], env=env,
                                        stdout=said, stderr=subprocess.STDOUT, timeout=30).returncode
            said.seek(0)
            output = said.read()
        self.assertEqual(returncode, 0, output)
        simulator = int(self.read("sim.pid"))
        self.assertTrue(wait_until(lambda: not alive(simulator), 10), "the simulator still runs")
        arguments = self.read("sim.args").split()
        return arguments[arguments.index("--aircraft") + 1], arguments[arguments.index("--rate") + 1], output

    def test_the_rate_follows_the_aircraft_or_the_named_rate(self):
        cases = [
            ("default", {}, "30", "180"),
            ("a busy sky", {"SKYLOOM_SIM_AIRCRAFT": "500"}, "500", "3000"),
            ("a few aircraft", {"SKYLOOM_SIM_AIRCRAFT": "5"}, "5", "50"),
            ("leading zeros", {"SKYLOOM_SIM_AIRCRAFT": "0100"}, "0100", "600"),
            ("capped", {"SKYLOOM_SIM_AIRCRAFT": "10000"}, "10000", "5000"),
            ("named rate", {"SKYLOOM_SIM_AIRCRAFT": "500", "SKYLOOM_SIM_RATE": "300"}, "500", "300"),
            ("not a number", {"SKYLOOM_SIM_AIRCRAFT": "many"}, "many", "50"),
        ]
        for name, settings, aircraft, rate in cases:
            with self.subTest(name):
                started = self.start(**settings)
                self.assertEqual(started[:2], (aircraft, rate))
                self.assertIn("start: %s simulated aircraft, %s messages a second" % (aircraft, rate), started[2])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
