#!/usr/bin/env bash
# The digits' shapes as formctl draws the first screen: the aiming column in 0-9 or in ٠-٩, as the
# option or the system's locale asks, against a reference drawing of each; whatever is drawn, the
# captions read through the driver stay "0" to "10", and the program says nothing on standard error.
#   digit_shapes_test.sh [--wine] [RUNNER...] FORMCTL
# A RUNNER runs a program of another system: scripts/wine-run PREFIX for formctl.exe. With --wine,
# only the cases Windows shares: the option, and LC_ALL, from which Wine makes the user's Windows
# locale (where the locale is not installed, Wine takes it from LC_ALL alone), whose digit
# substitution then gives the default. REFERENCES=write writes the
# references from this formctl instead.
set -uo pipefail
wine=false
if [ "${1:-}" = --wine ]; then
    wine=true
    shift
fi
formctl=("$@")
here=$(dirname "$0")
references=$here/digits
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The aiming column: Command1(10) at the top to Command1(0), Left 14500, Top 2000 to 7400 twips.
column=28x362+966+132

# name; environment; options; digits drawn; under Wine too
cases=(
    "option arabic-indic;LANG=C.UTF-8;--digits arabic-indic;arabic-indic;wine"
    "option arabic-indic written with =;LANG=ar_MA.UTF-8;--digits=arabic-indic;arabic-indic;wine"
    "option latin over Egypt's locale;LANG=ar_EG.UTF-8;--digits latin;latin;wine"
    "Egypt's locale;LANG=ar_EG.UTF-8;;arabic-indic"
    "Egypt's locale in LC_ALL;LC_ALL=ar_EG.UTF-8;;arabic-indic;wine"
    "Saudi Arabia's locale through LC_NUMERIC;LANG=C LC_NUMERIC=ar_SA;;arabic-indic"
    "LC_ALL over LANG;LANG=ar_EG.UTF-8 LC_ALL=ar_MA.UTF-8;;latin"
    "an empty LC_ALL counts as unset;LANG=ar_EG.UTF-8 LC_ALL=;;arabic-indic"
    "the C locale;LANG=C;;latin;wine"
    "Morocco's locale;LANG=ar_MA.UTF-8;;latin"
    "Morocco's locale in LC_ALL;LC_ALL=ar_MA.UTF-8;;latin;wine"
    "no locale at all;;;latin"
    "a malformed locale;LANG=ar_EG_x.UTF-8;;latin"
)

script="shot $work/shot.png"
expected=""
for i in $(seq 0 10); do
    script+=$'\n'"get Command1($i).Caption"
    expected+="$i"$'\n'
done
for i in 10 11 12; do
    script+=$'\n'"get Label6($i).Caption"
done
expected+=$'8\n1\n5\n'

if [ "${REFERENCES:-}" = write ]; then
    for digits in latin arabic-indic; do
        env LANG=C "${formctl[@]}" --digits "$digits" <<<"shot $work/shot.png" || fail "formctl cannot draw"
        convert "$work/shot.png" -crop "$column" +repage "$references/aiming-column-$digits.png"
    done
    echo "written: $references/aiming-column-*.png"
    exit 0
fi

# Every pixel within 25 levels of 255 (10 %): the same libraries draw the same pixels (Wine's build
# too), and another release of FreeType may round an edge otherwise; ٠-٩ and 0-9 differ by 255
# levels in some 900 pixels of the column.
# compare prints the count of differing pixels, ImageMagick 7 with their share after it: "0 (0)".
same() {
    local differing
    differing=$(compare -metric AE -fuzz 10% "$1" "$2" null: 2>&1)
    [ "${differing%% *}" = 0 ]
}
same "$references/aiming-column-latin.png" "$references/aiming-column-arabic-indic.png" \
    && fail "the two references are the same drawing"

for case in "${cases[@]}"; do
    IFS=';' read -r name environment options digits under_wine <<<"$case"
    [ "$wine" = true ] && [ "$under_wine" != wine ] && continue
    rm -f "$work/shot.png"
    # shellcheck disable=SC2086 # the environment and the options are split at blanks
    env -u LC_ALL -u LC_NUMERIC -u LANG $environment "${formctl[@]}" $options <<<"$script" \
        >"$work/stdout" 2>"$work/stderr" || fail "$name: formctl ended with $?: $(cat "$work/stderr")"
    # Nothing of the program's own. Fontconfig warns of a malformed LANG by itself, in any program,
    # and the runner's bash of a locale the machine has not installed.
    said=$(grep -Ev '^Fontconfig warning: ignoring .*: not a valid|^[^ ]*bash: warning: setlocale: ' "$work/stderr")
    [ -z "$said" ] || fail "$name: formctl said $said"
    [ "$(cat "$work/stdout")"$'\n' = "$expected" ] || fail "$name: the captions read $(tr '\n' ' ' <"$work/stdout")"
    convert "$work/shot.png" -crop "$column" +repage "$work/column.png"
    if ! same "$work/column.png" "$references/aiming-column-$digits.png"; then
        kept=${TEST_OUTPUT_DIR:-$work}/aiming-column-${name// /-}.png
        cp "$work/column.png" "$kept" 2>/dev/null
        fail "$name: the aiming column is not drawn in $digits digits (drawn: $kept)"
    fi
    echo "ok: $name ($digits)"
done
echo "PASS"
