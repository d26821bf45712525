#!/usr/bin/env python3
"""Draws the kit's product logo (src/core/kit/assets/tessaron_logo.png).

A brand-green rounded square with a white rising chart line ending in a dot.
The corners are rounded in the image itself (radius 9/34 of the side), so the
share frame can show it as is. Only the standard library: run it again after
changing the drawing.
"""
import math
import struct
import sys
import zlib

SIZE = 256
SAMPLES = 4  # per axis, for smooth edges
GREEN = (0x00, 0x9E, 0x72)
DEEP = (0x00, 0x6B, 0x4E)
WHITE = (0xFF, 0xFF, 0xFF)
RADIUS = SIZE * 9 / 34
LINE = [(0.18, 0.70), (0.38, 0.52), (0.52, 0.62), (0.78, 0.30)]
STROKE = 0.075
DOT = 0.085


def inside_rounded_square(x, y):
    cx = min(max(x, RADIUS), SIZE - RADIUS)
    cy = min(max(y, RADIUS), SIZE - RADIUS)
    return (x - cx) ** 2 + (y - cy) ** 2 <= RADIUS ** 2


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


def pixel(x, y):
    cover = mark = 0
    shade = 0.0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            px = x + (sx + 0.5) / SAMPLES
            py = y + (sy + 0.5) / SAMPLES
            if not inside_rounded_square(px, py):
                continue
            cover += 1
            if on_mark(px / SIZE, py / SIZE):
                mark += 1
            shade += (px + py) / (2 * SIZE)
    if cover == 0:
        return (0, 0, 0, 0)
    t = shade / cover
    base = [GREEN[i] * (1 - t) + DEEP[i] * t for i in range(3)]
    m = mark / cover
    rgb = [round(base[i] * (1 - m) + WHITE[i] * m) for i in range(3)]
    return (*rgb, round(255 * cover / SAMPLES ** 2))


def png(rows):
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "src/core/kit/assets/tessaron_logo.png"
    with open(out, "wb") as f:
        f.write(png([[pixel(x, y) for x in range(SIZE)] for y in range(SIZE)]))
