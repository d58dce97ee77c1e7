"""Small pictures of the grids: the twelve aircraft status pictures and the two sort arrows.

Status pictures are drawn on white, which the aircraft grids draw as transparent, and
without smoothing, so no pale fringe shows around them on a coloured row. Sort arrows
are drawn on the grey of the browser's column labels, so they need no transparency.
"""
from datatool.drawing import save_bmp
from datatool.piece import Piece

STATUS_SIZE = 16
WHITE = (255, 255, 255)

# Fill and edge colour of each source: heard, fallen silent, shared by other stations.
SOURCE_COLOURS = {
    "Active": ((40, 170, 60), (10, 90, 25)),
    "Inactive": ((165, 165, 165), (95, 95, 95)),
    "Network": ((60, 120, 230), (20, 55, 140)),
}

MOTIONS = ("Level", "Up", "Down", "Ground")

LABEL_GREY = (240, 240, 240)   # the background of the browser's column labels
ARROW_INK = (90, 90, 90)
ARROW_SIZE = (11, 11)


def draw_status(source, motion):
    """One status picture: the shape tells the vertical state, the colour the source."""
    from PIL import Image, ImageDraw
    n = STATUS_SIZE
    image = Image.new("RGB", (n, n), WHITE)
    draw = ImageDraw.Draw(image)
    fill, edge = SOURCE_COLOURS[source]
    if motion == "Level":
        draw.ellipse([2, 2, n - 3, n - 3], fill=fill, outline=edge)
        draw.line([(5, n // 2 - 1), (n - 6, n // 2 - 1)], fill=edge)
        draw.line([(5, n // 2), (n - 6, n // 2)], fill=edge)
    elif motion == "Up":
        draw.polygon([(n // 2 - 1, 1), (n // 2, 1), (n - 2, n - 3), (1, n - 3)], fill=fill, outline=edge)
    elif motion == "Down":
        draw.polygon([(1, 2), (n - 2, 2), (n // 2, n - 2), (n // 2 - 1, n - 2)], fill=fill, outline=edge)
    else:  # on the ground: a block standing on a runway line
        draw.rectangle([3, 3, n - 4, n - 6], fill=fill, outline=edge)
        draw.line([(1, n - 3), (n - 2, n - 3)], fill=edge, width=2)
    return image


def draw_arrow(down):
    from PIL import Image, ImageDraw
    w, h = ARROW_SIZE
    image = Image.new("RGB", ARROW_SIZE, LABEL_GREY)
    draw = ImageDraw.Draw(image)
    if down:
        draw.polygon([(1, 2), (w - 2, 2), (w // 2, h - 3)], fill=ARROW_INK)
    else:
        draw.polygon([(w // 2, 2), (w - 2, h - 3), (1, h - 3)], fill=ARROW_INK)
    return image


def status_pictures():
    """File name -> (source, vertical state), in the order of the status codes 1 to 12."""
    return {"images/%s%s.bmp" % (source, motion): (source, motion)
            for source in SOURCE_COLOURS for motion in MOTIONS}


class StatusPictures(Piece):
    name = "status"
    summary = "aircraft status pictures"

    def files(self):
        return sorted(status_pictures())

    def make(self, context):
        for name, (source, motion) in status_pictures().items():
            save_bmp(draw_status(source, motion), context.path(name))
        return "%d status pictures" % len(status_pictures())


class SortArrows(Piece):
    name = "arrows"
    summary = "sort arrows of the browser"

    def files(self):
        return ["images/downarrow.bmp", "images/uparrow.bmp"]

    def make(self, context):
        save_bmp(draw_arrow(True), context.path("images/downarrow.bmp"))
        save_bmp(draw_arrow(False), context.path("images/uparrow.bmp"))
        return "2 arrows"
