#!/usr/bin/python3
"""Makes the browser edition's versions of the window's four pictures from the SVG drawings in
this directory: resources/page/NAME.svg for thumbs_down, thumbs_up, logo and ende.

The page shows the drawings themselves instead of the JPEGs that render.sh makes for the desktop
program, so that they stay sharp at every size and pixel density. Each drawing is changed only in
what the page needs:

- Every <text> becomes one <path> with the outlines of its glyphs, placed as the text was
  (hb-shape from libharfbuzz-bin shapes it, python3-fonttools draws the glyphs of the font the
  drawing names), so that the picture looks the same without the page's fonts and without any
  font on the system. The fonts are the ones render.sh renders with: Liberation Sans from
  fonts-liberation2 and DejaVu Sans from fonts-dejavu-core.
- The root gets preserveAspectRatio="none": like a JPEG, the picture fills the box it is drawn
  into even where the box's aspect differs slightly from the drawing's (the thumbs are 161 x 160
  and 160 x 160 drawn into 60 x 60). width and height stay the JPEG's pixel size, which is the
  size an object that does not stretch its picture shows.
- scour shrinks it: no XML prolog, no comments, no unused ids, short ids, no line breaks,
  coordinates to four significant digits (at most 0.05 units off, well below a pixel at four
  times the designed sizes). Double quotes become single ones, which a data: URL inside the
  page's JSON carries without escaping.

The drop shadow of the thumbs keeps its feGaussianBlur (standard deviation 2.5 units): a browser
paints a picture of an <img> once per size and shares it between the objects showing it.

Usage: resources/art/render_page.py (from anywhere). Made on Debian 12 with fonttools 4.38,
HarfBuzz 6.0, scour 0.38.2, fonts-liberation2 2.1.5 and fonts-dejavu-core 2.37; running it again
with these gives the same bytes. The build uses the committed results and needs none of these.
"""

import json
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

PICTURES = ["thumbs_down", "thumbs_up", "logo", "ende"]

SVG = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVG)

# The fonts the drawings may name, by family and weight: the files render.sh's fonts come from.
FONT_FILES = {
    ("Liberation Sans", "normal"): "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    ("Liberation Sans", "bold"): "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
    ("DejaVu Sans", "normal"): "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    ("DejaVu Sans", "bold"): "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
}

# The attributes of a <text> that say how its glyphs are placed; all others (fill, stroke,
# opacity, transform, ...) go over to the path unchanged.
TEXT_ATTRIBUTES = {"x", "y", "font-family", "font-weight", "font-size", "text-anchor",
                   "letter-spacing"}


def number(value):
    """A coordinate rounded to hundredths, without trailing zeros ("-0" is "0")."""
    text = f"{round(value, 2):.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def shaped(font_file, text):
    """The glyphs of text as hb-shape places them: (glyph id, x offset, y offset, x advance)
    in font units, with the font's default features (kerning among them), as Pango shapes it
    for rsvg-convert."""
    out = subprocess.run(["hb-shape", "--output-format=json", "--no-glyph-names", font_file,
                          text], check=True, capture_output=True, text=True).stdout
    return [(g["g"], g["dx"], g["dy"], g["ax"]) for g in json.loads(out)]


def outline(element, source):
    """The path data of a <text> element's glyphs, where the text would be drawn."""
    if len(element) or not (element.text or "").strip():
        sys.exit(f"{source}: a <text> must hold plain text only")
    family = element.get("font-family", "").strip("'\"")
    weight = element.get("font-weight", "normal")
    weight = {"400": "normal", "700": "bold"}.get(weight, weight)
    font_file = FONT_FILES.get((family, weight))
    if font_file is None:
        sys.exit(f"{source}: no font file known for {family!r} in weight {weight!r}")
    font = TTFont(font_file)
    glyph_set = font.getGlyphSet()
    scale = float(element.get("font-size")) / font["head"].unitsPerEm
    spacing = float(element.get("letter-spacing", "0"))
    glyphs = shaped(font_file, element.text.strip())
    # Letter spacing goes between the glyphs, not after the last: the text's width as rsvg-convert
    # (Pango) anchors it, which is where the JPEGs show it.
    width = sum(advance * scale for _, _, _, advance in glyphs) + spacing * (len(glyphs) - 1)
    anchor = element.get("text-anchor", "start")
    x = float(element.get("x", "0")) - {"start": 0, "middle": width / 2, "end": width}[anchor]
    y = float(element.get("y", "0"))
    pen = SVGPathPen(glyph_set, ntos=number)
    for glyph, dx, dy, advance in glyphs:
        name = font.getGlyphName(glyph)
        transform = (scale, 0, 0, -scale, x + dx * scale, y - dy * scale)
        glyph_set[name].draw(TransformPen(pen, transform))
        x += advance * scale + spacing
    return pen.getCommands()


def outline_texts(tree, source):
    for parent in tree.iter():
        for index, child in enumerate(list(parent)):
            if child.tag != f"{{{SVG}}}text":
                continue
            path = ET.Element(f"{{{SVG}}}path")
            path.set("d", outline(child, source))
            for key, value in child.attrib.items():
                if key not in TEXT_ATTRIBUTES:
                    path.set(key, value)
            path.tail = child.tail
            parent[index] = path


def render(name, art, out):
    source = os.path.join(art, f"{name}.svg")
    tree = ET.parse(source)
    outline_texts(tree.getroot(), source)
    tree.getroot().set("preserveAspectRatio", "none")
    with tempfile.TemporaryDirectory() as tmp:
        outlined = os.path.join(tmp, "outlined.svg")
        shrunk = os.path.join(tmp, "shrunk.svg")
        tree.write(outlined, encoding="UTF-8", xml_declaration=True)
        subprocess.run(["scour", "--quiet", "--strip-xml-prolog", "--remove-descriptive-elements",
                        "--enable-comment-stripping", "--enable-id-stripping", "--shorten-ids",
                        "--indent=none", "--no-line-breaks", "--set-precision=4",
                        "-i", outlined, "-o", shrunk], check=True)
        with open(shrunk, encoding="UTF-8") as f:
            text = f.read().strip()
    if "'" in text or "\n" in text:
        sys.exit(f"{source}: single quotes or line breaks left after scour")
    with open(os.path.join(out, f"{name}.svg"), "w", encoding="UTF-8") as f:
        f.write(text.replace('"', "'") + "\n")


def main():
    art = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(os.path.dirname(art), "page")
    os.makedirs(out, exist_ok=True)
    for name in PICTURES:
        render(name, art, out)


if __name__ == "__main__":
    main()
