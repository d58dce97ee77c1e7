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

OCEAN = (18, 42, 86)


def config_text(bands, columns, extension):
    return "%d-%d-%s" % (bands - 1, columns - 1, extension)


class TileFolder(Piece):
    """A tile folder: subclasses give the folder, the grid, the extension and the tiles."""

    folder = ""
    grid = (1, 1, 1)     # bands, columns, tile edge in pixels
    extension = ""
    save_options = {}    # how PIL saves a tile

    def tile_names(self):
        bands, columns, _ = self.grid
        return ["%s/%03d-%03d.%s" % (self.folder, band, column, self.extension)
                for band in range(bands) for column in range(columns)]

    def files(self):
        return [self.folder + "/config.txt"] + self.tile_names()

    def tiles(self):
        """A function that gives the picture of a tile from its band and column."""
        raise NotImplementedError

    def make(self, context):
        bands, columns, edge = self.grid
        tile = self.tiles()
        names = iter(self.tile_names())
        for band in range(bands):
            for column in range(columns):
                tile(band, column).save(context.path(next(names)), **self.save_options)
        # No line end: the globe would take it as part of the file extension.
        with open(context.path(self.folder + "/config.txt"), "w", encoding="ascii", newline="") as config:
            config.write(config_text(bands, columns, self.extension))
        return "%d x %d tiles of %d px" % (bands, columns, edge)


class EarthTiles(TileFolder):
    name = "earthtiles"
    summary = "Earth tiles"
    folder = "textures/tiles"
    grid = (42, 84, 32)
    extension = "jpg"
    save_options = {"format": "JPEG", "quality": 90}

    def tiles(self):
        from PIL import Image
        bands, columns, edge = self.grid
        with Image.open(sources.debian_file(IMAGERY, IMAGERY_PACKAGE)) as picture:
            earth = picture.convert("RGB")
        width, height = earth.size

        def tile(band, column):
            box = (column * width / columns, band * height / bands,
                   (column + 1) * width / columns, (band + 1) * height / bands)
            return earth.resize((edge, edge), Image.LANCZOS, box=box)
        return tile


class BlankTiles(TileFolder):
    name = "blanktiles"
    summary = "plain tiles of low-spec mode"
    folder = "textures/blank"
    grid = (11, 21, 8)
    extension = "png"
    save_options = {"format": "PNG"}

    def tiles(self):
        from PIL import Image
        edge = self.grid[2]
        plain = Image.new("RGB", (edge, edge), OCEAN)
        return lambda band, column: plain
