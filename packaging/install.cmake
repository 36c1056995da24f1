# Install rules: the executables beside their dat/, cg/ and midi/ folders in libexec/n_petl
# with the marker that sends saves to the user's data folder, bin/n_petl linked to the game,
# and the desktop entry, the icons and the AppStream metainfo under share/.
include(GNUInstallDirs)

set(N_PETL_APP_ID io.github.n_petl.NocturnePetal)
set(N_PETL_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/n_petl)
set(_packaging ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS n_petl n_petl-drive RUNTIME DESTINATION ${N_PETL_PROGRAM_DIR})
install(FILES ${_packaging}/installed DESTINATION ${N_PETL_PROGRAM_DIR})
if(N_PETL_BUILD_CONTENT)
  install(DIRECTORY ${N_PETL_BIN_DIR}/dat ${N_PETL_BIN_DIR}/cg ${N_PETL_BIN_DIR}/midi
          DESTINATION ${N_PETL_PROGRAM_DIR})
endif()

# bin/n_petl: a relative link, so the installed tree can move as a whole. The game finds its
# folders beside the link's target.
file(RELATIVE_PATH _link_target
     /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${N_PETL_PROGRAM_DIR}/n_petl)
install(CODE "
  set(_bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(MAKE_DIRECTORY \"\${_bin}\")
  message(STATUS \"Installing: \${_bin}/n_petl -> ${_link_target}\")
  file(CREATE_LINK \"${_link_target}\" \"\${_bin}/n_petl\" SYMBOLIC)
")

install(FILES ${_packaging}/${N_PETL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_packaging}/${N_PETL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_packaging}/${N_PETL_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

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
