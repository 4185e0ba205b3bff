#!/usr/bin/python3
"""Prints src/pdf/font_widths.h: the advance widths of the PDF writer's fonts, in thousandths of the text size.

    tools/make_font_widths.py > src/pdf/font_widths.h

Needs the Debian packages python3-fonttools, fonts-liberation (whose Serif and Sans have the metrics of Times
New Roman and Arial) and fonts-urw-base35 (Symbol).
"""

import re
from pathlib import Path

from fontTools.ttLib import TTFont

LIBERATION = Path("/usr/share/fonts/truetype/liberation")
SYMBOL_METRICS = Path("/usr/share/fonts/type1/urw-base35/StandardSymbolsPS.afm")

# Table, font file, and the width of the codes that have no character.
TRUETYPE_TABLES = [
    ("kTimesWidths", "LiberationSerif-Regular.ttf", 778),
    ("kTimesBoldWidths", "LiberationSerif-Bold.ttf", 778),
    ("kTimesItalicWidths", "LiberationSerif-Italic.ttf", 778),
    ("kTimesBoldItalicWidths", "LiberationSerif-BoldItalic.ttf", 778),
    ("kArialWidths", "LiberationSans-Regular.ttf", 750),
    ("kArialBoldWidths", "LiberationSans-Bold.ttf", 750),
]
CODES_WITHOUT_CHARACTER = {127, 129, 141, 143, 144, 157}
SYMBOL_CODES = {*range(32, 127), *range(161, 255)} - {240}
SYMBOL_UNUSED_WIDTH = 600
COURIER_WIDTH = 600
WIDTHS_PER_LINE = 16


def truetype_widths(file, unused_width):
    font = TTFont(LIBERATION / file)
    glyphs, em = font.getBestCmap(), font["head"].unitsPerEm

    def width(code):
        advance, _ = font["hmtx"][glyphs[ord(bytes([code]).decode("cp1252"))]]
        return (advance * 1000 + em // 2) // em

    return [unused_width if code in CODES_WITHOUT_CHARACTER else width(code) for code in range(32, 256)]


def symbol_widths():
    widths = dict(re.findall(r"^C (\d+) ; WX (\d+) ;", SYMBOL_METRICS.read_text(), re.MULTILINE))
    return [int(widths[str(code)]) if code in SYMBOL_CODES else SYMBOL_UNUSED_WIDTH for code in range(30, 256)]


def print_table(name, widths):
    print(f"inline constexpr int16_t {name}[{len(widths)}] = {{")
    for start in range(0, len(widths), WIDTHS_PER_LINE):
        print("   " + "".join(f"{width:5}," for width in widths[start : start + WIDTHS_PER_LINE]))
    print("};\n")


def main():
    print("// Advance widths in thousandths of the text size. Every table ends with code 255.")
    print("// Made by tools/make_font_widths.py: do not edit.")
    print("#pragma once\n\n#include <cstdint>\n\nnamespace velmora {\n\n// clang-format off")
    print_table("kCourierWidths", [COURIER_WIDTH] * 224)
    for name, file, unused_width in TRUETYPE_TABLES:
        print_table(name, truetype_widths(file, unused_width))
    print_table("kSymbolWidths", symbol_widths())
    print("// clang-format on\n\n}  // namespace velmora")


if __name__ == "__main__":
    main()
