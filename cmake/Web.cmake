# The browser version: sharkpack.js, sharkpack.wasm and sharkpack.data, the asset tree preloaded at /assets.
# Configured with emcmake against the libraries of tools/web/deps.sh; tools/web/build.sh does it all and
# assembles the tree (the synthesized sounds come from a native build: wasm cannot run at build time).

set(SHARKPACK_WEB_ASSETS "" CACHE PATH "The asset tree to preload at /assets (art/, sounds/, fonts/)")
if(NOT IS_DIRECTORY "${SHARKPACK_WEB_ASSETS}/art" OR NOT IS_DIRECTORY "${SHARKPACK_WEB_ASSETS}/sounds")
  message(FATAL_ERROR "SHARKPACK_WEB_ASSETS must name an asset tree with art/ and sounds/ "
    "(tools/web/build.sh makes one), not '${SHARKPACK_WEB_ASSETS}'")
endif()

add_executable(sharkpack src/main_web.cpp)
target_link_libraries(sharkpack PRIVATE sharkpack_app)
set_target_properties(sharkpack PROPERTIES SUFFIX .js)

# CMake mangles a `$` on the command line; SDL's audio calls these two, which the link leaves out unless told.
set(SHARKPACK_WEB_LIBRARY_FUNCS "${CMAKE_BINARY_DIR}/library-funcs.rsp")
file(WRITE "${SHARKPACK_WEB_LIBRARY_FUNCS}"
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['$autoResumeAudioContext','$dynCall']\n")

target_link_options(sharkpack PRIVATE
  -fexceptions
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=['ccall','FS','addRunDependency','removeRunDependency']"
  "@${SHARKPACK_WEB_LIBRARY_FUNCS}"
  "SHELL:--preload-file ${SHARKPACK_WEB_ASSETS}@/assets")

# A changed file of the tree makes a new .data; a new one configures again.
file(GLOB_RECURSE SHARKPACK_WEB_ASSET_FILES CONFIGURE_DEPENDS "${SHARKPACK_WEB_ASSETS}/*")
set_property(TARGET sharkpack APPEND PROPERTY LINK_DEPENDS ${SHARKPACK_WEB_ASSET_FILES} "${SHARKPACK_WEB_LIBRARY_FUNCS}")
