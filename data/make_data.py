#!/usr/bin/python3
"""Draws the pictures the main window loads: toolbar buttons, splash, program icon and sort arrows.

Usage: make_data.py [TARGET]           draw every picture into TARGET (default run/)
       make_data.py --check [TARGET]   exit 1 when a picture is missing in TARGET

Every picture is drawn here from simple shapes; nothing is taken from elsewhere.
Toolbar buttons and the splash are BMP files (the splash is read before the other
image formats are known); the icon is a PNG with transparency.
"""
import math
import os
import sys

from PIL import Image, ImageDraw, ImageFont

BUTTON = 21          # edge of a toolbar picture in pixels
SCALE = 4            # drawn larger, then reduced, for smooth edges
SPLASH_SIZE = (520, 320)
ICON = 32

FACE = (236, 238, 242)
INK_ON = (20, 90, 200)
ACCENT_ON = (230, 120, 20)
GREEN_ON = (30, 150, 70)

FONT_PATHS = [
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
]


def font(size):
    for path in FONT_PATHS:
        if os.path.exists(path):
            return ImageFont.truetype(path, size)
    return ImageFont.load_default()


def canvas(background=FACE):
    size = BUTTON * SCALE
    image = Image.new("RGB", (size, size), background)
    return image, ImageDraw.Draw(image), size


def finish(image):
    return image.resize((BUTTON, BUTTON), Image.LANCZOS)


def grey(colour):
    level = int(0.3 * colour[0] + 0.59 * colour[1] + 0.11 * colour[2])
    level = 150 + (level * 60) // 255
    return (level, level, level)


def palette(on):
    if on:
        return INK_ON, ACCENT_ON, GREEN_ON
    return grey(INK_ON), grey(ACCENT_ON), grey(GREEN_ON)


def plane(draw, cx, cy, span, colour, angle=0.0):
    """A small top view of an aircraft centred on (cx, cy)."""
    points = [(0, -1.0), (0.12, -0.6), (0.12, -0.15), (0.95, 0.25), (0.95, 0.38), (0.12, 0.18),
              (0.1, 0.7), (0.38, 0.88), (0.38, 0.98), (0, 0.9), (-0.38, 0.98), (-0.38, 0.88),
              (-0.1, 0.7), (-0.12, 0.18), (-0.95, 0.38), (-0.95, 0.25), (-0.12, -0.15), (-0.12, -0.6)]
    c, s = math.cos(angle), math.sin(angle)
    shape = [(cx + (x * c - y * s) * span / 2, cy + (x * s + y * c) * span / 2) for x, y in points]
    draw.polygon(shape, fill=colour)


def draw_rings(on):
    image, draw, n = canvas()
    ink, accent, _ = palette(on)
    for r in (0.15, 0.3, 0.45):
        draw.ellipse([n / 2 - r * n, n / 2 - r * n, n / 2 + r * n, n / 2 + r * n], outline=ink, width=SCALE + 1)
    draw.ellipse([n / 2 - 5, n / 2 - 5, n / 2 + 5, n / 2 + 5], fill=accent)
    return finish(image)


def draw_trails(on, network=False):
    image, draw, n = canvas()
    ink, accent, green = palette(on)
    colour = green if network else ink
    for i in range(7):
        t = i / 7.0
        x = n * (0.1 + 0.55 * t)
        y = n * (0.85 - 0.5 * t - 0.15 * math.sin(t * math.pi))
        r = 3 + i
        draw.ellipse([x - r, y - r, x + r, y + r], fill=colour)
    plane(draw, n * 0.75, n * 0.22, n * 0.42, accent, angle=math.radians(45))
    if network:
        draw_network_mark(draw, n, accent)
    return finish(image)


def draw_trails_height(on):
    image, draw, n = canvas()
    ink, accent, _ = palette(on)
    for i in range(5):
        x = n * (0.15 + 0.17 * i)
        top = n * (0.55 - 0.08 * i)
        draw.rectangle([x - 3, top, x + 3, n * 0.9], fill=ink)
    draw.line([(n * 0.1, n * 0.6), (n * 0.85, n * 0.2)], fill=accent, width=SCALE + 2)
    return finish(image)


