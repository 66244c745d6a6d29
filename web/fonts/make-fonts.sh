#!/usr/bin/env bash
# Makes the page's fonts from Debian's Liberation Sans 2 (fonts-liberation2) with Debian's
# fontTools (fonttools, python3-brotli): regular and bold, cut down to Latin-1 and the German
# quotation marks, dash and ellipsis, renamed to "Abiturwahl Sans" (a cut-down font is a
# modified version, which may not carry the reserved names "Liberation" and "Arimo"), as WOFF2,
# with the licence beside them. The same input gives the same bytes: run it again after an
# update of fonts-liberation2 and check in what changed.
set -euo pipefail
cd "$(dirname "$0")"

SOURCE=/usr/share/fonts/truetype/liberation2
FAMILY="Abiturwahl Sans"
# Latin-1 without its control characters; – “ ” „ …
UNICODES=U+0020-007E,U+00A0-00FF,U+2013,U+201C,U+201D,U+201E,U+2026
# Name records kept: copyright, names, version, maker and designer with their addresses,
# licence and its address. The trademark line and the description name the original.
NAME_IDS=0,1,2,3,4,5,6,8,9,11,12,13,14

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for style in Regular Bold; do
    pyftsubset "$SOURCE/LiberationSans-$style.ttf" --output-file="$work/$style.ttf" \
        --unicodes="$UNICODES" --name-IDs="$NAME_IDS" --drop-tables+=FFTM
    /usr/bin/python3 rename-font.py "$work/$style.ttf" "AbiturwahlSans-$style.woff2" \
        "$FAMILY" "$style"
done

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
} | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}' >OFL.txt
