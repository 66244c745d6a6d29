#!/usr/bin/env bash
# Fills the page's shell: the window's markup, title and arrangements' style (made by the markup
# tool), as base64 the icon and the two fonts (cut down by the build), and URL-encoded the four
# pictures (the page's SVG versions in resources/page/), so that the page is one file that loads
# nothing else; and the year group view's markup and style (web/jahrgang/), with its list of
# known names (made by the markup tool) in place of the line @JAHRGANG_NAMES@ of its markup. The
# comments of the shell and of the view's style are left out of the page.
#   embed-resources.sh TEMPLATE OUTPUT RESOURCES_DIR FONTS_DIR WINDOW_MARKUP TITLE_MARKUP
#                      ARRANGEMENTS_STYLE JAHRGANG_MARKUP JAHRGANG_STYLE JAHRGANG_NAMES
set -euo pipefail
template=$1 output=$2 resources=$3 fonts=$4 window=$5 title_file=$6 arrangements=$7
jahrgang_markup=$8 jahrgang_style=$9 jahrgang_names=${10}
b64() { base64 -w0 "$1"; }
# The file without its comments: /* CSS */ and <!-- HTML -->, each with the line break after it.
# Neither file has such marks in a string or a script.
uncommented() { perl -0pe 's{[ \t]*/\*.*?\*/\n?}{}gs; s{<!--.*?-->\n?}{}gs' "$1"; }
# The body of a data:image/svg+xml URL: the SVG with % (first), #, <, >, " and line breaks
# percent-encoded, which makes it a valid URL inside a quoted CSS string; &, | and \ too, so that it
# goes into a sed replacement as it is. Blanks and single quotes stay, as a URL in a src may
# have them; that keeps the picture smaller than base64 would.
svg_url() {
    local s
    s=$(<"$1")
    s=${s//%/%25}
    s=${s//#/%23}
    s=${s//</%3C}
    s=${s//>/%3E}
    s=${s//\"/%22}
    s=${s//&/%26}
    s=${s//|/%7C}
    s=${s//\\/%5C}
    s=${s//$'\n'/%0A}
    printf %s "$s"
}
# The title goes into a sed replacement: its backslashes, ampersands and bars are taken literally.
title=$(<"$title_file")
title=${title//\\/\\\\}
title=${title//&/\\&}
title=${title//|/\\|}
uncommented "$jahrgang_style" >"$output.style"
sed -e "/^@JAHRGANG_NAMES@\$/{r $jahrgang_names" -e "d}" "$jahrgang_markup" >"$output.view"
trap 'rm -f "$output.style" "$output.view"' EXIT
sed -e "s|@TITLE@|$title|" \
    -e "s|@ICON@|$(b64 "$resources/abiturwahl.png")|" \
    -e "s|@FONT_REGULAR@|$(b64 "$fonts/AbiturwahlSans-Regular.woff2")|" \
    -e "s|@FONT_BOLD@|$(b64 "$fonts/AbiturwahlSans-Bold.woff2")|" \
    -e "s|@THUMBS_DOWN@|$(svg_url "$resources/page/thumbs_down.svg")|" \
    -e "s|@THUMBS_UP@|$(svg_url "$resources/page/thumbs_up.svg")|" \
    -e "s|@LOGO@|$(svg_url "$resources/page/logo.svg")|" \
    -e "s|@CLOSING@|$(svg_url "$resources/page/ende.svg")|" \
    -e "/^@WINDOW@\$/{r $window" -e "d}" \
    -e "/^@ARRANGEMENTS@\$/{r $arrangements" -e "d}" \
    -e "/^@JAHRGANG@\$/{r $output.view" -e "d}" \
    -e "/^@JAHRGANG_STYLE@\$/{r $output.style" -e "d}" \
    <(uncommented "$template") >"$output.tmp"
mv "$output.tmp" "$output"
