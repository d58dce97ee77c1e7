"""The globe's sky and overlay: the star picture, the compass rose and the label font.

The star picture is repeated five times along each face of the sky box, so it wraps
seamlessly at its edges. The compass is drawn with a real alpha channel: only the
rose is opaque. The label font is a monospace TrueType face from a Debian font
package, installed under the file name the globe loads.
"""
import math
import random
import shutil

from datatool import sources
from datatool.drawing import font, shrink_rgba
from datatool.piece import Piece

STARS_SIZE = 512
STAR_COUNT = 900
STAR_SEED = 1969
COMPASS_SIZE = 256
COMPASS_SCALE = 4

FONT_SOURCE = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"
FONT_PACKAGE = "fonts-dejavu-core"


def draw_stars():
    from PIL import Image, ImageDraw
    n = STARS_SIZE
    sky = Image.new("RGB", (n, n), (0, 0, 0))
    draw = ImageDraw.Draw(sky)
    chance = random.Random(STAR_SEED)
    tints = [(255, 255, 255), (255, 244, 225), (220, 232, 255), (255, 225, 200)]
    for _ in range(STAR_COUNT):
        x, y = chance.uniform(0, n), chance.uniform(0, n)
        # Few bright stars, many faint ones.
        brightness = min(1.0, 0.15 + chance.paretovariate(2.5) * 0.12)
        tint = chance.choice(tints)
        colour = tuple(int(c * brightness) for c in tint)
        radius = 1.3 if brightness > 0.8 else 0.6
        # Drawn again beyond each edge it touches, so the picture tiles without seams.
        for dx in (-n, 0, n):
            for dy in (-n, 0, n):
                cx, cy = x + dx, y + dy
                if -2 <= cx <= n + 2 and -2 <= cy <= n + 2:
                    draw.ellipse([cx - radius, cy - radius, cx + radius, cy + radius], fill=colour)
    return sky


def draw_compass():
    from PIL import Image, ImageDraw
    n = COMPASS_SIZE * COMPASS_SCALE
    c = n / 2
    rose = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    draw = ImageDraw.Draw(rose)
    ring = (235, 240, 248, 230)
    dark = (25, 35, 55, 200)
    outer, inner = n * 0.47, n * 0.36
    draw.ellipse([c - outer, c - outer, c + outer, c + outer], fill=dark, outline=ring, width=COMPASS_SCALE * 3)
    draw.ellipse([c - inner, c - inner, c + inner, c + inner], outline=ring, width=COMPASS_SCALE * 2)
    for degrees in range(0, 360, 10):
        angle = math.radians(degrees)
        length = n * (0.06 if degrees % 90 == 0 else 0.035 if degrees % 30 == 0 else 0.02)
        r0, r1 = inner + n * 0.005, inner + length
        draw.line([(c + r0 * math.sin(angle), c - r0 * math.cos(angle)),
                   (c + r1 * math.sin(angle), c - r1 * math.cos(angle))], fill=ring, width=COMPASS_SCALE * 2)
    # Needle: red towards north, white towards south.
    tip, waist = n * 0.33, n * 0.06
    draw.polygon([(c, c - tip), (c + waist, c), (c - waist, c)], fill=(220, 40, 40, 255))
    draw.polygon([(c, c + tip), (c - waist, c), (c + waist, c)], fill=(240, 240, 240, 255))
    draw.ellipse([c - n * 0.02, c - n * 0.02, c + n * 0.02, c + n * 0.02], fill=dark)
    face = font(int(n * 0.085))
    for letter, degrees in (("N", 0), ("E", 90), ("S", 180), ("W", 270)):
        angle = math.radians(degrees)
        r = (outer + inner) / 2
        x, y = c + r * math.sin(angle), c - r * math.cos(angle)
        left, top, right, bottom = draw.textbbox((0, 0), letter, font=face)
        colour = (255, 90, 80, 255) if letter == "N" else ring
        draw.text((x - (right + left) / 2, y - (bottom + top) / 2), letter, fill=colour, font=face)
    return shrink_rgba(rose, (COMPASS_SIZE, COMPASS_SIZE))


class Stars(Piece):
    name = "stars"
    summary = "star sky"

    def files(self):
        return ["textures/stars.jpg"]

    def make(self, context):
        draw_stars().save(context.path("textures/stars.jpg"), "JPEG", quality=92)
        return "%d stars on %d px" % (STAR_COUNT, STARS_SIZE)


class Compass(Piece):
    name = "compass"
    summary = "compass rose"

    def files(self):
        return ["textures/compass.png"]

    def make(self, context):
        draw_compass().save(context.path("textures/compass.png"), "PNG")
        return "%d px with alpha" % COMPASS_SIZE


class LabelFont(Piece):
    name = "font"
    summary = "label font"

    def files(self):
        return ["fonts/DroidSansMono.ttf"]

    def make(self, context):
        shutil.copyfile(sources.debian_file(FONT_SOURCE, FONT_PACKAGE), context.path("fonts/DroidSansMono.ttf"))
        return "DejaVu Sans Mono"
