#!/usr/bin/env bash
# scripts/install-packages for a user who is not root: with nothing missing it says nothing; with a
# package missing and no sudo, or a sudo that refuses, it prints the command to run as root and ends
# with status 1. Run as root, the cases run as the user nobody, on a copy of the script in the
# test's own folder: nobody may not be able to reach the checkout (a clone in a private folder).
#   install_packages_test.sh INSTALL_PACKAGES
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
script=$work/install-packages
cp "$1" "$script"
fail() { echo "FAIL: $*" >&2; exit 1; }

as_user=()
[ "$(id -u)" -ne 0 ] || as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)

# Programs the script runs, without sudo; a second folder adds a sudo that refuses.
mkdir -p "$work/bin" "$work/refusing"
for tool in bash sed awk dpkg-query id dirname; do
    ln -s "$(command -v "$tool")" "$work/bin/$tool"
done
cat >"$work/refusing/sudo" <<'SUDO'
#!/bin/sh
echo "Sorry, user $(id -un) may not run sudo here." >&2
exit 1
SUDO
chmod 755 "$work" "$work/refusing/sudo" "$script"
echo bash >"$work/present.txt"
printf 'bash\nprojectdelvano-no-such-package\n' >"$work/missing.txt"
chmod 644 "$work"/*.txt

run() {
    local path=$1 list=$2
    status=0
    "${as_user[@]}" env -i PATH="$path" "$script" "$list" >"$work/stdout" 2>"$work/stderr" || status=$?
}

run "$work/bin" "$work/present.txt"
[ "$status" = 0 ] && [ ! -s "$work/stdout" ] && [ ! -s "$work/stderr" ] \
    || fail "nothing missing: status $status, output: $(cat "$work/stdout" "$work/stderr")"

# name; PATH; what the message says
cases=(
    "no sudo;$work/bin;sudo is not installed"
    "refusing sudo;$work/refusing:$work/bin;sudo refused"
)
command_line="  apt-get install --no-install-recommends projectdelvano-no-such-package"
for case in "${cases[@]}"; do
    IFS=';' read -r name path reason <<<"$case"
    run "$path" "$work/missing.txt"
    [ "$status" = 1 ] || fail "$name: status $status, expected 1: $(cat "$work/stderr")"
    grep -q "$reason" "$work/stderr" || fail "$name: the message does not say '$reason': $(cat "$work/stderr")"
    [ "$(tail -n 1 "$work/stderr")" = "$command_line" ] \
        || fail "$name: the last line is not the command to run as root: $(cat "$work/stderr")"
    ! grep -q "command not found" "$work/stderr" || fail "$name: $(cat "$work/stderr")"
done
echo "PASS"
