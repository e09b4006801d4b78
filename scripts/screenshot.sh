#!/usr/bin/env bash
# Takes a picture of an X display (an Xvfb session) as the screen shows it:
#   bash scripts/screenshot.sh :99 shot.png
# The screen is read in one piece (ImageMagick's import). Not with `xwd -root`:
# Qt gives its windows a colormap of their own, so xwd reads the screen piece by
# piece, window by window, and shows many of the program's windows lying over
# another of its windows (dialogs, message boxes, menus, drop-down lists) as
# solid black, while the screen shows them painted.
set -euo pipefail
usage="usage: screenshot.sh DISPLAY FILE.png"
display=${1:?$usage}
file=${2:?$usage}
DISPLAY=$display import -window root "$file"
