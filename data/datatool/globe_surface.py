"""The globe's surface: Earth tiles cut from real imagery, and the plain tiles of low-spec mode.

A tile folder holds "config.txt" with the text N1-N2-EXT and no line end (N1 the
highest latitude band, N2 the highest longitude column, EXT the file extension) and
one picture per tile named "%03d-%03d.EXT": the band counted from the north pole,
then the column counted eastwards from 180 degrees west. The globe shows one whole
tile per cell, north up. Tiles are square with a power-of-two edge, so the globe
uses them as textures without padding.

The Earth tiles are cut from one resampling of the whole picture, so the pixels on
either side of a tile edge are neighbours of the picture as much as any two pixels
inside a tile; the globe lays the tiles side by side again and filters across the
edges, so no seam shows.
"""
from datatool import sources
from datatool.piece import Piece

# NASA's Blue Marble, 2700 x 1350, equirectangular with 180 W at the left edge: the
# largest Earth picture of the Debian archive (xplanet-images has 2048 x 1024).
IMAGERY = "/usr/share/marble/data/maps/earth/bluemarble/bluemarble.jpg"
IMAGERY_PACKAGE = "marble-qt-data"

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
    version = 2
    summary = "Earth tiles"
    folder = "textures/tiles"
    # 84 x 32 = 2688 pixels around the equator: the picture's own 2700, nearly one to one.
    grid = (42, 84, 32)
    extension = "jpg"
    # Full colour resolution (no chroma subsampling) and little loss, so that tile edges
    # carry no more compression error than the inside of a tile.
    save_options = {"format": "JPEG", "quality": 95, "subsampling": 0}

    def tiles(self):
        from PIL import Image
        bands, columns, edge = self.grid
        with Image.open(sources.debian_file(IMAGERY, IMAGERY_PACKAGE)) as picture:
            earth = picture.convert("RGB").resize((columns * edge, bands * edge), Image.LANCZOS)

        def tile(band, column):
            return earth.crop((column * edge, band * edge, (column + 1) * edge, (band + 1) * edge))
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
