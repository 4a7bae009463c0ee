#!/usr/bin/env python3
"""Writes Quorvandel.ico, the program's icon "MAINICON", from the picture below.

The icon is a single 32 x 32 image in the 16 standard Windows colours, stored the classic way: a
BITMAPINFOHEADER, a 16-entry palette, the 4-bit colour bitmap and the 1-bit transparency mask, both
bottom-up. The build uses the committed .ico; run this script only after editing the picture:

    python3 app/icon/make_icon.py
"""

import pathlib
import struct

# One letter per palette entry, in palette order; "." is transparent.
PALETTE = {
    "k": (0x00, 0x00, 0x00),  # black
    "m": (0x80, 0x00, 0x00),  # maroon
    "g": (0x00, 0x80, 0x00),  # green
    "o": (0x80, 0x80, 0x00),  # olive
    "n": (0x00, 0x00, 0x80),  # navy
    "p": (0x80, 0x00, 0x80),  # purple
    "t": (0x00, 0x80, 0x80),  # teal
    "s": (0xC0, 0xC0, 0xC0),  # silver
    "d": (0x80, 0x80, 0x80),  # grey
    "r": (0xFF, 0x00, 0x00),  # red
    "l": (0x00, 0xFF, 0x00),  # lime
    "y": (0xFF, 0xFF, 0x00),  # yellow
    "b": (0x00, 0x00, 0xFF),  # blue
    "f": (0xFF, 0x00, 0xFF),  # fuchsia
    "c": (0x00, 0xFF, 0xFF),  # aqua
    "w": (0xFF, 0xFF, 0xFF),  # white
}
TRANSPARENT = "."

# A blue-rimmed clock at ten past ten, and over its lower right corner a red badge with the power
# mark: the program switches the machine off at a set time.
PICTURE = [
    "..........kkkkkkkk..............",
    "........kkkbbbbbbkkk............",
    "......kkbbbbbbbbbbbbkk..........",
    ".....kbbbbbwwwwwwbbbbbk.........",
    "....kbbbbwwwwkkwwwwbbbbk........",
    "...kbbbwwdwwwkkwwwdwwbbbk.......",
    "..kbbbwwwdwwwkkwwwdwwwbbbk......",
    "..kbbwwwwwwwwwwwwwwwwwwbbk......",
    ".kbbbwwwwwwwwwwwwwwwwwwbbbk.....",
    ".kbbwddwwwwwwwwwwwwwwddsbbk.....",
    "kkbbwwwwkkkwwwwwwwwkkwwsbbbk....",
    "kbbwwwwwwkkkwwwwwkkkwwwwsbbk....",
    "kbbwwwwwwwkkkrwkkkwwwwwwsbbk....",
    "kbbwkkkwwwwkkrrkwwwwwkkksbbk....",
    "kbbwkkkwwwwwwrrwwwwwwkkksbbk....",
    "kbbwwwwwwwwwwwwwwwwwwwwwsbbk....",
    "kbbwwwwwwwwwwwwwwwwwwwwwwwwk....",
    "kkbbwwwwwwwwwwwwwwwwwmmmmmmww...",
    ".kbbwddwwwwwwwwwwwwwmmrrrrmmww..",
    ".kbbbwwwwwwwwwwwwwwmrrrwwrrrmww.",
    "..kbbwwwwwwwwwwwwwmrrrrwwrrrrmw.",
    "..kbbbwwwdwwwkkwwmmrwwrwwrwwrmmw",
    "...kbbbwwdwwwkkwwmrwwrrwwrrwwrmw",
    "....kbbbbsswwkkwwmrwwrrwwrrwwrmw",
    ".....kbbbbbssssswmrwwrrwwrrwwrmw",
    "......kkbbbbbbbbwmrwwrrrrrrwwrmw",
    "........kkbbbbbbwmmrwwrrrrwwrmmw",
    "..........kkkkkkkwmrrwwwwwwrrmw.",
    ".................wwmrrwwwwrrmww.",
    "..................wwmmrrrrmmww..",
    "...................wwmmmmmmww...",
    ".....................wwwwww.....",
]

SIZE = 32


def colour_bitmap():
    """4 bits a pixel, two pixels a byte, rows bottom-up; transparent pixels are black."""
    letters = list(PALETTE)
    data = bytearray()
    for row in reversed(PICTURE):
        index = [0 if c == TRANSPARENT else letters.index(c) for c in row]
        data += bytes(hi << 4 | lo for hi, lo in zip(index[0::2], index[1::2]))
    return bytes(data)


def mask_bitmap():
    """1 bit a pixel, set where the picture is transparent; rows bottom-up, 4 bytes each."""
    data = bytearray()
    for row in reversed(PICTURE):
        bits = 0
        for c in row:
            bits = bits << 1 | (c == TRANSPARENT)
        data += bits.to_bytes(SIZE // 8, "big")
    return bytes(data)


def icon_image():
    pixels = colour_bitmap() + mask_bitmap()
    # The height counts the colour bitmap and the mask together.
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 4, 0, len(pixels), 0, 0, 16, 0)
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE.values())
    return header + palette + pixels


def icon_file():
    image = icon_image()
    directory = struct.pack("<HHH", 0, 1, 1)  # reserved, type 1 (icon), one image
    entry_offset = len(directory) + 16
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), entry_offset)
    return directory + entry + image


def main():
    assert len(PICTURE) == SIZE and all(len(row) == SIZE for row in PICTURE)
    assert all(c in PALETTE or c == TRANSPARENT for row in PICTURE for c in row)
    out = pathlib.Path(__file__).with_name("Quorvandel.ico")
    out.write_bytes(icon_file())


if __name__ == "__main__":
    main()
