#!/usr/bin/env python3
"""Generates the pictures of content/textures/ (RGBA PNG): tileable water ripples and cloud cover for
the scrolling scenery, a soft round glow for beacons and halos, and the sky and ground of the HUD's
attitude dial with its horizon and pitch marks. The PNGs are committed; run this
only to change them (standard library only)."""
import math
import os
import random
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "textures")


def write_png(path, size, pixels):
    """pixels: rows of (r, g, b, a) tuples, 0..255."""
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
                + chunk(b"IEND", b""))


def tiled_noise(size, seed, cells):
    """Value noise on a grid that wraps, so the picture repeats without seams; 0..1."""
    rng = random.Random(seed)
    grid = [[rng.random() for _ in range(cells)] for _ in range(cells)]

    def at(x, y):
        fx, fy = x * cells / size, y * cells / size
        x0, y0 = int(fx), int(fy)
        tx, ty = fx - x0, fy - y0
        tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
        a = grid[y0 % cells][x0 % cells]
        b = grid[y0 % cells][(x0 + 1) % cells]
        c = grid[(y0 + 1) % cells][x0 % cells]
        d = grid[(y0 + 1) % cells][(x0 + 1) % cells]
        return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty

    return [[at(x, y) for x in range(size)] for y in range(size)]


def layered(size, seed, octaves):
    layers = [tiled_noise(size, seed + i, 4 << i) for i in range(octaves)]
    total = sum(0.5 ** i for i in range(octaves))
    return [[sum(layers[i][y][x] * 0.5 ** i for i in range(octaves)) / total for x in range(size)]
            for y in range(size)]


def clamp(v):
    return max(0, min(255, int(round(v))))


def water(size=128):
    n = layered(size, 7, 4)
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            crest = max(0.0, (n[y][x] - 0.55) * 4) ** 2
            row.append((clamp(30 + 40 * n[y][x] + 160 * crest), clamp(90 + 60 * n[y][x] + 150 * crest),
                        clamp(150 + 60 * n[y][x] + 100 * crest), 255))
        rows.append(row)
    return rows


def clouds(size=128):
    n = layered(size, 11, 4)
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            cover = 1 / (1 + math.exp(-12 * (n[y][x] - 0.52)))
            shade = 225 + 30 * cover
            row.append((clamp(shade), clamp(shade), clamp(shade + 5), clamp(255 * cover)))
        rows.append(row)
    return rows


def glow(size=64):
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) / (size / 2)
            row.append((255, 255, 255, clamp(255 * max(0.0, 1 - d) ** 2)))
        rows.append(row)
    return rows


def horizon(size=128):
    """Sky over ground, split by a white horizon, with short marks above and below it."""
    rows = []
    half = size // 2
    for y in range(size):
        row = []
        for x in range(size):
            if y < half:
                t = y / half
                px = (clamp(60 + 40 * t), clamp(120 + 50 * t), clamp(200 + 30 * t), 255)
            else:
                t = (y - half) / half
                px = (clamp(140 - 50 * t), clamp(95 - 35 * t), clamp(55 - 20 * t), 255)
            if abs(y + 0.5 - half) <= 1.5:
                px = (255, 255, 255, 255)
            for step in (-2, -1, 1, 2):
                mark = half + step * size // 8
                width = size // 8 if step % 2 else size // 5
                if abs(y + 0.5 - mark) <= 0.8 and abs(x + 0.5 - size / 2) <= width / 2:
                    px = (245, 245, 245, 255)
            row.append(px)
        rows.append(row)
    return rows


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, make in (("water", water), ("clouds", clouds), ("glow", glow), ("horizon", horizon)):
        pixels = make()
        write_png(os.path.join(OUT, name + ".png"), len(pixels), pixels)


if __name__ == "__main__":
    main()
