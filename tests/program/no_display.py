#!/usr/bin/python3
"""The program without a display says so, saves its settings and ends with exit code 1.

Usage: no_display.py <path of skyloom>
"""
import os
import subprocess
import sys
import tempfile


def main():
    program = sys.argv[1]
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    with tempfile.TemporaryDirectory() as work:
        run = subprocess.run([program], cwd=work, env=env, capture_output=True,
                             text=True, timeout=60)
        # The end steps ran on the way out: the settings were saved.
        saved = os.path.exists(os.path.join(work, "config.ini"))
    if run.returncode != 1:
        print(f"exit code {run.returncode}, expected 1; stderr: {run.stderr!r}")
        return 1
    if "cannot open display" not in run.stderr:
        print(f"no 'cannot open display' on stderr: {run.stderr!r}")
        return 1
    if not saved:
        print("no config.ini written on the way out")
        return 1
    print("exit code 1 with:", run.stderr.strip().splitlines()[-1])
    return 0


if __name__ == "__main__":
    sys.exit(main())
