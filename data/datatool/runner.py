"""Runs the pieces: checks which are complete, makes the others, and says what it made."""
import time

from datatool.airlines import Airlines
from datatool.airports import Airports
from datatool.countries import Countries
from datatool.documents import Documents
from datatool.globe_sky import Compass, LabelFont, Stars
from datatool.globe_surface import BlankTiles, EarthTiles
from datatool.grid_pictures import SortArrows, StatusPictures
from datatool.outlines import Outlines
from datatool.piece import Context
from datatool.sources import SourceError
from datatool.starting_config import StartingConfig
from datatool.stored_data import StoredData
from datatool.window_pictures import WindowPictures

PIECES = [
    WindowPictures(), StatusPictures(), SortArrows(),
    Countries(), Airlines(), StoredData(),
    EarthTiles(), BlankTiles(), Stars(), Compass(), LabelFont(),
    Outlines(), Airports(), Documents(), StartingConfig(),
]


def piece_names():
    return [piece.name for piece in PIECES]


def select(names):
    """The pieces named (all when names is empty); unknown names raise ValueError."""
    if not names:
        return list(PIECES)
    known = {piece.name: piece for piece in PIECES}
    unknown = [name for name in names if name not in known]
    if unknown:
        raise ValueError("unknown piece %s (pieces: %s)" % (", ".join(unknown), ", ".join(piece_names())))
    return [known[name] for name in names]


def check(target, pieces, out):
    """Prints each incomplete piece; returns the number of them."""
    incomplete = 0
    for piece in pieces:
        reason = piece.missing(target)
        if reason:
            out("make_data: missing %s: %s" % (piece.summary, reason))
            incomplete += 1
    return incomplete


def make(target, pieces, out, force=False):
    """Makes every incomplete piece (every piece with force); returns the number that failed."""
    started = time.monotonic()
    failed = made = 0
    for piece in pieces:
        if not force and piece.missing(target) is None:
            continue
        began = time.monotonic()
        try:
            what = piece.make(Context(target))
        except SourceError as error:
            out("make_data: cannot make the %s: %s" % (piece.summary, error))
            failed += 1
            continue
        piece.write_stamp(target)
        made += 1
        out("make_data: %s: %s (%.1f s)" % (piece.summary, what, time.monotonic() - began))
    if made == 0 and failed == 0:
        out("make_data: all %d pieces already in %s" % (len(pieces), target))
    else:
        out("make_data: made %d of %d pieces in %s in %.1f s" % (made, len(pieces), target,
                                                                time.monotonic() - started))
    return failed
