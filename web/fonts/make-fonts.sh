#!/usr/bin/env bash
# Makes the page's fonts from Debian's Liberation Sans 2 (fonts-liberation2) with Debian's
# fontTools (fonttools, python3-brotli), when the page is built: regular and bold, cut down to the
# characters the page shows (the file TEXT, written by the build from the core's texts), with
# their hinting instructions (WebKitGTK lays text out in hinted advances: without them FreeType's
# autohinter widens the glyphs), renamed to "Abiturwahl Sans" (a cut-down font is a modified
# version, which may not carry the reserved names "Liberation" and "Arimo"), as WOFF2 in
# OUTPUT_DIR. The same input gives the same bytes.
#   make-fonts.sh TEXT OUTPUT_DIR
# Without arguments it writes the licence, OFL.txt, beside itself instead.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

SOURCE=/usr/share/fonts/truetype/liberation2
FAMILY="Abiturwahl Sans"
# Name records kept: copyright, names, version, maker and designer with their addresses,
# licence and its address. The trademark line and the description name the original.
NAME_IDS=0,1,2,3,4,5,6,8,9,11,12,13,14

if (($# == 2)); then
    text=$1 out=$2
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    mkdir -p "$out"
    for style in Regular Bold; do
        pyftsubset "$SOURCE/LiberationSans-$style.ttf" --output-file="$work/$style.ttf" \
            --text-file="$text" --name-IDs="$NAME_IDS" --drop-tables+=FFTM
        /usr/bin/python3 "$here/rename-font.py" "$work/$style.ttf" \
            "$out/AbiturwahlSans-$style.woff2" "$FAMILY" "$style"
    done
    exit 0
fi

# The licence: the original copyright lines and the SIL Open Font License as Debian gives them
# (in the Debian copyright file's layout: one leading space, "." for an empty line; its dashes
# came through as "?").
copyright=/usr/share/doc/fonts-liberation2/copyright
{
    echo "$FAMILY (AbiturwahlSans-Regular.woff2, AbiturwahlSans-Bold.woff2) is a modified"
    echo "version of Liberation Sans 2 (regular and bold): a subset, renamed."
    echo
    sed -n '/^Files: \*$/,/^License:/p' "$copyright" | sed -n 's/^ //p'
    echo
    sed -n '/^License: SIL-OFL-1.1$/,/^Files:/p' "$copyright" | sed -e '1d;$d' |
        sed -e 's/^ //' -e 's/^\.$//' -e 's/substituting ? in part or in whole ?/substituting -- in part or in whole --/'
} | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}' >"$here/OFL.txt"
