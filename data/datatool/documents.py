"""ReleaseNotes.txt, which the Help menu opens, copied from data/ReleaseNotes.txt.

The manual (manual/Manual.pdf) is not part of the data set: the program tells the user
when it is missing.
"""
import hashlib
import os
import shutil

from datatool.piece import Piece

NOTES = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "ReleaseNotes.txt")


class Documents(Piece):
    name = "documents"
    summary = "release notes"

    def signature(self):
        # New notes are copied again: the stamp names the text it was made from.
        with open(NOTES, "rb") as notes:
            digest = hashlib.sha256(notes.read()).hexdigest()[:16]
        return "%s %d %s\n" % (self.name, self.version, digest)

    def files(self):
        return ["ReleaseNotes.txt"]

    def make(self, context):
        shutil.copyfile(NOTES, context.path("ReleaseNotes.txt"))
        return "ReleaseNotes.txt"
