# Writes the page around the game into PAGE_DIR, once projectdelvano.js and .wasm are there:
# index.html, manifest.webmanifest, service-worker.js and icons/; and beside each file that
# compresses, the same compressed with brotli (.br) and gzip (.gz), for a server to send to the
# browsers that take them. Run by app/web/CMakeLists.txt:
#   cmake -DPAGE_DIR=... -DTEMPLATE_DIR=... -DICONS="a.png;..." -DICON_SIZES="16;..." -P make-page.cmake
# ICONS holds icon-SIZE.png for each of ICON_SIZES, icon.svg, and icon-maskable-512.png, drawn for
# the launchers that cut an icon into their own shape.

# The icons, by name.
file(MAKE_DIRECTORY ${PAGE_DIR}/icons)
set(icon_files "")
foreach(icon IN LISTS ICONS)
    get_filename_component(name ${icon} NAME)
    file(COPY_FILE ${icon} ${PAGE_DIR}/icons/${name} ONLY_IF_DIFFERENT)
    list(APPEND icon_files icons/${name})
endforeach()

# The manifest lists every size of the icon, and the drawing for any size.
set(MANIFEST_ICONS "")
foreach(size IN LISTS ICON_SIZES)
    string(APPEND MANIFEST_ICONS
        "    { \"src\": \"icons/icon-${size}.png\", \"sizes\": \"${size}x${size}\", \"type\": \"image/png\" },\n")
endforeach()
string(APPEND MANIFEST_ICONS "    { \"src\": \"icons/icon.svg\", \"sizes\": \"any\", \"type\": \"image/svg+xml\" },\n")
string(APPEND MANIFEST_ICONS
    "    { \"src\": \"icons/icon-maskable-512.png\", \"sizes\": \"512x512\", \"type\": \"image/png\", \"purpose\": \"maskable\" }")
configure_file(${TEMPLATE_DIR}/manifest.webmanifest.in ${PAGE_DIR}/manifest.webmanifest @ONLY)

# The page shows how much of the .wasm has come; it knows the whole size.
file(SIZE ${PAGE_DIR}/projectdelvano.wasm WASM_BYTES)
configure_file(${TEMPLATE_DIR}/index.html.in ${PAGE_DIR}/index.html @ONLY)

# The service worker keeps every file of the page, in a cache named after their contents; it knows
# each file's SHA-256, to keep no other copy. The page itself is kept under its folder's address.
set(page_files index.html projectdelvano.js projectdelvano.wasm manifest.webmanifest ${icon_files})
set(contents "")
set(PAGE_FILES "")
foreach(file IN LISTS page_files)
    file(SHA256 ${PAGE_DIR}/${file} hash)
    string(APPEND contents "${file} ${hash}\n")
    if(file STREQUAL "index.html")
        set(file ./)
    endif()
    string(APPEND PAGE_FILES "  ['${file}', '${hash}'],\n")
endforeach()
string(SHA256 CACHE_VERSION "${contents}")
string(SUBSTRING ${CACHE_VERSION} 0 16 CACHE_VERSION)
configure_file(${TEMPLATE_DIR}/service-worker.js.in ${PAGE_DIR}/service-worker.js @ONLY)

# Compressed copies of the files that compress (not the PNG icons), written again only when the
# file has changed since: brotli at its best, gzip at its best without the file's name and time.
find_program(BROTLI brotli REQUIRED)
find_program(GZIP gzip REQUIRED)
foreach(file IN ITEMS index.html projectdelvano.js projectdelvano.wasm manifest.webmanifest service-worker.js
        icons/icon.svg)
    set(path ${PAGE_DIR}/${file})
    if(EXISTS ${path}.br AND EXISTS ${path}.gz AND NOT ${path} IS_NEWER_THAN ${path}.br
            AND NOT ${path} IS_NEWER_THAN ${path}.gz)
        continue()
    endif()
    execute_process(COMMAND ${BROTLI} --best --force --output=${path}.br ${path} COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${GZIP} --best --no-name --stdout ${path} OUTPUT_FILE ${path}.gz COMMAND_ERROR_IS_FATAL ANY)
endforeach()
