# Import pipeline and waveform rendering: plain C++ (no Qt), built as one static library so that its
# tests also run in the sanitizer builds, which leave the Qt application out.
find_package(Vulkan REQUIRED COMPONENTS glslangValidator)

set(ZORVI_IMPORT_DIR ${CMAKE_CURRENT_LIST_DIR})
set(ZORVI_IMPORT_GEN ${CMAKE_BINARY_DIR}/generated/import)

# The waveform shaders, compiled to SPIR-V at build time and embedded as word arrays.
set(zorvi_import_spirv)
foreach(stage vert frag)
  set(src ${ZORVI_IMPORT_DIR}/src/shaders/waveform.${stage})
  set(out ${ZORVI_IMPORT_GEN}/waveform_${stage}.spv.h)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZORVI_IMPORT_GEN}
    COMMAND Vulkan::glslangValidator -V --target-env vulkan1.1 --vn waveform_${stage}_spv -o ${out} ${src}
    DEPENDS ${src}
    COMMENT "Compiling waveform.${stage} to SPIR-V"
    VERBATIM)
  list(APPEND zorvi_import_spirv ${out})
endforeach()

add_library(zorvi_import STATIC
  ${ZORVI_IMPORT_DIR}/src/clip_cache.cpp
  ${ZORVI_IMPORT_DIR}/src/decode_worker.cpp
  ${ZORVI_IMPORT_DIR}/src/importer.cpp
  ${ZORVI_IMPORT_DIR}/src/waveform.cpp
  ${ZORVI_IMPORT_DIR}/src/waveform_follow.cpp
  ${ZORVI_IMPORT_DIR}/src/waveform_gpu.cpp
  ${ZORVI_IMPORT_DIR}/src/waveform_gpu_draw.cpp
  ${ZORVI_IMPORT_DIR}/src/waveform_redraw.cpp
  ${zorvi_import_spirv})
target_include_directories(zorvi_import PUBLIC ${ZORVI_IMPORT_DIR}/src PRIVATE ${ZORVI_IMPORT_GEN})
find_package(Threads REQUIRED)
target_link_libraries(zorvi_import PUBLIC daw_core daw_media Vulkan::Vulkan Threads::Threads PRIVATE zorvi_strict)

if(BUILD_TESTING)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(ZORVI_IMPORT_SNDFILE REQUIRED IMPORTED_TARGET sndfile)
  # What the application's tests share: a temporary folder of their own and main-thread timers ticked by
  # hand (the import, shell and timeline tests alike), and the media library's audio file writer, which
  # their audio fixtures write through.
  add_library(zorvi_test_support STATIC
    ${ZORVI_IMPORT_DIR}/tests/support/manual_timers.cpp
    ${ZORVI_IMPORT_DIR}/tests/support/temp_tree.cpp)
  target_include_directories(zorvi_test_support PUBLIC ${ZORVI_IMPORT_DIR}/tests/support)
  target_link_libraries(zorvi_test_support PUBLIC zorvi_import daw_media_fixtures PRIVATE zorvi_strict)
  zorvi_add_gtest(import_tests
    SOURCES
      ${ZORVI_IMPORT_DIR}/tests/import/supported_audio_test.cpp
      ${ZORVI_IMPORT_DIR}/tests/import/waveform_tiles_test.cpp
      ${ZORVI_IMPORT_DIR}/tests/import/waveform_gpu_test.cpp
      ${ZORVI_IMPORT_DIR}/tests/import/waveform_redraw_test.cpp
      ${ZORVI_IMPORT_DIR}/tests/import/gpu_test_device.cpp
      ${ZORVI_IMPORT_DIR}/tests/import/audio_fixtures.cpp
    LIBS zorvi_import zorvi_test_support PkgConfig::ZORVI_IMPORT_SNDFILE
    LABELS import)
  # The worker thread, the prefetch threads and their inbox, and the import on top of them: run under
  # ThreadSanitizer too.
  zorvi_add_gtest(import_thread_tests
    SOURCES
      ${ZORVI_IMPORT_DIR}/tests/import/decode_worker_test.cpp
      ${ZORVI_IMPORT_DIR}/tests/import/clip_cache_test.cpp
      ${ZORVI_IMPORT_DIR}/tests/import/importer_test.cpp
      ${ZORVI_IMPORT_DIR}/tests/import/audio_fixtures.cpp
    LIBS zorvi_import zorvi_test_support PkgConfig::ZORVI_IMPORT_SNDFILE
    LABELS threads)
endif()

# The Qt side: main-thread timers and the image provider that serves waveform images to the markup.
if(ZORVI_BUILD_APP)
  find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Quick)
  add_library(zorvi_import_qt STATIC
    ${ZORVI_IMPORT_DIR}/src/qt_main_timer.cpp
    ${ZORVI_IMPORT_DIR}/src/waveform_image_provider.cpp)
  target_link_libraries(zorvi_import_qt PUBLIC zorvi_import Qt6::Core Qt6::Gui Qt6::Quick PRIVATE zorvi_strict)
  if(BUILD_TESTING)
    zorvi_add_gtest(import_qt_tests
      SOURCES ${ZORVI_IMPORT_DIR}/tests/import/import_qt_test.cpp ${ZORVI_IMPORT_DIR}/tests/import/qt_main_timer_test.cpp
      LIBS zorvi_import_qt
      LABELS import)
  endif()
endif()
