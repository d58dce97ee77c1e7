"""The globe's surface: Earth tiles cut from real imagery, and the plain tiles of low-spec mode.

A tile folder holds "config.txt" with the text N1-N2-EXT and no line end (N1 the
highest latitude band, N2 the highest longitude column, EXT the file extension) and
one picture per tile named "%03d-%03d.EXT": the band counted from the north pole,
then the column counted eastwards from 180 degrees west. The globe shows one whole
tile per cell, north up. Tiles are square with a power-of-two edge, so the globe
uses them as textures without padding.
"""
from datatool import sources
from datatool.piece import Piece

IMAGERY = "/usr/share/xplanet/images/earth.jpg"   # equirectangular, 180 W at the left edge
IMAGERY_PACKAGE = "xplanet-images"

# (bands, columns, tile edge): the globe's grid in full and low-spec mode.
FULL_GRID = (42, 84, 32)
BLANK_GRID = (11, 21, 8)
OCEAN = (18, 42, 86)


def tile_names(folder, bands, columns, extension):
    return ["%s/%03d-%03d.%s" % (folder, band, column, extension)
            for band in range(bands) for column in range(columns)]


def config_text(bands, columns, extension):
    return "%d-%d-%s" % (bands - 1, columns - 1, extension)


def write_config(context, folder, bands, columns, extension):
    # No line end: the globe would take it as part of the file extension.
    with open(context.path(folder + "/config.txt"), "w", encoding="ascii", newline="") as config:
        config.write(config_text(bands, columns, extension))


class EarthTiles(Piece):
    name = "earthtiles"
    summary = "Earth tiles"
    folder = "textures/tiles"

    def files(self):
        bands, columns, _ = FULL_GRID
        return [self.folder + "/config.txt"] + tile_names(self.folder, bands, columns, "jpg")

    def make(self, context):
        from PIL import Image
        bands, columns, edge = FULL_GRID
        with Image.open(sources.debian_file(IMAGERY, IMAGERY_PACKAGE)) as picture:
            earth = picture.convert("RGB")
        width, height = earth.size
        for band in range(bands):
            for column in range(columns):
                box = (column * width / columns, band * height / bands,
                       (column + 1) * width / columns, (band + 1) * height / bands)
                tile = earth.resize((edge, edge), Image.LANCZOS, box=box)
                tile.save(context.path("%s/%03d-%03d.jpg" % (self.folder, band, column)), "JPEG", quality=90)
        write_config(context, self.folder, bands, columns, "jpg")
        return "%d x %d tiles of %d px from %s" % (bands, columns, edge, IMAGERY)


class BlankTiles(Piece):
    name = "blanktiles"
    summary = "plain tiles of low-spec mode"
    folder = "textures/blank"

    def files(self):
        bands, columns, _ = BLANK_GRID
        return [self.folder + "/config.txt"] + tile_names(self.folder, bands, columns, "png")

    def make(self, context):
        from PIL import Image
        bands, columns, edge = BLANK_GRID
        tile = Image.new("RGB", (edge, edge), OCEAN)
        for name in tile_names(self.folder, bands, columns, "png"):
            tile.save(context.path(name), "PNG")
        write_config(context, self.folder, bands, columns, "png")
        return "%d x %d plain tiles" % (bands, columns)
