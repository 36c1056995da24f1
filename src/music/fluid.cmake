# The FluidSynth sequencer for the window, kept out of the engine library, and its tests.
# Included from src/CMakeLists.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)

add_library(n_petl_fluid STATIC ${CMAKE_CURRENT_LIST_DIR}/fluid_sequencer.cpp)
target_link_libraries(n_petl_fluid PUBLIC n_petl_engine Threads::Threads PRIVATE PkgConfig::FLUIDSYNTH)

if(N_PETL_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  enable_testing()
  add_executable(n_petl_fluid_tests ${CMAKE_CURRENT_LIST_DIR}/fluid_sequencer_test.cpp)
  target_link_libraries(n_petl_fluid_tests PRIVATE n_petl_fluid GTest::gtest GTest::gtest_main)
  target_compile_definitions(n_petl_fluid_tests PRIVATE
    N_PETL_FIXTURES="${CMAKE_BINARY_DIR}/tests/fixtures")
  gtest_discover_tests(n_petl_fluid_tests DISCOVERY_TIMEOUT 60)
endif()
