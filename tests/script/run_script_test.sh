#!/usr/bin/env bash
# Runs a formctl script and compares what it prints, and its exit status, with the expectation
# kept beside it: NAME.ctl -> NAME.out (standard output), NAME.status (exit status, 0 if absent) and
# NAME.err (standard error, when the message itself is what the script checks).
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
expected_error=${script%.ctl}.err
if [ -f "$expected_error" ] && ! diff -u "$expected_error" "$work/stderr"; then
    echo "FAIL: standard error differs from $expected_error" >&2
    exit 1
fi
echo "PASS: $(basename "$script")"
