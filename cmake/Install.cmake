# Installation (`cmake --install`) and the Debian package (`cpack -G DEB`, or tools/package-deb.sh).
include(GNUInstallDirs)

set(SHARKPACK_APP_ID "org.sharkpack.Sharkpack")
set(SHARKPACK_INSTALL_ASSETDIR "${CMAKE_INSTALL_DATADIR}/sharkpack"
  CACHE STRING "Folder for the game's assets, relative to the prefix")

# The installed binary finds its assets relative to its own folder, so the prefix can move (DESTDIR, a .deb).
file(RELATIVE_PATH SHARKPACK_ASSETS_FROM_BINARY
  "${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}" "${CMAKE_INSTALL_PREFIX}/${SHARKPACK_INSTALL_ASSETDIR}")
target_compile_definitions(sharkpack_host PRIVATE SHARKPACK_INSTALLED_ASSETS="${SHARKPACK_ASSETS_FROM_BINARY}")

install(TARGETS sharkpack RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

# Our art and fonts, without the scripts and sources they are made with; then the sounds the build synthesized.
install(DIRECTORY assets/ DESTINATION "${SHARKPACK_INSTALL_ASSETDIR}"
  PATTERN "synth" EXCLUDE
  PATTERN "*.py" EXCLUDE
  PATTERN "__pycache__" EXCLUDE
  PATTERN "*.cpp" EXCLUDE
  PATTERN "*.h" EXCLUDE
  PATTERN "*.md" EXCLUDE)
install(DIRECTORY "${CMAKE_BINARY_DIR}/assets/sounds/" DESTINATION "${SHARKPACK_INSTALL_ASSETDIR}/sounds"
  PATTERN ".generated" EXCLUDE)

install(FILES packaging/${SHARKPACK_APP_ID}.desktop DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/applications")
install(FILES packaging/${SHARKPACK_APP_ID}.metainfo.xml DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/metainfo")
install(FILES assets/art/ui/appIcon.svg DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps"
  RENAME "${SHARKPACK_APP_ID}.svg")

set(CPACK_PACKAGE_NAME sharkpack)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Sharkpack")
set(CPACK_PACKAGE_CONTACT "Sharkpack developers <sharkpack@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn-based arcade game: shoot a pack of sharks at rafts of sunbathers")
set(CPACK_PACKAGE_DESCRIPTION "Drag like a slingshot, and a pack of sharks shoots out of the cave,
bounces off ropes and rafts, bites the sunbathers down to zero and swims off.
Each turn the rafts drift closer to the cave; one reaching it ends the game.
Plays with a mouse, a touch screen, the keyboard or a game controller.")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6 (>= 2.36), libstdc++6 (>= 12), libgcc-s1, libsdl2-2.0-0 (>= 2.26), \
libsdl2-image-2.0-0 (>= 2.6), libsdl2-ttf-2.0-0 (>= 2.20), libsdl2-mixer-2.0-0 (>= 2.6), libbox2d2 (>= 2.4.1), \
fonts-wqy-microhei")
include(CPack)
