cmake_minimum_required(VERSION 3.25)
# Run by the test build.EveryTestCarriesItsProgramsLabels (cmake -P), with PROGRAMS (the list written by
# zorvi_add_test_label_check), CTEST and BUILD_DIR. Fails when a test that a program holds is missing one
# of the program's labels in CTest's list, or when a program whose sources start a thread is not labelled
# "threads".
include("${PROGRAMS}")

set(problems "")
set(listed_labels "")
foreach(program IN LISTS programs)
  foreach(source IN LISTS ${program}_sources)
    file(READ "${source}" text)
    # A thread object made (std::thread::hardware_concurrency and the like make none).
    if(text MATCHES "std::j?thread[ (>{]" AND NOT "threads" IN_LIST ${program}_labels)
      string(APPEND problems "${program}: ${source} starts a thread, but the program is not labelled threads\n")
    endif()
  endforeach()

  if(NOT ${program}_labels)
    continue()
  endif()
  execute_process(COMMAND "${${program}_exe}" --gtest_list_tests OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
  if(failed)
    string(APPEND problems "${program}: --gtest_list_tests failed (${failed})\n")
    continue()
  endif()
  # "Suite." lines, each followed by its "  Test" lines; parameters follow a "  # " comment.
  string(REPLACE ";" "," listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(tests "")
  set(suite "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "  #.*$" "" line "${line}")
    if(line MATCHES "^([^ ].*)$")
      set(suite "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^  ([^ ]+)")
      list(APPEND tests "${suite}${CMAKE_MATCH_1}")
    endif()
  endforeach()

  foreach(label IN LISTS ${program}_labels)
    if(NOT label IN_LIST listed_labels)
      execute_process(COMMAND "${CTEST}" -N -L "^${label}$" WORKING_DIRECTORY "${BUILD_DIR}"
                      OUTPUT_VARIABLE shown)
      # A parameterised test's name ends in its parameter's comment, as --gtest_list_tests prints it.
      string(REGEX REPLACE "  # [^\n]*" "" shown_${label} "${shown}")
      list(APPEND listed_labels "${label}")
    endif()
    foreach(test IN LISTS tests)
      string(FIND "${shown_${label}}" ": ${test}\n" at)
      if(at LESS 0)
        string(APPEND problems "${program}: ${test} is not labelled ${label}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "${problems}")
endif()
