# Writes the page around the game into PAGE_DIR, once projectdelvano.js and .wasm are there:
# index.html, manifest.webmanifest, service-worker.js and icons/. Run by app/web/CMakeLists.txt:
#   cmake -DPAGE_DIR=... -DTEMPLATE_DIR=... -DICONS="a.png;..." -DICON_SIZES="16;..." -P make-page.cmake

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
string(APPEND MANIFEST_ICONS "    { \"src\": \"icons/icon.svg\", \"sizes\": \"any\", \"type\": \"image/svg+xml\" }")
configure_file(${TEMPLATE_DIR}/manifest.webmanifest.in ${PAGE_DIR}/manifest.webmanifest @ONLY)

# The page shows how much of the .wasm has come; it knows the whole size.
file(SIZE ${PAGE_DIR}/projectdelvano.wasm WASM_BYTES)
configure_file(${TEMPLATE_DIR}/index.html.in ${PAGE_DIR}/index.html @ONLY)

# The service worker keeps every file of the page, in a cache named after their contents.
set(page_files index.html projectdelvano.js projectdelvano.wasm manifest.webmanifest ${icon_files})
set(contents "")
set(PAGE_FILES "")
foreach(file IN LISTS page_files)
    file(SHA256 ${PAGE_DIR}/${file} hash)
    string(APPEND contents "${file} ${hash}\n")
    string(APPEND PAGE_FILES "  '${file}',\n")
endforeach()
string(SHA256 CACHE_VERSION "${contents}")
string(SUBSTRING ${CACHE_VERSION} 0 16 CACHE_VERSION)
configure_file(${TEMPLATE_DIR}/service-worker.js.in ${PAGE_DIR}/service-worker.js @ONLY)
