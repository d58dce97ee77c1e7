"""hex/Countries.csv from the table of address blocks by State, with the flag of each State.

The loader reads every line as a block (no heading, no comments), four comma fields:
first address, last address, country name, flag picture file relative to hex/.
Flags are the 16 x 11 pictures of the Debian package famfamfam-flag-png, laid on
white and saved as 24-bit BMP files named after the ISO code ("ie.bmp").
"""
from datatool import sources
from datatool.drawing import save_bmp
from datatool.piece import Piece

FACTS = "icao-address-blocks.csv"
FLAG_PACKAGE = "famfamfam-flag-png"
FLAG_FOLDER = "/usr/share/flags/countries/16x11"


def blocks():
    """The fact table's rows: (start, end, name, iso code or '')."""
    return [(row["start"], row["end"], row["state"], row["iso"]) for row in sources.fact_table(FACTS)]


def csv_line(start, end, name, iso):
    flag = iso + ".bmp" if iso else ""
    return "%s,%s,%s,%s\n" % (start.upper(), end.upper(), name, flag)


def convert_flag(iso, path):
    from PIL import Image
    source = sources.debian_file("%s/%s.png" % (FLAG_FOLDER, iso), FLAG_PACKAGE)
    with Image.open(source) as picture:
        flag = picture.convert("RGBA")
    white = Image.new("RGBA", flag.size, (255, 255, 255, 255))
    save_bmp(Image.alpha_composite(white, flag), path)


class Countries(Piece):
    name = "countries"
    summary = "countries by address block, with flags"

    def files(self):
        codes = sorted({iso for _, _, _, iso in blocks() if iso})
        return ["hex/Countries.csv"] + ["hex/%s.bmp" % iso for iso in codes]

    def make(self, context):
        rows = blocks()
        codes = sorted({iso for _, _, _, iso in rows if iso})
        for iso in codes:
            convert_flag(iso, context.path("hex/%s.bmp" % iso))
        with open(context.path("hex/Countries.csv"), "w", encoding="utf-8", newline="\n") as out:
            out.writelines(csv_line(*row) for row in rows)
        return "%d address blocks, %d flags" % (len(rows), len(codes))
