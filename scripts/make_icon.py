#!/usr/bin/env python3
"""Draws the game's icon (a ball falling through blocks towards a basket, on a rounded tile) and
writes it as PNG files in the hicolor sizes under app/install/icons/. Pure standard library: the
picture is sampled 4 x 4 per pixel for smooth edges, so running it again rewrites identical files.

    python3 scripts/make_icon.py
"""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app", "install", "icons", "hicolor")
SIZES = [32, 48, 64, 128, 256, 512]


def rounded_rect(x, y, x0, y0, x1, y1, r):
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def shade(x, y):
    """Colour (r, g, b, a) of the point (x, y) in the unit square, y down."""
    if not rounded_rect(x, y, 0.02, 0.02, 0.98, 0.98, 0.2):
        return (0, 0, 0, 0)
    # Tile: a deep blue to violet gradient, lighter at the top.
    t = y
    col = (0.16 + 0.22 * t, 0.22 - 0.06 * t, 0.52 - 0.08 * t)
    # Blocks: two rows of rounded bricks, the front faces lit from above.
    bricks = [(0.12, 0.36, 0.28, 0.36, (0.95, 0.55, 0.2)), (0.64, 0.88, 0.28, 0.36, (0.3, 0.78, 0.45)),
              (0.12, 0.36, 0.48, 0.56, (0.35, 0.62, 0.95)), (0.64, 0.88, 0.48, 0.56, (0.78, 0.45, 0.9))]
    for x0, x1, y0, y1, c in bricks:
        if rounded_rect(x, y, x0, y0, x1, y1, 0.025):
            k = 1.15 if y < y0 + 0.025 else (0.8 if y > y1 - 0.02 else 1.0)
            col = tuple(min(1.0, v * k) for v in c)
    # Basket: a cup at the bottom, open at the top.
    if 0.28 <= x <= 0.72 and 0.74 <= y <= 0.88:
        inner = 0.33 <= x <= 0.67 and y <= 0.83
        if not inner:
            col = (0.93, 0.33, 0.36) if y > 0.8 else (0.98, 0.45, 0.45)
    # Dotted path from the top centre to the ball.
    for i in range(6):
        px, py = 0.5, 0.1 + i * 0.08
        if (x - px) ** 2 + (y - py) ** 2 <= 0.012 ** 2:
            col = (1, 1, 1)
    # Ball: a white sphere with a soft highlight.
    bx, by, br = 0.5, 0.68, 0.085
    d2 = (x - bx) ** 2 + (y - by) ** 2
    if d2 <= br * br:
        h = math.sqrt(max(0.0, 1 - d2 / (br * br)))
        light = 0.65 + 0.35 * h - 0.25 * ((y - by) / br)
        col = tuple(min(1.0, v * light) for v in (1.0, 0.92, 0.55))
    return col + (1,)


def draw(size):
    n = 4
    rows = []
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(n):
                for sx in range(n):
                    r, g, b, a = shade((px + (sx + 0.5) / n) / size, (py + (sy + 0.5) / n) / size)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            a = acc[3] / (n * n)
            rgb = [c / acc[3] if acc[3] else 0 for c in acc[:3]]
            row += bytes(int(round(min(1, max(0, c)) * 255)) for c in rgb) + bytes([int(round(a * 255))])
        rows.append(bytes(row))
    raw = b"".join(rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    for size in SIZES:
        folder = os.path.join(OUT, "%dx%d" % (size, size), "apps")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "scorvale.png"), "wb") as f:
            f.write(draw(size))


if __name__ == "__main__":
    main()
