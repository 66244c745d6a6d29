#!/usr/bin/python3
"""Writes the advance widths of Liberation Sans 2, regular and bold, for the characters of
Latin-1 as a C++ include, so that the page's build can break and fit the labels' texts as a
browser will, in the page's own fonts (which keep these advances).

Usage: font-metrics.py OUT.inc
"""
import sys

from fontTools.ttLib import TTFont

SOURCE = "/usr/share/fonts/truetype/liberation2/LiberationSans-{}.ttf"


def advances(style):
    font = TTFont(SOURCE.format(style))
    cmap = font.getBestCmap()
    metrics = font["hmtx"]
    return font["head"].unitsPerEm, [
        metrics[cmap[c]][0] if c in cmap else 0 for c in range(256)
    ]


def main():
    lines = ["// Made by web/fonts/font-metrics.py from fonts-liberation2 when the page is built."]
    units, regular = advances("Regular")
    _, bold = advances("Bold")
    lines.append(f"inline constexpr int kUnitsPerEm = {units};")
    for name, table in (("kRegularAdvances", regular), ("kBoldAdvances", bold)):
        lines.append(f"inline constexpr std::array<int16_t, 256> {name}{{{{")
        lines.append(", ".join(str(a) for a in table))
        lines.append("}};")
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


main()