def draw_trails3d(on):
    image, draw, n = canvas()
    ink, accent, _ = palette(on)
    plane(draw, n / 2, n / 2, n * 0.85, ink, angle=math.radians(30))
    draw.ellipse([n * 0.45, n * 0.45, n * 0.55, n * 0.55], fill=accent)
    return finish(image)


def draw_labels(on, network=False):
    image, draw, n = canvas()
    ink, accent, green = palette(on)
    box = green if network else ink
    draw.rounded_rectangle([n * 0.08, n * 0.2, n * 0.92, n * 0.72], radius=8, fill=box)
    for i, width in enumerate((0.7, 0.5)):
        y = n * (0.34 + 0.18 * i)
        draw.line([(n * 0.18, y), (n * (0.18 + width), y)], fill=FACE, width=SCALE + 2)
    draw.polygon([(n * 0.25, n * 0.72), (n * 0.45, n * 0.72), (n * 0.3, n * 0.9)], fill=box)
    if network:
        draw_network_mark(draw, n, accent)
    return finish(image)


def draw_network_mark(draw, n, colour):
    """Two linked stations in the lower right corner."""
    a = (n * 0.62, n * 0.9)
    b = (n * 0.9, n * 0.66)
    draw.line([a, b], fill=colour, width=SCALE)
    for x, y in (a, b):
        draw.ellipse([x - 6, y - 6, x + 6, y + 6], fill=colour)


def draw_outlines(on):
    image, draw, n = canvas()
    ink, accent, _ = palette(on)
    coast = [(0.05, 0.3), (0.2, 0.25), (0.3, 0.4), (0.45, 0.35), (0.5, 0.55), (0.65, 0.5),
             (0.7, 0.7), (0.85, 0.65), (0.95, 0.85)]
    draw.line([(x * n, y * n) for x, y in coast], fill=ink, width=SCALE + 2, joint="curve")
    coast2 = [(0.1, 0.8), (0.25, 0.7), (0.35, 0.85)]
    draw.line([(x * n, y * n) for x, y in coast2], fill=accent, width=SCALE + 1, joint="curve")
    return finish(image)


def draw_airports(on):
    image, draw, n = canvas()
    ink, accent, _ = palette(on)
    draw.line([(n * 0.15, n * 0.8), (n * 0.85, n * 0.2)], fill=ink, width=SCALE * 3)
    draw.line([(n * 0.2, n * 0.3), (n * 0.8, n * 0.75)], fill=ink, width=SCALE * 3)
    for i in range(5):
        t = 0.2 + 0.15 * i
        x, y = n * (0.15 + 0.7 * t), n * (0.8 - 0.6 * t)
        draw.ellipse([x - 2, y - 2, x + 2, y + 2], fill=FACE)
    draw.rectangle([n * 0.62, n * 0.62, n * 0.82, n * 0.9], fill=accent)
    return finish(image)


def draw_home():
    image, draw, n = canvas()
    ink, accent, _ = palette(True)
    draw.polygon([(n * 0.5, n * 0.1), (n * 0.92, n * 0.5), (n * 0.08, n * 0.5)], fill=accent)
    draw.rectangle([n * 0.2, n * 0.48, n * 0.8, n * 0.9], fill=ink)
    draw.rectangle([n * 0.42, n * 0.62, n * 0.58, n * 0.9], fill=FACE)
    return finish(image)


def draw_view(number):
    image, draw, n = canvas()
    ink, accent, _ = palette(True)
    draw.rounded_rectangle([n * 0.08, n * 0.08, n * 0.92, n * 0.92], radius=10, outline=ink, width=SCALE + 1)
    text = str(number)
    face = font(int(n * 0.62))
    left, top, right, bottom = draw.textbbox((0, 0), text, font=face)
    draw.text(((n - (right - left)) / 2 - left, (n - (bottom - top)) / 2 - top), text, fill=accent, font=face)
    return finish(image)


