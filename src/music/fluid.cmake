# The FluidSynth sequencer for the window, kept out of the engine library.
# Included from src/CMakeLists.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)

add_library(n_petl_fluid STATIC ${CMAKE_CURRENT_LIST_DIR}/fluid_sequencer.cpp)
target_link_libraries(n_petl_fluid PUBLIC n_petl_engine Threads::Threads PRIVATE PkgConfig::FLUIDSYNTH)

