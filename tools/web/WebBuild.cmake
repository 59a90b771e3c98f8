# Settings of the browser build, included by the top CMakeLists.txt when
# Emscripten compiles (scripts/web). RUBOUT_WEB_PREFIX holds the libraries
# tools/web/build-libraries made; their pkg-config files are found through
# EM_PKG_CONFIG_PATH, which scripts/web sets.
if(NOT RUBOUT_WEB_PREFIX)
  message(FATAL_ERROR "the browser build needs RUBOUT_WEB_PREFIX (scripts/web sets it)")
endif()
list(APPEND CMAKE_PREFIX_PATH ${RUBOUT_WEB_PREFIX})

# Content decodes on worker threads (browser workers over shared memory,
# which needs the page to be cross-origin isolated); errors are exceptions.
# Coroutines hand over to one another by tail calls, a WebAssembly feature
# every current browser has.
add_compile_options(-pthread -fexceptions -mtail-call)
add_link_options(-pthread -fexceptions -mtail-call)

# nlohmann-json is header-only; scripts/web copies the host's headers.
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${RUBOUT_WEB_PREFIX}/include)

# What Emscripten 3.1.6's C++ library lacks of C++20 (tools/web/include/).
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/tools/web/include)

# A page has no source tree: it plays the content packed beside it.
set(RUBOUT_LIVE_CONTENT OFF CACHE BOOL "The game and its tools read the source tree's content/ (development)" FORCE)
