"""One piece of the data set: the files it makes, how it makes them, and its completion stamp.

A piece is complete when its stamp names the piece's current version and
every file it lists exists. The stamp is written last, so a run that stops half way
leaves the piece incomplete and the next run makes it again.
"""
import os

STAMP_FOLDER = ".make_data"


class Piece:
    """Subclasses set name, version, summary and implement files() and make()."""

    name = ""
    version = 1
    summary = ""
    # A piece whose file may hold the user's own data is never made over an existing file.
    keeps_existing = False

    def files(self):
        """Paths relative to the target folder that the piece makes."""
        raise NotImplementedError

    def make(self, context):
        """Makes the files into context.target; returns a short text of what it made."""
        raise NotImplementedError

    # -- stamps -------------------------------------------------------------

    def signature(self):
        """What the stamp records: the piece and its version."""
        return "%s %d\n" % (self.name, self.version)

    def stamp_path(self, target):
        return os.path.join(target, STAMP_FOLDER, self.name)

    def missing(self, target):
        """The first reason the piece is incomplete in target, or None when it is complete."""
        if self.keeps_existing:
            for name in self.files():
                if not os.path.isfile(os.path.join(target, name)):
                    return name
            return None
        try:
            with open(self.stamp_path(target), encoding="utf-8") as stamp:
                if stamp.read() != self.signature():
                    return "%s (made by an older version of the tool)" % self.name
        except OSError:
            return "%s (not made yet)" % self.name
        for name in self.files():
            if not os.path.isfile(os.path.join(target, name)):
                return name
        return None

    def write_stamp(self, target):
        path = self.stamp_path(target)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as stamp:
            stamp.write(self.signature())


class Context:
    """What a piece needs while it makes its files."""

    def __init__(self, target):
        self.target = target

    def path(self, name):
        """The absolute path of a file of the data set, with its folder made."""
        path = os.path.join(self.target, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        return path
