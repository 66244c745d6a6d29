#!/usr/bin/env bash
# Fills the page's shell: the window's markup and title (made by the markup tool) and, as base64,
# the icon, the two fonts and the four pictures, so that the page is one file that loads nothing
# else.
#   embed-resources.sh TEMPLATE OUTPUT RESOURCES_DIR FONTS_DIR WINDOW_MARKUP TITLE_MARKUP
set -euo pipefail
template=$1 output=$2 resources=$3 fonts=$4 window=$5 title_file=$6
b64() { base64 -w0 "$1"; }
# The title goes into a sed replacement: its backslashes, ampersands and bars are taken literally.
title=$(<"$title_file")
title=${title//\\/\\\\}
title=${title//&/\\&}
title=${title//|/\\|}
sed -e "s|@TITLE@|$title|" \
    -e "s|@ICON@|$(b64 "$resources/abiturwahl.png")|" \
    -e "s|@FONT_REGULAR@|$(b64 "$fonts/AbiturwahlSans-Regular.woff2")|" \
    -e "s|@FONT_BOLD@|$(b64 "$fonts/AbiturwahlSans-Bold.woff2")|" \
    -e "s|@THUMBS_DOWN@|$(b64 "$resources/thumbs_down.jpg")|" \
    -e "s|@THUMBS_UP@|$(b64 "$resources/thumbs_up.jpg")|" \
    -e "s|@LOGO@|$(b64 "$resources/logo.jpg")|" \
    -e "s|@CLOSING@|$(b64 "$resources/ende.jpg")|" \
    -e "/^@WINDOW@\$/{r $window" -e "d}" \
    "$template" >"$output.tmp"
mv "$output.tmp" "$output"