def draw_view_reset():
    image, draw, n = canvas()
    ink, accent, _ = palette(True)
    box = [n * 0.15, n * 0.15, n * 0.85, n * 0.85]
    draw.arc(box, start=40, end=330, fill=ink, width=SCALE * 2)
    tip = (n * 0.5 + 0.35 * n * math.cos(math.radians(40)), n * 0.5 + 0.35 * n * math.sin(math.radians(40)))
    draw.polygon([(tip[0] - 14, tip[1] - 2), (tip[0] + 12, tip[1] - 6), (tip[0] + 2, tip[1] + 16)], fill=ink)
    draw.ellipse([n * 0.42, n * 0.42, n * 0.58, n * 0.58], fill=accent)
    return finish(image)


def draw_camera():
    image, draw, n = canvas()
    ink, accent, _ = palette(True)
    draw.rounded_rectangle([n * 0.08, n * 0.3, n * 0.92, n * 0.85], radius=8, fill=ink)
    draw.rectangle([n * 0.35, n * 0.18, n * 0.62, n * 0.32], fill=ink)
    draw.ellipse([n * 0.32, n * 0.38, n * 0.68, n * 0.76], fill=FACE)
    draw.ellipse([n * 0.41, n * 0.47, n * 0.59, n * 0.67], fill=accent)
    return finish(image)


def draw_sort_arrow(down):
    """The sort mark of a Reporter column label, on the label's own grey."""
    size = 10
    image = Image.new("RGB", (size * SCALE, size * SCALE), (240, 240, 240))
    draw = ImageDraw.Draw(image)
    n = size * SCALE
    if down:
        points = [(n * 0.1, n * 0.25), (n * 0.9, n * 0.25), (n * 0.5, n * 0.8)]
    else:
        points = [(n * 0.1, n * 0.75), (n * 0.9, n * 0.75), (n * 0.5, n * 0.2)]
    draw.polygon(points, fill=(90, 90, 90))
    return image.resize((size, size), Image.LANCZOS)


def draw_splash():
    w, h = SPLASH_SIZE
    image = Image.new("RGB", (w, h))
    pixels = image.load()
    top, bottom = (120, 170, 225), (222, 234, 246)
    for y in range(h):
        t = y / (h - 1)
        row = tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3))
        for x in range(w):
            pixels[x, y] = row
    draw = ImageDraw.Draw(image)
    # The Earth's limb rising from the lower left, with a lit rim.
    cx, cy, r = w * 0.28, h * 1.55, h * 1.05
    draw.ellipse([cx - r - 6, cy - r - 6, cx + r + 6, cy + r + 6], fill=(200, 225, 250))
    draw.ellipse([cx - r, cy - r, cx + r, cy + r], fill=(40, 95, 160))
    for i in range(1, 6):
        rr = r * (1 - 0.12 * i)
        draw.arc([cx - rr, cy - rr * 0.9, cx + rr, cy + rr * 0.9], start=200, end=340, fill=(70, 130, 190), width=2)
    # Range rings and a few aircraft with their trails over the globe.
    ox, oy = w * 0.36, h * 0.42
    for ring in (40, 80, 120):
        draw.ellipse([ox - ring, oy - ring * 0.55, ox + ring, oy + ring * 0.55], outline=(255, 255, 255), width=1)
    flights = [((0.12, 0.18), (0.3, 0.3), 20), ((0.55, 0.12), (0.42, 0.34), 150),
               ((0.2, 0.55), (0.36, 0.46), -30), ((0.6, 0.5), (0.48, 0.44), 200)]
    for (x0, y0), (x1, y1), heading in flights:
        for i in range(8):
            t = i / 8
            x, y = w * (x0 + (x1 - x0) * t), h * (y0 + (y1 - y0) * t)
            draw.ellipse([x - 1.5, y - 1.5, x + 1.5, y + 1.5], fill=(255, 200, 90))
        angle = math.atan2(h * (y1 - y0), w * (x1 - x0)) + math.pi / 2
        plane(draw, w * x1, h * y1, 18, (250, 250, 250), angle=angle)
    # A pale panel on the right for the update information lines.
    panel = Image.new("RGB", (200, h - 20), (245, 248, 252))
    image.paste(Image.blend(image.crop((w - 200, 5, w, h - 15)), panel, 0.75), (w - 200, 5))
    # A pale band at the bottom for the title, version and status lines.
    band = Image.new("RGB", (w - 215, 100), (245, 248, 252))
    image.paste(Image.blend(image.crop((5, h - 100, w - 210, h)), band, 0.7), (5, h - 100))
    ImageDraw.Draw(image).rectangle([0, 0, w - 1, h - 1], outline=(60, 90, 130))
    return image


