#!/usr/bin/env python3
"""Draws the product logos: the kit's (src/kits/interface/assets/tessaron_logo.png),
the desktop start-up splash's (src/desktop/shell/assets/images/) and the
installed application icon at the usual sizes with its scalable drawing
(packaging/icons/).

The mark is a brand-green rounded square (corner radius 9/34 of the side) with
a white rising chart line ending in a dot. The kit's logo is the mark alone,
its corners rounded in the image itself so the share frame can show it as is;
the splash logos centre it on a transparent canvas with room around it, once
for a light window and once, in brighter greens, for a dark one. Only the
standard library: run it again after changing the drawing.

  scripts/draw-logos.py [REPOSITORY_ROOT]
"""
import math
import os
import struct
import sys
import zlib

SAMPLES = 4  # per axis, for smooth edges
WHITE = (0xFF, 0xFF, 0xFF)
GREENS = ((0x00, 0x9E, 0x72), (0x00, 0x6B, 0x4E))
BRIGHT_GREENS = ((0x10, 0xC4, 0x8F), (0x00, 0x9E, 0x72))
LINE = [(0.18, 0.70), (0.38, 0.52), (0.52, 0.62), (0.78, 0.30)]
STROKE = 0.075
DOT = 0.085
RADIUS = 9 / 34

# file -> (canvas side, mark side, (light, deep) greens)
LOGOS = {
    "src/kits/interface/assets/tessaron_logo.png": (256, 256, GREENS),
    "src/desktop/shell/assets/images/tessaron_native_splash_logo.png": (512, 208, GREENS),
    "src/desktop/shell/assets/images/tessaron_native_splash_logo_dark.png": (512, 208, BRIGHT_GREENS),
}
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
for size in ICON_SIZES:
    LOGOS[f"packaging/icons/{size}x{size}/app.tessaron.Tessaron.png"] = (size, size, GREENS)
SCALABLE_ICON = "packaging/icons/scalable/app.tessaron.Tessaron.svg"


def inside_rounded_square(u, v):
    cu = min(max(u, RADIUS), 1 - RADIUS)
    cv = min(max(v, RADIUS), 1 - RADIUS)
    return (u - cu) ** 2 + (v - cv) ** 2 <= RADIUS ** 2


def distance_to_segment(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def on_mark(u, v):
    for (ax, ay), (bx, by) in zip(LINE, LINE[1:]):
        if distance_to_segment(u, v, ax, ay, bx, by) <= STROKE / 2:
            return True
    ex, ey = LINE[-1]
    return math.hypot(u - ex, v - ey) <= DOT


def pixel(x, y, canvas, side, greens):
    origin = (canvas - side) / 2
    if not (origin - 1 <= x <= origin + side and origin - 1 <= y <= origin + side):
        return (0, 0, 0, 0)
    light, deep = greens
    cover = mark = 0
    shade = 0.0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            u = (x + (sx + 0.5) / SAMPLES - origin) / side
            v = (y + (sy + 0.5) / SAMPLES - origin) / side
            if not (0 <= u <= 1 and 0 <= v <= 1) or not inside_rounded_square(u, v):
                continue
            cover += 1
            if on_mark(u, v):
                mark += 1
            shade += (u + v) / 2
    if cover == 0:
        return (0, 0, 0, 0)
    t = shade / cover
    base = [light[i] * (1 - t) + deep[i] * t for i in range(3)]
    m = mark / cover
    rgb = [round(base[i] * (1 - m) + WHITE[i] * m) for i in range(3)]
    return (*rgb, round(255 * cover / SAMPLES ** 2))


def png(rows):
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def svg():
    side = 512
    (lr, lg, lb), (dr, dg, db) = GREENS
    points = " ".join(f"{u * side:g},{v * side:g}" for u, v in LINE)
    ex, ey = LINE[-1]
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{side}" height="{side}" viewBox="0 0 {side} {side}">
  <defs>
    <linearGradient id="green" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#{lr:02x}{lg:02x}{lb:02x}"/>
      <stop offset="1" stop-color="#{dr:02x}{dg:02x}{db:02x}"/>
    </linearGradient>
  </defs>
  <rect width="{side}" height="{side}" rx="{RADIUS * side:g}" fill="url(#green)"/>
  <polyline points="{points}" fill="none" stroke="#ffffff" stroke-width="{STROKE * side:g}" stroke-linecap="round" stroke-linejoin="round"/>
  <circle cx="{ex * side:g}" cy="{ey * side:g}" r="{DOT * side:g}" fill="#ffffff"/>
</svg>
"""


if __name__ == "__main__":
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    for name, (canvas, side, greens) in LOGOS.items():
        path = os.path.join(root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(png([[pixel(x, y, canvas, side, greens) for x in range(canvas)] for y in range(canvas)]))
    path = os.path.join(root, SCALABLE_ICON)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(svg())
