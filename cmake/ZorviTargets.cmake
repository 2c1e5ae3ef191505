# Shared settings for the project's own targets.

# Warnings for our own code. zorvi_strict makes them errors (GCC, outside the sanitizer builds) for everything the
# program is made of: the libraries, the application's rooms, its markup module, the program, the build-time
# tools, the test support library, the tests of daw-core, daw-midi and daw-media, and the decode benchmark. The
# other tests, the benchmarks and the fuzz targets link zorvi_warnings alone.
add_library(zorvi_warnings INTERFACE)
target_compile_options(zorvi_warnings INTERFACE -Wall -Wextra -Wpedantic)
add_library(zorvi_strict INTERFACE)
target_link_libraries(zorvi_strict INTERFACE zorvi_warnings)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND ZORVI_SANITIZE STREQUAL "")
  target_compile_options(zorvi_strict INTERFACE -Werror)
endif()

if(NOT ZORVI_SANITIZE STREQUAL "")
  add_compile_options(-fsanitize=${ZORVI_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${ZORVI_SANITIZE})
endif()

find_package(GTest REQUIRED)
include(GoogleTest)

# zorvi_add_gtest(<name> SOURCES ... LIBS ... [LABELS ...])
# One test executable; every TEST inside becomes its own CTest entry, carrying every label given.
function(zorvi_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} zorvi_warnings GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120)
  # The labels are not handed to gtest_discover_tests: its generated script splits a list at the
  # semicolons and keeps only the first label. A file CTest reads after the discovered tests labels the
  # tests it listed (`<name>_TESTS`) instead.
  if(ARG_LABELS)
    set(label_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_labels.cmake")
    file(WRITE "${label_file}"
      "if(DEFINED ${name}_TESTS)\n"
      "  set_tests_properties(\${${name}_TESTS} PROPERTIES LABELS \"${ARG_LABELS}\")\n"
      "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${label_file}")
  endif()
  # For the labels check (zorvi_add_test_label_check).
  set(sources "")
  foreach(source IN LISTS ARG_SOURCES)
    get_filename_component(source "${source}" ABSOLUTE)
    list(APPEND sources "${source}")
  endforeach()
  set_property(GLOBAL APPEND PROPERTY ZORVI_GTEST_PROGRAMS ${name})
  set_property(GLOBAL PROPERTY ZORVI_GTEST_${name}_LABELS "${ARG_LABELS}")
  set_property(GLOBAL PROPERTY ZORVI_GTEST_${name}_SOURCES "${sources}")
endfunction()

# A test of the test list itself, added once every test program is declared: each test of a program
# carries each of the program's labels, and a program whose sources start a thread is labelled
# "threads" (the ThreadSanitizer build runs those).
function(zorvi_add_test_label_check)
  get_property(programs GLOBAL PROPERTY ZORVI_GTEST_PROGRAMS)
  set(manifest "")
  foreach(name IN LISTS programs)
    get_property(labels GLOBAL PROPERTY ZORVI_GTEST_${name}_LABELS)
    get_property(sources GLOBAL PROPERTY ZORVI_GTEST_${name}_SOURCES)
    string(APPEND manifest "list(APPEND programs ${name})\n"
                           "set(${name}_exe [==[$<TARGET_FILE:${name}>]==])\n"
                           "set(${name}_labels [==[${labels}]==])\n"
                           "set(${name}_sources [==[${sources}]==])\n")
  endforeach()
  file(GENERATE OUTPUT "${CMAKE_BINARY_DIR}/zorvi_test_programs.cmake" CONTENT "${manifest}")
  add_test(NAME build.EveryTestCarriesItsProgramsLabels
    COMMAND ${CMAKE_COMMAND} -DPROGRAMS=${CMAKE_BINARY_DIR}/zorvi_test_programs.cmake -DCTEST=${CMAKE_CTEST_COMMAND}
            -DBUILD_DIR=${CMAKE_BINARY_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/check_test_labels.cmake)
endfunction()
