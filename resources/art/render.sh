#!/bin/sh
# Renders the pictures of the main window and the application icon from the SVG drawings in this
# directory into resources/. Needs rsvg-convert (Debian package librsvg2-bin), ImageMagick 6
# (imagemagick) and the fonts of fonts-liberation2 and fonts-dejavu-core. The build itself uses
# the committed results and needs none of these tools. The browser edition shows the drawings
# themselves instead of the JPEGs: render_page.py beside this script makes its versions.
set -eu
cd "$(dirname "$0")"
out=..
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# jpeg NAME WIDTH HEIGHT: NAME.svg into ../NAME.jpg as baseline sequential JPEG with 8-bit samples
# and three components (also for the grey logo), without chroma subsampling and without metadata,
# so that rendering again gives the same bytes.
jpeg() {
    rsvg-convert --width "$2" --height "$3" "$1.svg" --output "$tmp/$1.png"
    convert "$tmp/$1.png" -background white -alpha remove -alpha off -colorspace sRGB \
        -type TrueColor -sampling-factor 1x1 -quality 92 -interlace none -strip "$out/$1.jpg"
}

jpeg thumbs_down 161 160
jpeg thumbs_up 160 160
jpeg logo 181 179
jpeg ende 323 269

# The application icon. The designed size is 32 x 32 pixels in a palette of at most 16 colours
# with transparent corners; every other size of the icon theme is 8-bit RGBA. The scalable icon
# is abiturwahl_icon.svg itself.
rsvg-convert --width 32 --height 32 abiturwahl_icon.svg --output "$tmp/icon.png"
convert "$tmp/icon.png" +dither -colors 16 -strip PNG8:"$out/abiturwahl.png"
mkdir -p "$out/icons"
for size in 16 22 24 48 64 128 256; do
    rsvg-convert --width $size --height $size abiturwahl_icon.svg --output "$tmp/icon_$size.png"
    convert "$tmp/icon_$size.png" -strip PNG32:"$out/icons/abiturwahl_$size.png"
done
