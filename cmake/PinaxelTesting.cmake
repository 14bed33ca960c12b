# pinaxel_test(<name> SOURCES <files...> LIBS <libraries...>)
# One GoogleTest executable; every TEST in it becomes a CTest case. A parameterised case is
# named by its suite's name generator alone, without the printed parameter after it.
function(pinaxel_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
