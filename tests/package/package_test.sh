#!/usr/bin/env bash
# The Debian package as a parent installs it: CPack writes it from the build; it holds the program,
# its menu entry, metainfo, icons at every size, manual page and copyright; it depends on the
# packages of this system that hold the program's libraries, and on the faces; lintian,
# appstreamcli and desktop-file-validate find nothing wrong but the tags kept below by name; and
# the program taken out of it plays in a real window (real_window_test.sh) and ends with a click
# on "خروج".
#   package_test.sh BUILD_DIR VERSION REAL_WINDOW_TEST HARDENED
# HARDENED is ON where the build has Debian's hardening flags; a build with flags of its own (the
# sanitizers') is packaged and checked too, but lintian's hardening tags are then its due.
set -euo pipefail
build=$1
version=$2
real_window_test=$3
hardened=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Kept on purpose, each for its reason:
# - initial-upload-closes-no-bugs: the package is not uploaded to Debian, so its first changelog
#   entry closes no "intent to package" bug;
# - appstream-metadata-validation-failed: the lintian of Debian 13 and later runs appstreamcli
#   validate-tree, which fails on AppStream 1.0's warning kept below; the test runs it itself, tag
#   by tag.
kept_lintian_tags="initial-upload-closes-no-bugs appstream-metadata-validation-failed"
[ "$hardened" = ON ] || kept_lintian_tags+=" hardening-no-bindnow hardening-no-fortify-functions hardening-no-relro"
# Kept on purpose: AppStream 1.0 asks for a homepage, and the game has none (docs/packaging.md).
kept_appstream_tags=url-homepage-missing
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

# Depends: the packages that hold, on this system, the libraries the program is linked with (its
# NEEDED entries, where the loader finds them), as dpkg-shlibdeps names them, and the faces
# fontconfig finds at run time; nothing else.
program=$work/root/usr/games/projectdelvano
owner() { # the package of a library file, known to dpkg under its path with or without /usr
    local candidate
    for candidate in "$1" "$(realpath "$1")" "${1#/usr}" "/usr$1"; do
        dpkg-query --search "$candidate" 2>/dev/null | grep -v '^diversion' | sed -n '1s/[:,].*//p' | grep . && return
    done
    fail "no package holds $1, which the program needs"
}
objdump -p "$program" | awk '$1 == "NEEDED" { print $2 }' >"$work/needed"
[ -s "$work/needed" ] || fail "objdump finds no library the program needs"
ldd "$program" >"$work/ldd" || fail "ldd: $(cat "$work/ldd")"
while read -r library; do
    path=$(awk -v library="$library" '$1 == library && $2 == "=>" { print $3 }' "$work/ldd")
    [ -f "$path" ] || fail "the loader finds no $library: $(cat "$work/ldd")"
    owner "$path"
done <"$work/needed" | sort -u >"$work/library_packages"
fonts="fonts-noto-ui-core fonts-liberation fonts-dejavu-core"
control Depends | tr ',' '\n' | sed 's/^ *//; s/[ (].*//' | sort >"$work/depends_names"
sort "$work/library_packages" <(tr ' ' '\n' <<<"$fonts") >"$work/expected_names"
diff "$work/expected_names" "$work/depends_names" >"$work/depends_diff" \
    || fail "Depends is not the libraries' packages and the faces (< expected, > in Depends): $(cat "$work/depends_diff")"

# The names the menu and software centres show: English by default, Arabic for Arabic.
desktop=$work/root/usr/share/applications/projectdelvano.desktop
metainfo=$work/root/usr/share/metainfo/$appstream_id.metainfo.xml
while IFS='|' read -r file line; do
    grep -qxF -- "$line" "$file" || fail "$(basename "$file") has no line '$line'"
done <<EOF_NAMES
$desktop|Name=Count the Flowers
$desktop|Name[ar]=عدّ الزهور
$desktop|Exec=projectdelvano
$desktop|Icon=projectdelvano
$metainfo|  <name>Count the Flowers</name>
$metainfo|  <name xml:lang="ar">عدّ الزهور</name>
EOF_NAMES
zcat "$work/root/usr/share/man/man6/projectdelvano.6.gz" | grep -q '^\.TH PROJECTDELVANO 6 .*"projectdelvano '"$version"'"' \
    || fail "the manual page is not projectdelvano(6) of version $version"

# What the checkers say: lintian, no tag at any level, pedantic ones too, but those kept above.
# (The kept tags are sifted out here, not with --suppress-tags, which refuses a tag its version
# does not know.)
lintian --pedantic --display-info "$deb" >"$work/lintian.log" 2>&1 || fail "lintian: $(cat "$work/lintian.log")"
awk -v kept=" $kept_lintian_tags " '!/^running with root privileges/ && !(/^[A-Z]: / && index(kept, " " $3 " "))' \
    "$work/lintian.log" >"$work/lintian_unkept"
[ ! -s "$work/lintian_unkept" ] || fail "lintian: $(cat "$work/lintian_unkept")"
# appstreamcli on the installed tree, as lintian runs it: no error and no warning but those kept.
# It fails on a warning, so its status says only that it reported something.
status=0
appstreamcli validate-tree --no-net "$work/root" >"$work/appstream.log" 2>&1 || status=$?
grep -qx "$appstream_id.metainfo.xml" "$work/appstream.log" \
    && grep -q 'Validation \(was successful\|failed\)' "$work/appstream.log" \
    || fail "appstreamcli did not validate the metainfo: $(cat "$work/appstream.log")"
awk -v kept=" $kept_appstream_tags " '/^ *[EW]: / && !index(kept, " " $3 " ")' \
    "$work/appstream.log" >"$work/appstream_unkept"
[ ! -s "$work/appstream_unkept" ] || fail "appstreamcli: $(cat "$work/appstream_unkept")"
[ "$status" -eq 0 ] || grep -q '^ *[EW]: ' "$work/appstream.log" \
    || fail "appstreamcli failed (status $status): $(cat "$work/appstream.log")"
desktop-file-validate "$work/root/usr/share/applications/projectdelvano.desktop" >"$work/desktop.log" 2>&1 \
    && [ ! -s "$work/desktop.log" ] || fail "desktop-file-validate: $(cat "$work/desktop.log")"

# The program out of the package, as it would run from /usr/games.
[ "$("$work/root/usr/games/projectdelvano" --version)" = "projectdelvano $version" ] || fail "--version"
"$real_window_test" "$work/root/usr/games/projectdelvano" exit
echo "PASS"
