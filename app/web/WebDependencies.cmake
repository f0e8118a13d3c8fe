# What the browser build links instead of the desktop's system libraries. SDL2 and Bullet are built
# for wasm by ./dev web into SKYROUTE_WEB_PREFIX (outside the source tree); glm, nlohmann-json, fmt,
# CLI11 and stb are Debian's header-only packages, reached through links to their folders only, so
# no other host header is ever seen by the wasm compiler.
set(SKYROUTE_WEB_PREFIX "" CACHE PATH "Where ./dev web installed SDL2 and Bullet for wasm")
set(SKYROUTE_WEB_HOST_INCLUDE /usr/include CACHE PATH "Where Debian's header-only libraries live")
if(NOT SKYROUTE_WEB_PREFIX)
  message(FATAL_ERROR "the browser build needs -DSKYROUTE_WEB_PREFIX=... (./dev web sets it)")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${SKYROUTE_WEB_PREFIX})
list(APPEND CMAKE_PREFIX_PATH ${SKYROUTE_WEB_PREFIX})
# emscripten brings an SDL2 package of its own (a port it would download): ours comes first.
set(SDL2_DIR ${SKYROUTE_WEB_PREFIX}/lib/cmake/SDL2 CACHE PATH "" FORCE)

set(SKY_WEB_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
foreach(dir glm nlohmann fmt CLI stb)
  if(NOT EXISTS ${SKYROUTE_WEB_HOST_INCLUDE}/${dir})
    message(FATAL_ERROR "${SKYROUTE_WEB_HOST_INCLUDE}/${dir} is missing (Debian's header-only package)")
  endif()
  if(NOT EXISTS ${SKY_WEB_HEADERS}/${dir})
    file(MAKE_DIRECTORY ${SKY_WEB_HEADERS})
    file(CREATE_LINK ${SKYROUTE_WEB_HOST_INCLUDE}/${dir} ${SKY_WEB_HEADERS}/${dir} SYMBOLIC)
  endif()
endforeach()

# The toolchain's gaps (see app/web/compat/README.md) come first on the include path.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/app/web/compat)
include_directories(SYSTEM ${SKY_WEB_HEADERS})
# nlohmann-json reports bad files by throwing; the loaders catch that.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

add_library(glm::glm INTERFACE IMPORTED)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
add_library(fmt::fmt INTERFACE IMPORTED)
set_target_properties(fmt::fmt PROPERTIES INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY=1)
set(CLI11_INCLUDE_DIR ${SKY_WEB_HEADERS} CACHE PATH "" FORCE)

# OpenAL is emscripten's own (-lopenal, on top of Web Audio): its headers are in the sysroot and
# there is no library file for FindOpenAL to look for.
find_path(OPENAL_INCLUDE_DIR al.h PATHS ${EMSCRIPTEN_SYSROOT}/include/AL ${EMSCRIPTEN_ROOT_PATH}/system/include/AL
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(OPENAL_LIBRARY openal CACHE STRING "" FORCE)
