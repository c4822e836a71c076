#!/usr/bin/env bash
# Runs a formctl script and compares what it prints, and its exit status, with the expectation
# kept beside it: NAME.ctl -> NAME.out (standard output) and NAME.status (exit status, 0 if absent).
#   run_script_test.sh [RUNNER...] FORMCTL SCRIPT
# A RUNNER runs a program of another system: scripts/wine-run PREFIX for formctl.exe.
set -uo pipefail
formctl=("${@:1:$#-1}")
script=${!#}
expected_output=${script%.ctl}.out
expected_status=0
[ -f "${script%.ctl}.status" ] && expected_status=$(cat "${script%.ctl}.status")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && "${formctl[@]}" <"$script" >"$work/stdout" 2>"$work/stderr")
status=$?
stderr=$(cat "$work/stderr")
if [ "$status" != "$expected_status" ]; then
    echo "FAIL: exit status $status, expected $expected_status; standard error: $stderr" >&2
    exit 1
fi
if ! diff -u "$expected_output" "$work/stdout"; then
    echo "FAIL: the output differs from $expected_output" >&2
    exit 1
fi
echo "PASS: $(basename "$script")"
