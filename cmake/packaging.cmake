# `cpack -G DEB` in a release build tree makes a Debian package of the installed game.
set(CPACK_PACKAGE_NAME corvanda)
set(CPACK_PACKAGE_VENDOR "Corvanda")
set(CPACK_PACKAGE_CONTACT "Corvanda developers <dev@corvanda.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Dominoes against the computer, the double-six block-and-draw game")
set(CPACK_PACKAGE_DESCRIPTION "Corvanda is a desktop dominoes game: the double-six set in its block-and-draw form, one person against the computer at four levels, practice or matches to a target, three scoring types, hints, ten tile styles, Spanish and English, statistics.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows' sizes are laid out for metric-compatible Arial and Times New Roman.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_STRIP_FILES ON)
include(CPack)
