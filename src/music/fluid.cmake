# The FluidSynth sequencer for the window, kept out of the engine library.
# Included from src/CMakeLists.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)
# ALSA and GLib only to keep their messages off stderr (no sound card; a broken soundfont).
pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)
pkg_check_modules(GLIB REQUIRED IMPORTED_TARGET glib-2.0)

file(GLOB N_PETL_FLUID_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/fluid_*.cpp)
add_library(n_petl_fluid STATIC ${N_PETL_FLUID_SOURCES})
target_link_libraries(n_petl_fluid PUBLIC n_petl_engine Threads::Threads
                      PRIVATE PkgConfig::FLUIDSYNTH PkgConfig::ALSA PkgConfig::GLIB)
