#!/bin/sh
# Converts one UTF-8 text with LF line ends into CP866 with CR LF line ends.
set -e
iconv -f UTF-8 -t CP866 "$1" | sed 's/$/\r/' > "$2.tmp"
mv "$2.tmp" "$2"
