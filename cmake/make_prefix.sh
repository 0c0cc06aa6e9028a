#!/bin/sh
# make_prefix.sh BASE PREFIX: makes the Wine prefix PREFIX as a copy of the prefix BASE, unless
# this Wine made it already; makes BASE first in the same way, with wineboot, where it is not.
# Nothing is ever run in BASE: a prefix is copied only while no Wine writes to it.
#
# A base has no Mono or Gecko prompts, and the fonts Wine's dialogs, its window frames and the
# designed faces need (Wine's Tahoma and Marlett, Debian's Liberation and DejaVu faces),
# without which text falls back to a serif face and the frames' buttons show letters.
#
# Wine's programs, libraries, code pages and faces, all but a few megabytes of the 700 a prefix
# holds, are written only when wineboot makes or updates a prefix: a copy shares those files
# with its base as hard links, and has its own copy of everything else (the registry, the ini
# and inf files, the users' folders), which is what programs and tests write. A build's dozen
# prefixes thus take the disk of one. Where hard links cannot be made (another file system),
# the copy is whole. Since wineboot would update a prefix of another Wine in place, through
# the links, each prefix's "ready" names the Wine that made it, and a prefix of another Wine is
# made again.
set -e
base=$1
prefix=$2
trap '[ $? -eq 0 ] || echo "make_prefix.sh: could not make the prefix $prefix" >&2' EXIT
wine=$(wine --version 2>/dev/null)

made_by_this_wine() {
  [ "$(cat "$1/ready" 2>/dev/null)" = "$wine" ]
}

# fontconfig is shown no folder meanwhile, so the base's registry lists none of the host's
# faces: a copy lists those that fontconfig shows the programs run in it, or none.
boot() {
  rm -rf "$base"
  printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$base.fonts.conf"
  WINEPREFIX="$base" WINEDLLOVERRIDES="mscoree,mshtml=" FONTCONFIG_FILE="$base.fonts.conf" \
    DISPLAY= wineboot --init >/dev/null 2>&1
  WINEPREFIX="$base" wineserver -w
  rm "$base.fonts.conf"
  cp /usr/share/wine/fonts/tahoma*.ttf /usr/share/wine/fonts/marlett.ttf \
     /usr/share/fonts/truetype/liberation/Liberation*.ttf \
     /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf "$base/drive_c/windows/Fonts/"
  echo "$wine" >"$base/ready"
}

copy() {
  part="$prefix.part"
  rm -rf "$prefix" "$part"
  if cp -a --link "$base" "$part" 2>/dev/null; then
    find "$part" -type f ! \( -name '*.dll' -o -name '*.exe' -o -name '*.drv' -o -name '*.sys' \
        -o -name '*.ocx' -o -name '*.cpl' -o -name '*.acm' -o -name '*.ax' -o -name '*.ds' \
        -o -name '*.tlb' -o -name '*.nls' -o -name '*.msstyles' -o -name '*.ttf' \) \
      -exec sh -c 'for file; do cp -p "$file" "$file.own" && mv "$file.own" "$file"; done' sh {} +
  else
    rm -rf "$part"
    cp -a "$base" "$part"
  fi
  # Where the prefix's wineserver keeps its socket: a name of the base's, which Wine makes anew
  # for a prefix without one, as for a new prefix.
  rm -f "$part/wineserver"
  mv "$part" "$prefix"
}

made_by_this_wine "$prefix" && exit 0
mkdir -p "$(dirname "$prefix")" "$(dirname "$base")"
exec 9>"$prefix.lock"
flock 9
made_by_this_wine "$prefix" && exit 0
(
  flock 8
  made_by_this_wine "$base" || boot
) 8>"$base.lock"
copy
