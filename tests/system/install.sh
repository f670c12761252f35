#!/usr/bin/env bash
# What an install puts in the desktop's menus: for each program a valid entry and description, with a release for the
# programs' version, and its icon at every size of the theme.
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$1" --prefix "$work" >/dev/null
share=$work/share

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# size_of PNG prints WIDTHxHEIGHT, from its header.
size_of() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", (($1 * 256 + $2) * 256 + $3) * 256 + $4, (($5 * 256 + $6) * 256 + $7) * 256 + $8 }'
}

version=$("$work/bin/dunkora" --version)
version=${version#dunkora }
for app in Dunkora Zindle; do
    id=com.dunkora.$app
    entry=$share/applications/$id.desktop
    about=$share/metainfo/$id.metainfo.xml
    desktop-file-validate "$entry" || fail "$entry"
    appstreamcli validate --no-net "$about" >"$work/said" || fail "$about: $(cat "$work/said")"
    [[ -x $work/bin/$(sed -n 's/^Exec=//p' "$entry") ]] || fail "$entry starts no installed program"
    grep -qx "Icon=$id" "$entry" || fail "$entry names another icon"
    grep -q '<content_rating type="oars-1.1"' "$about" || fail "$about has no content rating"
    grep -qE "<release version=\"$version\" date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\"" "$about" || fail "$about has no release $version"
    [[ -s $share/icons/hicolor/scalable/apps/$id.svg ]] || fail "$app has no scalable icon"
    for size in 16 24 32 48 64 128 256 512; do
        picture=$share/icons/hicolor/${size}x$size/apps/$id.png
        [[ -f $picture && $(size_of "$picture") == "${size}x$size" ]] || fail "$picture is missing or of another size"
    done
done
# Each description and its entry together.
appstreamcli validate-tree --no-net "$work" >"$work/said" || fail "$(cat "$work/said")"
echo "Both programs are in the menus, with their icons and descriptions."
