#!/usr/bin/env python3
"""Converts the VGA-style console fonts (PSF 1 or 2, gzip-compressed) into a C++ source
holding one code page 437 glyph table per cell height.

    psf_to_cpp.py OUT.cpp 16:Uni2-VGA16.psf.gz,FullGreek-VGA16.psf.gz 14:... 8:...

Each font carries a Unicode table; a code page 437 byte takes its glyph from the first
font of its height whose table maps the byte's character. A byte that no font maps gets
an empty cell (the converter lists such bytes in the generated source).
"""
import gzip
import struct
import sys

# The characters of code page 437, bytes 0..255; the control bytes show their pictures.
CP437 = ("\u0000☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
         + "".join(chr(c) for c in range(32, 127)) + "⌂"
         + bytes(range(128, 256)).decode("cp437"))
# Characters some fonts map under a neighbouring code point.
ALTERNATIVES = {"►": "▶", "◄": "◀"}


def load_psf(path):
    """(height, glyph bitmaps as bytes per glyph, {code point: glyph index})."""
    data = gzip.open(path).read()
    unicode_map = {}
    if data[:2] == b"\x36\x04":  # PSF 1: 8 pixels wide, 256 or 512 glyphs
        mode, height = data[2], data[3]
        count = 512 if mode & 1 else 256
        glyphs = [data[4 + g * height:4 + (g + 1) * height] for g in range(count)]
        pos = 4 + count * height
        if mode & 6:
            for g in range(count):
                while True:
                    (u,) = struct.unpack_from("<H", data, pos)
                    pos += 2
                    if u == 0xFFFF:
                        break
                    if u != 0xFFFE:
                        unicode_map.setdefault(u, g)
        return height, glyphs, unicode_map
    magic, _, header, flags, count, size, height, width = struct.unpack_from("<8I", data)
    if magic != 0x864AB572 or width != 8:
        raise SystemExit(f"{path}: not an 8-pixel-wide PSF font")
    glyphs = [data[header + g * size:header + (g + 1) * size] for g in range(count)]
    pos = header + count * size
    g = 0
    while flags & 1 and pos < len(data) and g < count:
        b = data[pos]
        if b == 0xFF:
            g += 1
            pos += 1
        elif b == 0xFE:
            pos += 1
        else:
            n = 1 if b < 0x80 else 2 if b < 0xE0 else 3 if b < 0xF0 else 4
            unicode_map.setdefault(ord(data[pos:pos + n].decode("utf-8")), g)
            pos += n
    return height, glyphs, unicode_map


def table_for(height, paths):
    fonts = [load_psf(p) for p in paths]
    for p, (h, _, umap) in zip(paths, fonts):
        if h != height or not umap:
            raise SystemExit(f"{p}: expected a {height}-row font with a Unicode table")
    rows, missing = [], []
    for code, ch in enumerate(CP437):
        glyph = bytes(height)
        if code != 0:
            for _, glyphs, umap in fonts:
                cp = next((ord(c) for c in (ch, ALTERNATIVES.get(ch, ch)) if ord(c) in umap), None)
                if cp is not None:
                    glyph = glyphs[umap[cp]][:height]
                    break
            else:
                missing.append(code)
        rows.append(glyph)
    return rows, missing


def main():
    out, fonts = sys.argv[1], sys.argv[2:]
    lines = ["// Generated at build time from the console fonts; do not edit.",
             '#include "graphics/console_font.h"', "",
             "namespace pinaxel::graphics {", ""]
    for font in fonts:
        height, paths = font.split(":", 1)
        height = int(height)
        paths = paths.split(",")
        rows, missing = table_for(height, paths)
        lines.append("// " + ", ".join(p.rsplit("/", 1)[-1] for p in paths))
        if missing:
            lines.append("// no glyph for bytes " + ", ".join(map(str, missing)))
        lines.append(f"extern const std::uint8_t console_font_8x{height}[256 * {height}] = {{")
        for code, glyph in enumerate(rows):
            lines.append("    " + ", ".join(f"0x{b:02x}" for b in glyph) + f",  // {code}")
        lines += ["};", ""]
    lines.append("}  // namespace pinaxel::graphics")
    with open(out, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
