"""DataSQL.sqb: the stored aircraft data that the program attaches read-only.

No public list of registrations by address can be used here, so the table is made
empty, with the columns in the order the program reads them by position:
1 address as six upper-case hex digits, 2 registration, 3 manufacturer, 4 ICAO type
code, 5 type. A file that exists is left alone: it may hold the user's own data.
"""
import os
import sqlite3

from datatool.piece import Piece

FILE = "DataSQL.sqb"
SCHEMA = """
CREATE TABLE AircraftData (
    AircraftDataID INTEGER PRIMARY KEY,
    Hex TEXT NOT NULL,
    Registration TEXT NOT NULL DEFAULT '',
    Manufacturer TEXT NOT NULL DEFAULT '',
    ICAOTypeCode TEXT NOT NULL DEFAULT '',
    Type TEXT NOT NULL DEFAULT ''
);
CREATE INDEX AircraftDataHex ON AircraftData (Hex);
"""


class StoredData(Piece):
    name = "storeddata"
    summary = "stored aircraft data (empty)"
    keeps_existing = True

    def files(self):
        return [FILE]

    def make(self, context):
        path = context.path(FILE)
        if os.path.exists(path):
            return "kept the existing %s" % FILE
        partial = path + ".part"
        if os.path.exists(partial):
            os.remove(partial)
        connection = sqlite3.connect(partial)
        try:
            connection.executescript(SCHEMA)
            connection.commit()
        finally:
            connection.close()
        os.replace(partial, path)
        return "an empty AircraftData table"
