# The application shell's plain C++ (no Qt): playback and the play clock, republishing, the mixer's
# lists and edits, explorer browsing, drop routing, the theme file, the piano roll's session, the
# sampler's loader and the floating windows' geometry. One static library, so that its tests also run
# in the sanitizer builds, which leave the Qt application out.
set(ZORVI_SHELL_DIR ${CMAKE_CURRENT_LIST_DIR})

add_library(zorvi_shell STATIC
  ${ZORVI_SHELL_DIR}/src/async_sampler.cpp
  ${ZORVI_SHELL_DIR}/src/explorer.cpp
  ${ZORVI_SHELL_DIR}/src/floats.cpp
  ${ZORVI_SHELL_DIR}/src/mixer.cpp
  ${ZORVI_SHELL_DIR}/src/os_drop.cpp
  ${ZORVI_SHELL_DIR}/src/piano_roll_editor.cpp
  ${ZORVI_SHELL_DIR}/src/play_log.cpp
  ${ZORVI_SHELL_DIR}/src/playback.cpp
  ${ZORVI_SHELL_DIR}/src/republish.cpp
  ${ZORVI_SHELL_DIR}/src/sampler_load.cpp
  ${ZORVI_SHELL_DIR}/src/text_rules.cpp
  ${ZORVI_SHELL_DIR}/src/theme_cfg.cpp
  ${ZORVI_SHELL_DIR}/src/timeline_view.cpp
  ${ZORVI_SHELL_DIR}/src/transport_clock.cpp)
target_include_directories(zorvi_shell PUBLIC ${ZORVI_SHELL_DIR}/src)
target_link_libraries(zorvi_shell PUBLIC zorvi_import daw_core daw_midi daw_audio daw_media PRIVATE zorvi_strict)

if(BUILD_TESTING)
  zorvi_add_gtest(shell_tests
    SOURCES
      ${ZORVI_SHELL_DIR}/tests/shell/explorer_test.cpp
      ${ZORVI_SHELL_DIR}/tests/shell/floats_test.cpp
      ${ZORVI_SHELL_DIR}/tests/shell/mixer_test.cpp
      ${ZORVI_SHELL_DIR}/tests/shell/os_drop_test.cpp
      ${ZORVI_SHELL_DIR}/tests/shell/piano_roll_editor_test.cpp
      ${ZORVI_SHELL_DIR}/tests/shell/play_log_test.cpp
      ${ZORVI_SHELL_DIR}/tests/shell/playback_test.cpp
      ${ZORVI_SHELL_DIR}/tests/shell/republish_test.cpp
      ${ZORVI_SHELL_DIR}/tests/shell/sampler_load_test.cpp
      ${ZORVI_SHELL_DIR}/tests/shell/shell_fakes.cpp
      ${ZORVI_SHELL_DIR}/tests/shell/text_rules_test.cpp
      ${ZORVI_SHELL_DIR}/tests/shell/theme_cfg_test.cpp
      ${ZORVI_SHELL_DIR}/tests/shell/timeline_view_test.cpp
    LIBS zorvi_shell zorvi_test_support
    LABELS shell)
  # The sampler's loading threads and their inbox, and the channel between threads: run under
  # ThreadSanitizer too.
  zorvi_add_gtest(shell_thread_tests
    SOURCES
      ${ZORVI_SHELL_DIR}/tests/shell/async_sampler_test.cpp
      ${ZORVI_SHELL_DIR}/tests/shell/channel_test.cpp
      ${ZORVI_SHELL_DIR}/tests/import/audio_fixtures.cpp
    LIBS zorvi_shell zorvi_test_support PkgConfig::ZORVI_IMPORT_SNDFILE
    LABELS threads)
endif()

