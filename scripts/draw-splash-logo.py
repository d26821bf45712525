#!/usr/bin/env python3
"""Draws the desktop start-up splash logos (src/desktop/shell/assets/images/).

The product mark (a rounded square with a rising chart line ending in a dot,
as scripts/draw-kit-logo.py draws it) centred on a transparent canvas with
room around it, once for a light window and once, in brighter greens, for a
dark one. Only the standard library: run it again after changing the drawing.
"""
import math
import os
import struct
import sys
import zlib

CANVAS = 512
MARK = 208  # side of the mark, centred
SAMPLES = 4  # per axis, for smooth edges
WHITE = (0xFF, 0xFF, 0xFF)
LINE = [(0.18, 0.70), (0.38, 0.52), (0.52, 0.62), (0.78, 0.30)]
STROKE = 0.075
DOT = 0.085
VARIANTS = {
    "tessaron_native_splash_logo.png": ((0x00, 0x9E, 0x72), (0x00, 0x6B, 0x4E)),
    "tessaron_native_splash_logo_dark.png": ((0x10, 0xC4, 0x8F), (0x00, 0x9E, 0x72)),
}


def inside_rounded_square(u, v):
    r = 9 / 34
    cu = min(max(u, r), 1 - r)
    cv = min(max(v, r), 1 - r)
    return (u - cu) ** 2 + (v - cv) ** 2 <= r ** 2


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


def pixel(x, y, light, deep):
    origin = (CANVAS - MARK) / 2
    if not (origin - 1 <= x <= origin + MARK and origin - 1 <= y <= origin + MARK):
        return (0, 0, 0, 0)
    cover = mark = 0
    shade = 0.0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            u = (x + (sx + 0.5) / SAMPLES - origin) / MARK
            v = (y + (sy + 0.5) / SAMPLES - origin) / MARK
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

    header = struct.pack(">IIBBBBB", CANVAS, CANVAS, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


if __name__ == "__main__":
    out_dir = sys.argv[1] if len(sys.argv) > 1 else "src/desktop/shell/assets/images"
    os.makedirs(out_dir, exist_ok=True)
    for name, (light, deep) in VARIANTS.items():
        with open(os.path.join(out_dir, name), "wb") as f:
            f.write(png([[pixel(x, y, light, deep) for x in range(CANVAS)] for y in range(CANVAS)]))
