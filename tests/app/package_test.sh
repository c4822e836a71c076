#!/usr/bin/env bash
# The Debian package as a parent installs it: CPack writes it from the build; it holds the program,
# its menu entry, metainfo, icons at every size, manual page and copyright; lintian, appstreamcli
# and desktop-file-validate find nothing wrong; and the program taken out of it plays in a real
# window (real_window_test.sh) and ends with a click on "خروج".
#   package_test.sh BUILD_DIR VERSION REAL_WINDOW_TEST
set -euo pipefail
build=$1
version=$2
real_window_test=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Kept on purpose: the package is not uploaded to Debian, so its first changelog entry closes no
# "intent to package" bug.
kept_lintian_tags=initial-upload-closes-no-bugs
appstream_id=io.github.projectdelvano.projectdelvano

deb=$work/projectdelvano_${version}-1_$(dpkg --print-architecture).deb
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work") >"$work/cpack.log" 2>&1 \
    || fail "cpack failed: $(cat "$work/cpack.log")"
[ -f "$deb" ] || fail "no $(basename "$deb"): $(cat "$work/cpack.log")"

# What it holds.
dpkg-deb --contents "$deb" | awk '{ print $1, $6 }' >"$work/contents"
expect_file() {
    local mode=$1 path=$2
    grep -qx -- "$mode ./$path" "$work/contents" || fail "no $path ($mode) in the package: $(cat "$work/contents")"
}
expect_file -rwxr-xr-x usr/games/projectdelvano
expect_file -rw-r--r-- usr/share/applications/projectdelvano.desktop
expect_file -rw-r--r-- "usr/share/metainfo/$appstream_id.metainfo.xml"
expect_file -rw-r--r-- usr/share/icons/hicolor/scalable/apps/projectdelvano.svg
expect_file -rw-r--r-- usr/share/man/man6/projectdelvano.6.gz
expect_file -rw-r--r-- usr/share/doc/projectdelvano/copyright
expect_file -rw-r--r-- usr/share/doc/projectdelvano/changelog.Debian.gz
dpkg-deb --extract "$deb" "$work/root"
for size in 16 22 24 32 48 64 128 256; do
    icon=usr/share/icons/hicolor/${size}x${size}/apps/projectdelvano.png
    expect_file -rw-r--r-- "$icon"
    [ "$(identify -format '%wx%h' "$work/root/$icon")" = "${size}x${size}" ] || fail "$icon is not ${size}x${size}"
done

control() { dpkg-deb --field "$deb" "$1"; }
[ "$(control Package)" = projectdelvano ] && [ "$(control Version)" = "$version-1" ] \
    && [ "$(control Section)" = games ] || fail "control: $(dpkg-deb --field "$deb")"
for dependency in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libfontconfig1 libasound2 \
    fonts-noto-ui-core fonts-liberation fonts-dejavu-core; do
    control Depends | tr ',' '\n' | grep -q "^ *$dependency\b" || fail "Depends lacks $dependency: $(control Depends)"
done
grep -qx 'Name\[ar\]=عدّ الزهور' "$work/root/usr/share/applications/projectdelvano.desktop" \
    || fail "the menu entry has no Arabic name"
zcat "$work/root/usr/share/man/man6/projectdelvano.6.gz" | grep -q '^\.TH PROJECTDELVANO 6 .*"projectdelvano '"$version"'"' \
    || fail "the manual page is not projectdelvano(6) of version $version"

# What the checkers say: lintian, no error and no warning but those kept above.
lintian --fail-on error,warning --suppress-tags "$kept_lintian_tags" "$deb" >"$work/lintian.log" 2>&1 \
    || fail "lintian: $(cat "$work/lintian.log")"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$appstream_id.metainfo.xml" >"$work/appstream.log" 2>&1 \
    || fail "appstreamcli: $(cat "$work/appstream.log")"
desktop-file-validate "$work/root/usr/share/applications/projectdelvano.desktop" >"$work/desktop.log" 2>&1 \
    && [ ! -s "$work/desktop.log" ] || fail "desktop-file-validate: $(cat "$work/desktop.log")"

# The program out of the package, as it would run from /usr/games.
[ "$("$work/root/usr/games/projectdelvano" --version)" = "projectdelvano $version" ] || fail "--version"
"$real_window_test" "$work/root/usr/games/projectdelvano" exit
echo "PASS"
