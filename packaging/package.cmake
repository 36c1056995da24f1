# The Debian package: `cpack -G DEB` in the build folder makes NAME_VERSION-REVISION_ARCH.deb
# from the install rules, under /usr, with the copyright file and the changelog Debian asks
# for, and the program linked from /usr/games. Debian package names allow no underscore, so
# the package is n-petl; the program keeps its name n_petl.
include(GNUInstallDirs)

set(_debian ${PROJECT_SOURCE_DIR}/packaging/debian)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_debian}/changelog)

# As in any Debian package, the changelog's newest entry gives the package's name, version
# and maintainer; its upstream version must be the project's.
file(READ ${_debian}/changelog _changelog)
if(NOT _changelog MATCHES "^([a-z0-9][a-z0-9.+-]+) \\(([^)-]+)-([^)]+)\\)")
  message(FATAL_ERROR "packaging/debian/changelog does not begin with an entry")
endif()
set(_package ${CMAKE_MATCH_1})
set(_upstream ${CMAKE_MATCH_2})
set(_revision ${CMAKE_MATCH_3})
if(NOT _upstream STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR
    "packaging/debian/changelog has no entry for version ${PROJECT_VERSION} (newest: ${_upstream})")
endif()
string(REGEX MATCH "\n -- ([^\n]+>)  " _ "${_changelog}")
set(_maintainer ${CMAKE_MATCH_1})

# Debian's documentation files, only in the package: `cmake --install` leaves them out.
set(_changelog_gz ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.Debian)
add_custom_command(
  OUTPUT ${_changelog_gz}.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/debian
  COMMAND ${CMAKE_COMMAND} -E copy ${_debian}/changelog ${_changelog_gz}
  COMMAND ${N_PETL_GZIP} -9nf ${_changelog_gz}
  DEPENDS ${_debian}/changelog
  COMMENT "Compressing the Debian changelog"
  VERBATIM)
add_custom_target(n_petl_debian_changelog ALL DEPENDS ${_changelog_gz}.gz)
install(FILES ${_debian}/copyright ${_changelog_gz}.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${_package}
        COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${_debian}/lintian-overrides RENAME ${_package}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        COMPONENT debian EXCLUDE_FROM_ALL)
# Debian keeps games' programs in /usr/games.
n_petl_install_link(games debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${_package})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${_revision})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT ${_maintainer})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "role-playing game with Japanese text across the night sky")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [[
Nocturne★Petal (ノックターン★ペタル) is a single-player role-playing game
with Japanese text and a complete English edition. Stardust runs across
the night sky, stage by stage, toward the darkness that swallows the
stars: click through the story, walk, fight turn-based battles, play a
hand of panel cards, save after each cleared stage, and hear MIDI music.]])
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The canvas draws with these fonts (DejaVu for the English edition's Latin letters; its extra
# set has the true italics); the music wants a General MIDI soundfont.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-kouzan-mouhitsu, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "timgm6mb-soundfont | sf2-soundfont-gm, fonts-dejavu-extra")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# One package: the install rules' files, without the bin/ link, and Debian's own files.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified debian)
include(CPack)
