#!/usr/bin/env python3
"""Draws the launcher's pictures and writes them beside this script.

background.bmp  543 x 315, 24 bits per pixel: a deep-blue sky that pales
                towards the horizon, so that dark-blue captions over it stay
                readable, distant mountains, and green fields with a dirt
                track running towards them.
Lanternhold.ico 32 x 32 and 16 x 16, 16 colours with a transparency mask:
                a yellow open folder, a sheet with cyan lines and a white
                pointing hand.

Only the standard library is used; the output is the same on every run.
"""

import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

WIDTH, HEIGHT = 543, 315
HORIZON = 236  # three quarters down


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


class Noise:
    """A small linear congruential generator: the same texture every run."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x7FFFFFFF


def sky(y):
    zenith, middle, haze = (20, 45, 130), (110, 160, 228), (172, 202, 240)
    if y < 70:
        return mix(zenith, middle, math.sqrt(y / 70))
    return mix(middle, haze, (y - 70) / (HORIZON - 70))


def ridge(x):
    """Top of the mountains at column x: low behind the caption columns,
    a taller peak in the middle where the track leads."""
    far = 226 - 6 * math.sin(x / 23.0) - 4 * math.sin(x / 9.0 + 1.3)
    peak = 200 + abs(x - 245) * 0.55
    return min(HORIZON, far, peak) if 180 <= x <= 300 else min(HORIZON, far)


def track_edges(y):
    """Left and right edge of the dirt track on row y of the fields."""
    t = (y - HORIZON) / (HEIGHT - 1 - HORIZON)
    centre = 245 + 30 * t * t
    half = 2 + 70 * t
    return centre - half, centre + half


def background():
    noise = Noise(1234)
    rows = []
    for y in range(HEIGHT):
        row = []
        for x in range(WIDTH):
            grain = noise.next() - 0.5
            if y < ridge(x):
                colour = sky(y)
            elif y < HORIZON:
                depth = (y - ridge(x)) / max(1.0, HORIZON - ridge(x))
                colour = mix((120, 132, 168), (84, 96, 130), depth)
            else:
                left, right = track_edges(y)
                t = (y - HORIZON) / (HEIGHT - HORIZON)
                if left <= x <= right:
                    colour = mix((170, 140, 100), (140, 100, 62), t)
                else:
                    stripe = 0.5 + 0.5 * math.sin((x - 245) / (8 + 40 * t) + y / 5.0)
                    colour = mix(mix((78, 140, 70), (52, 128, 40), t),
                                 (96, 160, 60), stripe * 0.35)
                grain *= 2.5
            row.append(tuple(max(0, min(255, round(c + grain * 6))) for c in colour))
        rows.append(row)
    return rows


def write_bmp(path, rows):
    height, width = len(rows), len(rows[0])
    stride = (width * 3 + 3) & ~3
    pixels = bytearray()
    for row in reversed(rows):  # bottom-up
        for red, green, blue in row:
            pixels += bytes((blue, green, red))
        pixels += bytes(stride - width * 3)
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels),
                         3780, 3780, 0, 0)
    with open(path, "wb") as out:
        out.write(struct.pack("<2sIHHI", b"BM", 14 + len(header) + len(pixels), 0, 0,
                              14 + len(header)))
        out.write(header)
        out.write(pixels)


# The standard 16-colour palette.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, OLIVE, GREY, YELLOW, CYAN, WHITE = 0, 3, 8, 11, 14, 15


def inside_polygon(u, v, points):
    result = False
    for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
        if (y1 > v) != (y2 > v) and u < x1 + (v - y1) * (x2 - x1) / (y2 - y1):
            result = not result
    return result


def icon_layers():
    """Shapes on a 16 x 16 design grid, back to front: (fill, outline, test)."""
    folder_back = [(0.5, 3.0), (5.0, 3.0), (6.0, 4.2), (12.5, 4.2), (12.5, 13.5), (0.5, 13.5)]
    sheet = [(3.0, 1.0), (11.0, 1.0), (11.0, 10.0), (3.0, 10.0)]
    folder_front = [(2.8, 8.2), (14.8, 8.2), (12.5, 13.5), (0.5, 13.5)]
    # A fist at the lower right, its index finger pointing left.
    hand = [(5.0, 10.2), (10.4, 10.2), (11.0, 9.3), (15.5, 9.3), (15.5, 15.5),
            (10.4, 15.5), (10.4, 12.8), (5.0, 12.8)]

    def lines(u, v):
        return 4.0 <= u <= 10.0 and any(abs(v - line) < 0.45 for line in (3.5, 5.5, 7.5))

    def fingers(u, v):
        return 11.2 <= u <= 15.0 and any(abs(v - line) < 0.2 for line in (11.6, 13.1, 14.6))

    return [
        (OLIVE, BLACK, lambda u, v: inside_polygon(u, v, folder_back)),
        (WHITE, GREY, lambda u, v: inside_polygon(u, v, sheet)),
        (CYAN, None, lines),
        (YELLOW, OLIVE, lambda u, v: inside_polygon(u, v, folder_front)),
        (WHITE, BLACK, lambda u, v: inside_polygon(u, v, hand)),
        (GREY, None, fingers),
    ]


def icon_image(size):
    """Palette indices, None where transparent."""
    pixels = [[None] * size for _ in range(size)]
    scale = 16.0 / size
    for fill, outline, test in icon_layers():
        covered = [[test((x + 0.5) * scale, (y + 0.5) * scale) for x in range(size)]
                   for y in range(size)]
        for y in range(size):
            for x in range(size):
                if not covered[y][x]:
                    continue
                edge = outline is not None and any(
                    not (0 <= x + dx < size and 0 <= y + dy < size and covered[y + dy][x + dx])
                    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                pixels[y][x] = outline if edge else fill
    return pixels


def icon_entry(pixels):
    size = len(pixels)
    xor_stride = (size * 4 // 8 + 3) & ~3
    and_stride = (size // 8 + 3) & ~3
    xor, mask = bytearray(), bytearray()
    for row in reversed(pixels):  # bottom-up
        packed = bytearray(xor_stride)
        bits = bytearray(and_stride)
        for x, index in enumerate(row):
            if index is None:
                bits[x // 8] |= 0x80 >> (x % 8)
                index = 0
            packed[x // 2] |= index << (4 if x % 2 == 0 else 0)
        xor += packed
        mask += bits
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, len(xor) + len(mask),
                         0, 0, 16, 0)
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    return header + palette + bytes(xor) + bytes(mask)


def write_ico(path, sizes):
    images = [icon_entry(icon_image(size)) for size in sizes]
    offset = 6 + 16 * len(images)
    with open(path, "wb") as out:
        out.write(struct.pack("<HHH", 0, 1, len(images)))
        for size, image in zip(sizes, images):
            out.write(struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), offset))
            offset += len(image)
        for image in images:
            out.write(image)


if __name__ == "__main__":
    write_bmp(os.path.join(HERE, "background.bmp"), background())
    write_ico(os.path.join(HERE, "Lanternhold.ico"), [32, 16])
