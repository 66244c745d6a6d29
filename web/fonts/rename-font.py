"""Gives a font a family name of its own and saves it as WOFF2.

Usage: rename-font.py IN.ttf OUT.woff2 FAMILY STYLE (STYLE: Regular or Bold)
"""
import sys

from fontTools.ttLib import TTFont

RESERVED = ("Liberation", "Arimo", "Tinos", "Cousine")


def rename(font, family, style):
    postscript = family.replace(" ", "") + "-" + style
    full = family if style == "Regular" else family + " " + style
    version = font["name"].getDebugName(5)
    names = {1: family, 2: style, 3: postscript + " " + version, 4: full, 6: postscript}
    for record in font["name"].names:
        if record.nameID in names:
            record.string = names[record.nameID]
    for record in font["name"].names:
        text = record.toUnicode()
        if any(reserved in text for reserved in RESERVED):
            sys.exit(f"name {record.nameID} still holds a reserved name: {text!r}")


def main():
    source, target, family, style = sys.argv[1:]
    font = TTFont(source, recalcTimestamp=False)
    rename(font, family, style)
    font.flavor = "woff2"
    font.save(target, reorderTables=True)


main()
