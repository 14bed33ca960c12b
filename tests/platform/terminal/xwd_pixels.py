#!/usr/bin/env python3
"""Reads an X window dump (xwd, ZPixmap of 24 or 32 bits per pixel, as Xvfb's root window
gives) and counts the pixels near a colour, for the sixel end-to-end test.

    xwd_pixels.py SHOT.xwd RRGGBB [--png OUT.png]

prints the number of pixels whose red, green and blue are each within 8 of RRGGBB, and
the bounding box of those pixels; --png writes the whole shot as a PNG for a person."""

import struct
import sys
import zlib


def read_xwd(path):
    data = open(path, "rb").read()
    fields = struct.unpack(">25I", data[:100])
    header_size, _, pixmap_format, depth, width, height = fields[:6]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    red_mask, green_mask, blue_mask = fields[14], fields[15], fields[16]
    ncolors = fields[19]
    if pixmap_format != 2 or bits_per_pixel not in (24, 32):
        raise SystemExit(f"unsupported dump: format {pixmap_format}, {bits_per_pixel} bits")
    start = header_size + 12 * ncolors
    step = bits_per_pixel // 8
    order = "<" if byte_order == 0 else ">"

    def shift(mask):
        return (mask & -mask).bit_length() - 1

    shifts = [shift(m) for m in (red_mask, green_mask, blue_mask)]
    rows = []
    for y in range(height):
        line = data[start + y * bytes_per_line: start + y * bytes_per_line + width * step]
        row = []
        for x in range(width):
            chunk = line[x * step: x * step + step]
            value = int.from_bytes(chunk, "little" if order == "<" else "big")
            row.append(tuple((value >> s) & 255 for s in shifts))
        rows.append(row)
    return width, height, rows


def write_png(path, width, height, rows):
    raw = b"".join(b"\0" + bytes(c for p in row for c in p) for row in rows)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw)))
        out.write(chunk(b"IEND", b""))


def main():
    path, colour = sys.argv[1], int(sys.argv[2], 16)
    want = ((colour >> 16) & 255, (colour >> 8) & 255, colour & 255)
    width, height, rows = read_xwd(path)
    if "--png" in sys.argv:
        write_png(sys.argv[sys.argv.index("--png") + 1], width, height, rows)
    count, box = 0, [width, height, -1, -1]
    for y, row in enumerate(rows):
        for x, p in enumerate(row):
            if all(abs(a - b) <= 8 for a, b in zip(p, want)):
                count += 1
                box = [min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y)]
    print(count, *box)


main()
