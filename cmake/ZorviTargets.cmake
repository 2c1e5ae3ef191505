# Shared settings for the project's own targets.

# Warnings for our own code; the libraries treat them as errors (GCC build only).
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
# One test executable; every TEST inside becomes its own CTest entry.
function(zorvi_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} zorvi_warnings GTest::gtest GTest::gmock GTest::gtest_main)
  # The label list goes through gtest's generated script, which would split it at its semicolons.
  string(REPLACE ";" "\\;" labels "${ARG_LABELS}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 PROPERTIES LABELS "${labels}")
endfunction()
