# Install rules: the executables beside their dat/, cg/ and midi/ folders in libexec/n_petl
# with the marker that sends saves to the user's data folder, bin/n_petl linked to the game,
# and the desktop entry, the icons, the AppStream metainfo and the manual page under share/.
include(GNUInstallDirs)

set(N_PETL_APP_ID io.github.n_petl.NocturnePetal)
# Global, for the package's link to the game.
set(N_PETL_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/n_petl CACHE INTERNAL "The game's folder")
set(_packaging ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS n_petl n_petl-drive RUNTIME DESTINATION ${N_PETL_PROGRAM_DIR})
install(FILES ${_packaging}/installed DESTINATION ${N_PETL_PROGRAM_DIR})
if(N_PETL_BUILD_CONTENT)
  install(DIRECTORY ${N_PETL_BIN_DIR}/dat ${N_PETL_BIN_DIR}/cg ${N_PETL_BIN_DIR}/midi
          DESTINATION ${N_PETL_PROGRAM_DIR})
endif()

# DIR/n_petl, in the install component COMPONENT (more install() options may follow): a
# relative link to the game, so the installed tree can move as a whole. The game finds its
# folders beside the link's target.
function(n_petl_install_link dir component)
  file(RELATIVE_PATH target /prefix/${dir} /prefix/${N_PETL_PROGRAM_DIR}/n_petl)
  install(CODE "
    set(_dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${dir}\")
    file(MAKE_DIRECTORY \"\${_dir}\")
    message(STATUS \"Installing: \${_dir}/n_petl -> ${target}\")
    file(CREATE_LINK \"${target}\" \"\${_dir}/n_petl\" SYMBOLIC)
  " COMPONENT ${component} ${ARGN})
endfunction()
# The Debian package puts its link in games/ instead, so this one has a component of its own.
n_petl_install_link(${CMAKE_INSTALL_BINDIR} command)

install(FILES ${_packaging}/${N_PETL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_packaging}/${N_PETL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_packaging}/${N_PETL_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The manual page, compressed without name or time stamp so that every build gives the same
# bytes; man reads it compressed on every distribution.
find_program(N_PETL_GZIP gzip REQUIRED)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_packaging}/n_petl.6)
file(STRINGS ${_packaging}/n_petl.6 _man_title REGEX "^\\.TH ")
if(NOT _man_title MATCHES "\"n_petl ${PROJECT_VERSION}\"")
  message(FATAL_ERROR "packaging/n_petl.6 does not name version ${PROJECT_VERSION} in its .TH line")
endif()
set(_man ${CMAKE_CURRENT_BINARY_DIR}/man/n_petl.6)
add_custom_command(
  OUTPUT ${_man}.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man
  COMMAND ${CMAKE_COMMAND} -E copy ${_packaging}/n_petl.6 ${_man}
  COMMAND ${N_PETL_GZIP} -9nf ${_man}
  DEPENDS ${_packaging}/n_petl.6
  COMMENT "Compressing the manual page"
  VERBATIM)
add_custom_target(n_petl_man ALL DEPENDS ${_man}.gz)
install(FILES ${_man}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The PNG icons are rendered from the SVG by tools/svg2png, built with the content.
if(N_PETL_BUILD_CONTENT)
  set(_icons)
  foreach(size 16 22 24 32 48 64 128 256)
    set(_png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/${N_PETL_APP_ID}.png)
    add_custom_command(
      OUTPUT ${_png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}
      COMMAND svg2png ${_packaging}/${N_PETL_APP_ID}.svg ${_png} ${size}
      DEPENDS ${_packaging}/${N_PETL_APP_ID}.svg svg2png
      COMMENT "Rendering icon ${size}x${size}"
      VERBATIM)
    list(APPEND _icons ${_png})
    install(FILES ${_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(n_petl_icons ALL DEPENDS ${_icons})
endif()
