#!/usr/bin/python3
"""Fails when an #include under src/ crosses the layers the wrong way.

The layers follow the road a receiver line travels, from the bottom: log; db
and config; grid and receiver; model; net; session; globe, browser and
settings; app. A file may include its own folder and folders
of a lower layer, never one beside or above it. Code without a window
(src/<x>/*) never includes window code (src/<y>/ui/*).

Usage: check_layers.py <src folder>     check a tree
       check_layers.py --self-test      show that a wrong include is caught
"""
import os
import re
import sys
import tempfile

LAYER = {
    "log": 0,
    "db": 1, "config": 1,
    "grid": 2, "receiver": 2,
    "model": 3,
    "net": 4,
    "session": 5,
    "globe": 6, "browser": 6, "settings": 6,
    "app": 7,
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def violations(src):
    found = []
    for folder in sorted(os.listdir(src)):
        top = os.path.join(src, folder)
        if not os.path.isdir(top):
            continue
        if folder not in LAYER:
            found.append(f"{folder}/: a folder that has no layer; add it to LAYER")
            continue
        for dirpath, _, files in os.walk(top):
            in_ui = os.path.relpath(dirpath, top).split(os.sep)[0] == "ui"
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
                rel = os.path.relpath(path, src)
                for target in INCLUDE.findall(text):
                    parts = target.split("/")
                    if len(parts) < 2 or parts[0] not in LAYER:
                        continue
                    other = parts[0]
                    if other != folder and LAYER[other] >= LAYER[folder]:
                        found.append(f"{rel}: includes {target}, a layer "
                                     f"{'beside' if LAYER[other] == LAYER[folder] else 'above'} {folder}")
                    if not in_ui and len(parts) > 2 and parts[1] == "ui":
                        found.append(f"{rel}: code without a window includes window code {target}")
    return found


def self_test():
    cases = [
        ("model/A.h", '#include "log/ProgramLog.h"\n', True),
        ("model/ui/B.cpp", '#include "model/A.h"\n', True),
        ("app/C.cpp", '#include "session/zrDatabase.h"\n', True),
        ("config/D.cpp", '#include "app/Frame.h"\n', False),
        ("model/E.cpp", '#include "receiver/ReceiverMessage.h"\n', True),
        ("receiver/E2.cpp", '#include "model/ModeACRow.h"\n', False),
        ("receiver/E3.cpp", '#include "grid/GridRowSource.h"\n', False),
        ("net/E4.cpp", '#include "session/zrDatabase.h"\n', False),
        ("session/E5.cpp", '#include "net/zrDatabaseServer.h"\n', True),
        ("globe/E6.cpp", '#include "session/zrDatabase.h"\n', True),
        ("db/F.cpp", '#include "config/GlobalConfig.h"\n', False),
        ("globe/G.cpp", '#include "browser/X.h"\n', False),
        ("net/H.cpp", '#include "model/ui/AlertDialog.h"\n', False),
        ("net/ui/I.cpp", '#include "model/ui/AlertDialog.h"\n', True),
        ("receiver/J.cpp", '#include <app/ProgramLog.h>\n#include "CorePch.h"\n', True),
        ("grid/K.h", '#include "config/ConfigColour.h"\n', True),
        ("grid/L.cpp", '#include "model/AircraftRecord.h"\n', False),
        ("grid/ui/M.cpp", '#include "app/ui/Frame.h"\n', False),
        ("browser/ui/N.cpp", '#include "grid/ui/PullGridTable.h"\n', True),
        ("browser/O.cpp", '#include "grid/ui/PullGridTable.h"\n', False),
    ]
    bad = 0
    for rel, text, allowed in cases:
        with tempfile.TemporaryDirectory() as src:
            path = os.path.join(src, rel)
            os.makedirs(os.path.dirname(path))
            with open(path, "w") as f:
                f.write(text)
            got = not violations(src)
            if got != allowed:
                print(f"self-test: {rel} with {text.strip()!r}: expected "
                      f"{'allowed' if allowed else 'refused'}, got {'allowed' if got else 'refused'}")
                bad += 1
    print(f"self-test: {len(cases) - bad} of {len(cases)} cases as expected")
    return 1 if bad else 0


def main():
    if len(sys.argv) == 2 and sys.argv[1] == "--self-test":
        return self_test()
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    found = violations(sys.argv[1])
    for line in found:
        print(line)
    print(f"layers: {len(found)} include(s) cross the layers the wrong way")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
