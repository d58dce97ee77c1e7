"""config.ini for a new user: the coastlines and the large airports that the data set holds, picked.

The program shows no outlines and no airports while config.ini names none, so a
new user's first start would show a bare globe. This piece writes a config.ini
that picks them, in the groups the program reads ("/Airports/<n>/Filename",
"/Outlines/<n>/Filename", "Colour", "Thickness"), and nothing else: every other
setting keeps its default and the first start still asks for the home position.
A config.ini that exists is the user's own and is never touched.
"""
import os

from datatool.airports import AIRPORT_FILES
from datatool.outlines import OUTLINE_FILES
from datatool.piece import Piece

FILE = "config.ini"
AIRPORTS = ["LargeAirports.airports"]
# (file, colour, thickness)
OUTLINES = [("Coastlines-50m.out", "#F0E68C", 1)]


def config_text():
    lines = []
    for n, name in enumerate(AIRPORTS):
        lines += ["[Airports/%d]" % n, "Filename=%s" % name]
    for n, (name, colour, thickness) in enumerate(OUTLINES):
        lines += ["[Outlines/%d]" % n, "Filename=%s" % name, "Colour=%s" % colour, "Thickness=%d" % thickness]
    return "\n".join(lines) + "\n"


class StartingConfig(Piece):
    name = "config"
    summary = "starting config.ini (coastlines and airports picked)"
    keeps_existing = True

    def files(self):
        return [FILE]

    def make(self, context):
        assert all(name in AIRPORT_FILES for name in AIRPORTS)
        assert all(name in OUTLINE_FILES for name, _, _ in OUTLINES)
        path = context.path(FILE)
        if os.path.exists(path):
            return "kept the existing %s" % FILE
        partial = path + ".part"
        with open(partial, "w", encoding="utf-8", newline="\n") as out:
            out.write(config_text())
        os.replace(partial, path)
        return "%s picks %s and %s" % (FILE, ", ".join(AIRPORTS), ", ".join(name for name, _, _ in OUTLINES))