def draw_icon():
    n = ICON * SCALE
    image = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    draw.ellipse([n * 0.04, n * 0.04, n * 0.96, n * 0.96], fill=(40, 95, 160, 255))
    for i in range(1, 4):
        rr = n * 0.46 * (1 - 0.25 * i)
        draw.ellipse([n / 2 - n * 0.46, n / 2 - rr, n / 2 + n * 0.46, n / 2 + rr], outline=(110, 170, 225, 255),
                     width=SCALE)
    draw.line([(n / 2, n * 0.04), (n / 2, n * 0.96)], fill=(110, 170, 225, 255), width=SCALE)
    plane(draw, n * 0.55, n * 0.45, n * 0.62, (255, 170, 40, 255), angle=math.radians(40))
    return image.resize((ICON, ICON), Image.LANCZOS)


def pictures():
    """Every picture file with the function that draws it."""
    table = {}
    toggles = {
        "RadarRing": draw_rings,
        "Trails": draw_trails,
        "TrailsHeight": draw_trails_height,
        "Trails3d": draw_trails3d,
        "Labels": draw_labels,
        "Outlines": draw_outlines,
        "Airports": draw_airports,
        "NetworkTrails": lambda on: draw_trails(on, network=True),
        "NetworkLabels": lambda on: draw_labels(on, network=True),
    }
    for stem, drawer in toggles.items():
        table["images/%sOn.bmp" % stem] = (lambda d: lambda: d(True))(drawer)
        table["images/%sOff.bmp" % stem] = (lambda d: lambda: d(False))(drawer)
    table["images/CenterHome.bmp"] = draw_home
    for number in range(1, 6):
        table["images/view%d.bmp" % number] = (lambda k: lambda: draw_view(k))(number)
    table["images/viewreset.bmp"] = draw_view_reset
    table["images/camera.bmp"] = draw_camera
    table["images/SplashPicture.bmp"] = draw_splash
    table["images/KQ3dICON.png"] = draw_icon
    table["images/downarrow.bmp"] = lambda: draw_sort_arrow(True)
    table["images/uparrow.bmp"] = lambda: draw_sort_arrow(False)
    return table


def main(argv):
    args = argv[1:]
    if args and args[0] in ("-h", "--help"):
        print(__doc__.strip())
        return 0
    check = bool(args) and args[0] == "--check"
    if check:
        args = args[1:]
    if len(args) > 1 or (args and args[0].startswith("-")):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    here = os.path.dirname(os.path.abspath(__file__))
    target = args[0] if args else os.path.join(here, os.pardir, "run")
    if check:
        missing = [name for name in sorted(pictures()) if not os.path.isfile(os.path.join(target, name))]
        for name in missing:
            print("make_data: missing %s" % name)
        return 1 if missing else 0
    for name, drawer in sorted(pictures().items()):
        path = os.path.join(target, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        picture = drawer()
        if name.endswith(".bmp"):
            picture.convert("RGB").save(path, format="BMP")
        else:
            picture.save(path, format="PNG")
    print("make_data: %d pictures in %s" % (len(pictures()), os.path.normpath(target)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
