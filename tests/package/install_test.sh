#!/usr/bin/env bash
# `make install` and `make uninstall` under a prefix of one's own inside DESTDIR: the install puts
# the stripped program in games/ and its files in share/; the uninstall takes off exactly those and
# leaves what else the folders hold.
#   install_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
prefix=/opt/projectdelvano-test
root=$work/root

DESTDIR=$root cmake --install "$build" --prefix "$prefix" --strip >"$work/install.log" \
    || fail "install: $(cat "$work/install.log")"
program=$root$prefix/games/projectdelvano
[ -x "$program" ] || fail "no program in $prefix/games: $(find "$root")"
! readelf --sections "$program" | grep -q '\.symtab\|\.debug_' || fail "the installed program is not stripped"
for file in share/applications/projectdelvano.desktop share/icons/hicolor/48x48/apps/projectdelvano.png \
    share/man/man6/projectdelvano.6.gz share/doc/projectdelvano/copyright; do
    [ -f "$root$prefix/$file" ] || fail "no $prefix/$file"
done

# Another program's file beside the game's.
touch "$root$prefix/share/applications/another.desktop"
cmake -DBUILD_DIR="$build" -DPREFIX="$prefix" -DDESTDIR="$root" -P "$source_dir/packaging/uninstall.cmake" \
    >"$work/uninstall.log" || fail "uninstall: $(cat "$work/uninstall.log")"
left=$(cd "$root" && find . -type f)
[ "$left" = "./${prefix#/}/share/applications/another.desktop" ] || fail "left after the uninstall: $left"
[ ! -e "$root$prefix/share/doc/projectdelvano" ] || fail "the game's doc folder is left"
echo "PASS"
