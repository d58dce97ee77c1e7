"""Helpers shared by the pictures the tool draws: fonts, a small aircraft shape, saving."""
import math
import os

FONT_PATHS = [
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
]


def font(size):
    from PIL import ImageFont
    for path in FONT_PATHS:
        if os.path.exists(path):
            return ImageFont.truetype(path, size)
    return ImageFont.load_default()


def plane(draw, cx, cy, span, colour, angle=0.0):
    """A small top view of an aircraft centred on (cx, cy)."""
    points = [(0, -1.0), (0.12, -0.6), (0.12, -0.15), (0.95, 0.25), (0.95, 0.38), (0.12, 0.18),
              (0.1, 0.7), (0.38, 0.88), (0.38, 0.98), (0, 0.9), (-0.38, 0.98), (-0.38, 0.88),
              (-0.1, 0.7), (-0.12, 0.18), (-0.95, 0.38), (-0.95, 0.25), (-0.12, -0.15), (-0.12, -0.6)]
    c, s = math.cos(angle), math.sin(angle)
    shape = [(cx + (x * c - y * s) * span / 2, cy + (x * s + y * c) * span / 2) for x, y in points]
    draw.polygon(shape, fill=colour)


def save_bmp(image, path):
    """A 24-bit BMP: the framework reads it without an alpha channel or a palette."""
    image.convert("RGB").save(path, format="BMP")


def shrink_rgba(image, size):
    """Reduces an RGBA drawing with its colours weighted by alpha, so edges keep no dark fringe."""
    from PIL import Image
    return image.convert("RGBa").resize(size, Image.LANCZOS).convert("RGBA")
