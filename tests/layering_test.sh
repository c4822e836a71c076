#!/usr/bin/env bash
# The layers depend one way: game -> form -> platform. The scripted driver (platform/script) stands
# beside the game, for tools and tests, and the game program never includes it. The build enforces
# most of this through each library's include root; this check names every include that runs the
# wrong way, SDL included where only the runtime should touch it, and any library type declared by
# hand.
#   layering_test.sh SOURCE_DIR
set -uo pipefail
cd "$1" || exit 2

# layer; files; quoted includes allowed (extended regex); SDL allowed
rules=(
    "platform;platform/*.h platform/*.cpp platform/base/*.h platform/base/*.cpp;^(platform/(base/)?[^/]+|platform_faces)\.h$;yes"
    "platform/script;platform/script/*.h platform/script/*.cpp;^platform/([^/]+|script/[^/]+)\.h$;yes"
    "form;form/*.h form/*.cpp;^(platform/[^/]+|form/[^/]+|form_pictures)\.h$;no"
    "game;game/*.h game/*.cpp;^(platform/(base/)?[^/]+|form/[^/]+|game/[^/]+)\.h$;no"
    "the command line;app/command_line.h app/command_line.cpp;^(platform/window_options|app/command_line)\.h$;no"
    "the game program;app/main.cpp;^(platform/[^/]+|form/[^/]+|game/[^/]+|app/command_line|form_pictures)\.h$;yes"
)

failures=0
for rule in "${rules[@]}"; do
    IFS=';' read -r layer patterns allowed sdl <<<"$rule"
    for file in $patterns; do
        [ -f "$file" ] || continue
        while IFS= read -r header; do
            if ! [[ $header =~ $allowed ]]; then
                echo "FAIL: $file ($layer) includes \"$header\"" >&2
                failures=$((failures + 1))
            fi
        done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
        if [ "$sdl" = no ] && grep -q '^[[:space:]]*#[[:space:]]*include[[:space:]]*<SDL' "$file"; then
            echo "FAIL: $file ($layer) includes SDL; only the runtime draws, plays and reads input" >&2
            failures=$((failures + 1))
        fi
    done
done
# A library's types come from the library's own headers: a declaration written here by hand breaks
# the build when a release names or defines the type differently (SDL_ttf 2.24 did, for TTF_Font).
while IFS= read -r declaration; do
    echo "FAIL: $declaration: declares a library's type by hand; include the library's header" >&2
    failures=$((failures + 1))
done < <(grep -rnE '^[[:space:]]*(typedef[[:space:]]+)?(struct|union)[[:space:]]+_?(SDL|TTF|IMG|Fc|X[A-Z])[A-Za-z0-9_]*([[:space:]]+[A-Za-z0-9_]+)?[[:space:]]*;' \
    platform form game app bench tests --include='*.h' --include='*.cpp')
[ "$failures" = 0 ] || exit 1
echo "PASS: every include runs down the layers, and every library type comes from its header"
