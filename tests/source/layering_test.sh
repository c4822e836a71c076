#!/usr/bin/env bash
# The layers depend one way: game -> form -> platform. The scripted driver (platform/script) stands
# beside the game, for tools and tests, and the game program never includes it. The build enforces
# most of this through each library's include root; this check names every include that runs the
# wrong way, SDL included where only the runtime should touch it, any library type declared by hand,
# any choice of the system made while compiling outside the hosts' folders, and any host's source
# not listed for its own build alone.
#   layering_test.sh SOURCE_DIR
set -uo pipefail
cd "$1" || exit 2

# The runtime's shared parts, every folder of platform/ but host/ and script/, which every host
# builds; a host's folder, which only its own build compiles (platform/CMakeLists.txt), and which
# the desktop hosts share in host/desktop/.
part_folders=$(find platform -mindepth 1 -maxdepth 1 -type d ! -name host ! -name script -printf '%f\n' | sort)
parts="platform/([^/]+|($(paste -sd '|' <<<"$part_folders"))/[^/]+)"
shared="platform/*.h platform/*.cpp $(sed 's#.*#platform/&/*#' <<<"$part_folders" | paste -sd ' ')"

# layer; files; quoted includes allowed (extended regex); SDL allowed
rules=(
    "platform;$shared;^($parts|platform_faces)\.h$;yes"
    "platform/host/desktop;platform/host/desktop/*;^($parts|platform/host/desktop/[^/]+)\.h$;yes"
    "platform/host/linux;platform/host/linux/*;^($parts|platform/host/(desktop|linux)/[^/]+)\.h$;yes"
    "platform/host/windows;platform/host/windows/*;^($parts|platform/host/(desktop|windows)/[^/]+)\.h$;yes"
    "platform/host/web;platform/host/web/*;^($parts|platform/host/web/[^/]+)\.h$;yes"
    "platform/script;platform/script/*.h platform/script/*.cpp;^($parts|platform/script/[^/]+)\.h$;yes"
    "form;form/*.h form/*.cpp;^($parts|form/[^/]+|form_pictures)\.h$;no"
    "game;game/*.h game/*.cpp;^($parts|form/[^/]+|game/[^/]+)\.h$;no"
    "the command line;app/command_line.h app/command_line.cpp;^(platform/window/window_options|platform/text/digit_shapes|app/command_line)\.h$;no"
    "the game program;app/main.cpp;^($parts|form/[^/]+|game/[^/]+|app/command_line|form_pictures)\.h$;yes"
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
# The shared files know no host: what differs between the systems is a function or a class with
# one definition in each host's folder, never a choice made while compiling.
while IFS= read -r choice; do
    echo "FAIL: $choice: chooses the system while compiling; the host's folder holds what differs" >&2
    failures=$((failures + 1))
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*(if|ifdef|ifndef|elif).*(__EMSCRIPTEN__|_WIN32|__linux__|__GLIBC__|__APPLE__|SDL_VIDEO_DRIVER_|PLATFORM_)' \
    platform form game app bench tests --include='*.h' --include='*.cpp' | grep -v '^platform/host/')
# Each host's files are built for that host alone: each is named once in the runtime's build
# (platform/CMakeLists.txt), in a list of that host's, set(<host>_..._sources ...).
lists=$(awk '/^[[:space:]]*set\([a-z]+_[a-z_]*sources/ { name = substr($1, 5) }
    name { for (i = 1; i <= NF; i++) if ($i ~ /^host\//) { file = $i; sub(/\)$/, "", file); print name, file } }
    /\)/ { name = "" }' platform/CMakeLists.txt)
for source in platform/host/*/*.cpp; do
    host=$(basename "$(dirname "$source")")
    named=$(grep -c "host/$host/$(basename "$source")" platform/CMakeLists.txt)
    own=$(grep -cx "${host}_[a-z_]*sources host/$host/$(basename "$source")" <<<"$lists")
    [ "$named" = 1 ] && [ "$own" = 1 ] && continue
    echo "FAIL: $source is not named once, in a list of the $host host's sources (platform/CMakeLists.txt)" >&2
    failures=$((failures + 1))
done
[ "$failures" = 0 ] || exit 1
echo "PASS: every include runs down the layers, the shared files know no host, and every library type comes from its header"