# The Qt side: the window's models and handlers, the open-file dialog, the window icon; and the program's
# start-up test.
if(ZORVI_BUILD_APP)
  find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Quick Test)
  add_library(zorvi_shell_qt STATIC
    ${ZORVI_SHELL_DIR}/src/application.cpp
    ${ZORVI_SHELL_DIR}/src/floating_panels.cpp
    ${ZORVI_SHELL_DIR}/src/main_window_views.cpp
    ${ZORVI_SHELL_DIR}/src/mixer_wiring.cpp
    ${ZORVI_SHELL_DIR}/src/os_drop_wiring.cpp
    ${ZORVI_SHELL_DIR}/src/piano_roll_wiring.cpp
    ${ZORVI_SHELL_DIR}/src/sample_dialog.cpp
    ${ZORVI_SHELL_DIR}/src/shell_wiring.cpp
    ${ZORVI_SHELL_DIR}/src/window_icon.cpp
    ${ZORVI_SHELL_DIR}/src/window_models.cpp
    ${ZORVI_SHELL_DIR}/src/window_text.cpp)
  set_target_properties(zorvi_shell_qt PROPERTIES AUTOMOC ON)
  # Qt's keyword macros (signals, slots, emit) stay off here: the plain C++ included may use the words.
  target_compile_definitions(zorvi_shell_qt PUBLIC QT_NO_KEYWORDS)
  target_link_libraries(zorvi_shell_qt PUBLIC zorvi_shell zorvi_timeline zorvi_import_qt zorvi_markup Qt6::Quick
    PRIVATE zorvi_strict)

  # The window icon, drawn by our own tool at build time and compiled into the program.
  add_executable(zorvi_make_icon ${ZORVI_SHELL_DIR}/tools/make_icon.cpp)
  target_link_libraries(zorvi_make_icon PRIVATE Qt6::Gui zorvi_strict)
  set(ZORVI_ICON_DIR ${CMAKE_CURRENT_BINARY_DIR}/icon)
  add_custom_command(
    OUTPUT ${ZORVI_ICON_DIR}/zorvi-icon.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZORVI_ICON_DIR}
    COMMAND zorvi_make_icon ${ZORVI_ICON_DIR}/zorvi-icon.png
    DEPENDS zorvi_make_icon
    COMMENT "Drawing the window icon"
    VERBATIM)
  function(zorvi_add_program_icon target)
    qt_add_resources(${target} zorvi_icon PREFIX /zorvi/icon BASE ${ZORVI_ICON_DIR} FILES ${ZORVI_ICON_DIR}/zorvi-icon.png)
  endfunction()

  if(BUILD_TESTING)
    zorvi_add_gtest(shell_qt_tests
      SOURCES
        ${ZORVI_SHELL_DIR}/tests/shell/floating_panels_test.cpp
        ${ZORVI_SHELL_DIR}/tests/shell/list_model_test.cpp
        ${ZORVI_SHELL_DIR}/tests/shell/shell_wiring_test.cpp
      LIBS zorvi_shell_qt zorvi_test_support Qt6::Test
      LABELS "shell;ui")
    # The program itself, started headless.
    zorvi_add_gtest(shell_startup_tests
      SOURCES ${ZORVI_SHELL_DIR}/tests/shell/startup_test.cpp
      LIBS zorvi_shell zorvi_test_support Qt6::Core
      LABELS "shell;ui")
    target_compile_definitions(shell_startup_tests PRIVATE ZORVI_STUDIO_EXE="$<TARGET_FILE:zorvi-studio>")
    add_dependencies(shell_startup_tests zorvi-studio)
    # The application object in the test program: a file dropped from another program, end to end, on
    # the machine's Vulkan device.
    zorvi_add_gtest(shell_dropped_file_tests
      SOURCES
        ${ZORVI_SHELL_DIR}/tests/shell/dropped_file_test.cpp
        ${ZORVI_SHELL_DIR}/tests/import/audio_fixtures.cpp
      LIBS zorvi_shell_qt zorvi_test_support PkgConfig::ZORVI_IMPORT_SNDFILE
      LABELS "shell;ui")
    zorvi_add_program_icon(shell_dropped_file_tests)
    add_dependencies(shell_dropped_file_tests zorvi_cursors)
  endif()
endif()
