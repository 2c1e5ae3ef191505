# Arrangement canvas and timeline editing: the view models, the edit handlers, the wheel and zoom, the
# tool cursors and the window side of the waveform redraw. Qt code (the models are Qt list models).
find_package(Qt6 6.4 REQUIRED COMPONENTS Gui Quick Test)
set(ZORVI_TIMELINE_DIR ${CMAKE_CURRENT_LIST_DIR})

add_library(zorvi_timeline STATIC
  ${ZORVI_TIMELINE_DIR}/src/clip_list_model.cpp
  ${ZORVI_TIMELINE_DIR}/src/list_model.cpp
  ${ZORVI_TIMELINE_DIR}/src/models.cpp
  ${ZORVI_TIMELINE_DIR}/src/main_window_port.cpp
  ${ZORVI_TIMELINE_DIR}/src/timeline_support.cpp
  ${ZORVI_TIMELINE_DIR}/src/timeline_edits.cpp
  ${ZORVI_TIMELINE_DIR}/src/timeline_handlers.cpp
  ${ZORVI_TIMELINE_DIR}/src/interaction.cpp
  ${ZORVI_TIMELINE_DIR}/src/cursor_files.cpp
  ${ZORVI_TIMELINE_DIR}/src/cursors.cpp
  ${ZORVI_TIMELINE_DIR}/src/timeline_install.cpp)
target_include_directories(zorvi_timeline PUBLIC ${ZORVI_TIMELINE_DIR}/src)
# The song's headers name a member `slots`: Qt's keywords stay off wherever they meet.
target_compile_definitions(zorvi_timeline PUBLIC QT_NO_KEYWORDS)
target_link_libraries(zorvi_timeline PUBLIC zorvi_import_qt zorvi_ui daw_core daw_audio Qt6::Gui Qt6::Quick
  PRIVATE zorvi_strict)

# The tool cursors, drawn by scripts/make-cursors, go beside the program (the first folder it searches).
file(GLOB zorvi_cursor_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/cursors/*.cur)
set(zorvi_cursor_outputs)
foreach(cursor IN LISTS zorvi_cursor_files)
  get_filename_component(cursor_name ${cursor} NAME)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/cursors/${cursor_name})
  add_custom_command(OUTPUT ${out} COMMAND ${CMAKE_COMMAND} -E copy ${cursor} ${out} DEPENDS ${cursor} VERBATIM)
  list(APPEND zorvi_cursor_outputs ${out})
endforeach()
add_custom_target(zorvi_cursors ALL DEPENDS ${zorvi_cursor_outputs})

if(BUILD_TESTING)
  zorvi_add_gtest(timeline_tests
    SOURCES
      ${ZORVI_TIMELINE_DIR}/tests/timeline/timeline_fixture.hpp
      ${ZORVI_TIMELINE_DIR}/tests/timeline/models_test.cpp
      ${ZORVI_TIMELINE_DIR}/tests/timeline/edits_test.cpp
      ${ZORVI_TIMELINE_DIR}/tests/timeline/handlers_test.cpp
      ${ZORVI_TIMELINE_DIR}/tests/timeline/wheel_test.cpp
      ${ZORVI_TIMELINE_DIR}/tests/timeline/cursors_test.cpp
      ${ZORVI_TIMELINE_DIR}/tests/timeline/window_wiring_test.cpp
      ${ZORVI_TIMELINE_DIR}/tests/timeline/arrangement_e2e_test.cpp
      ${ZORVI_TIMELINE_DIR}/tests/import/audio_fixtures.cpp
      ${ZORVI_TIMELINE_DIR}/tests/import/gpu_test_device.cpp
    LIBS zorvi_timeline zorvi_markup zorvi_test_support Qt6::Test PkgConfig::ZORVI_IMPORT_SNDFILE
    LABELS timeline)
endif()
if(BUILD_TESTING)
  target_include_directories(timeline_tests PRIVATE ${ZORVI_TIMELINE_DIR}/tests ${ZORVI_TIMELINE_DIR}/tests/import)
  target_compile_definitions(timeline_tests PRIVATE ZORVI_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
