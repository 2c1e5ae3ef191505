# What `cmake --install` puts under the prefix (the program, its decoding module, the files it reads at run time,
# the desktop's entry, icons, AppStream data and manual page), and the Debian package made of exactly that
# (`cpack -G DEB`). Nothing of the tests or the benchmarks is installed.
#
# The program finds its module and its cursors relative to its own folder, prefix/bin: the folders below are
# kInstalledMediaFrameworkFolder (libs/daw-media/src/framework_loader.hpp) and kInstalledCursorFolder
# (app/src/arrangement/include/arrangement/cursors.hpp) seen from there, so they are fixed, not GNUInstallDirs'.
set(ZORVI_APP_ID org.zorvi.ZorviStudio)
set(ZORVI_BIN_DESTINATION bin)
set(ZORVI_MODULE_DESTINATION lib/zorvi-studio)
set(ZORVI_DATA_DESTINATION share/zorvi-studio)
set(ZORVI_DATA_SOURCE ${CMAKE_SOURCE_DIR}/app/data)
set(ZORVI_DATA_OUT ${CMAKE_BINARY_DIR}/app/data)

# Every library the program links is the system's own: the installed program has no search path of its own.
set_target_properties(zorvi-studio PROPERTIES INSTALL_RPATH "")
install(TARGETS zorvi-studio RUNTIME DESTINATION ${ZORVI_BIN_DESTINATION})
install(TARGETS zorvi-media-framework LIBRARY DESTINATION ${ZORVI_MODULE_DESTINATION})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/cursors/ DESTINATION ${ZORVI_DATA_DESTINATION}/cursors
  FILES_MATCHING PATTERN "*.cur")

install(FILES ${ZORVI_DATA_SOURCE}/${ZORVI_APP_ID}.desktop DESTINATION share/applications)
configure_file(${ZORVI_DATA_SOURCE}/${ZORVI_APP_ID}.metainfo.xml ${ZORVI_DATA_OUT}/${ZORVI_APP_ID}.metainfo.xml @ONLY)
install(FILES ${ZORVI_DATA_OUT}/${ZORVI_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# The icon theme's files, drawn by the tool that draws the window's icon, so every size is the same picture.
set(zorvi_theme_icons)
foreach(size 48 64 128 256)
  set(out ${ZORVI_DATA_OUT}/icons/${size}x${size}/${ZORVI_APP_ID}.png)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZORVI_DATA_OUT}/icons/${size}x${size}
    COMMAND zorvi_make_icon ${out} ${size}
    DEPENDS zorvi_make_icon
    COMMENT "Drawing the ${size} px icon"
    VERBATIM)
  list(APPEND zorvi_theme_icons ${out})
  install(FILES ${out} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual page, compressed as Debian keeps them (man reads it so under any prefix), without a time stamp.
configure_file(${ZORVI_DATA_SOURCE}/zorvi-studio.1 ${ZORVI_DATA_OUT}/zorvi-studio.1 @ONLY)
add_custom_command(OUTPUT ${ZORVI_DATA_OUT}/zorvi-studio.1.gz
  COMMAND gzip -9nf -k ${ZORVI_DATA_OUT}/zorvi-studio.1
  DEPENDS ${ZORVI_DATA_OUT}/zorvi-studio.1
  VERBATIM)
install(FILES ${ZORVI_DATA_OUT}/zorvi-studio.1.gz DESTINATION share/man/man1)
# Debian's copyright and changelog files, which every package carries.
set(ZORVI_MAINTAINER "Zorvi Studio developers <developers@zorvi-studio.invalid>")
configure_file(${ZORVI_DATA_SOURCE}/changelog ${ZORVI_DATA_OUT}/changelog @ONLY)
add_custom_command(OUTPUT ${ZORVI_DATA_OUT}/changelog.gz
  COMMAND gzip -9nf -k ${ZORVI_DATA_OUT}/changelog
  DEPENDS ${ZORVI_DATA_OUT}/changelog
  VERBATIM)
install(FILES ${ZORVI_DATA_SOURCE}/copyright ${ZORVI_DATA_OUT}/changelog.gz DESTINATION share/doc/zorvi-studio)
add_custom_target(zorvi_install_data ALL
  DEPENDS ${zorvi_theme_icons} ${ZORVI_DATA_OUT}/zorvi-studio.1.gz ${ZORVI_DATA_OUT}/changelog.gz)

# --- The Debian package -------------------------------------------------------------------------------------
# The libraries the program and its module link come from dpkg-shlibdeps. What is loaded by name at run time
# cannot be seen in the binaries: the Qt Quick modules the markup imports (in its files and in the C++ that makes
# markup of its own), with every module their qmldir files import in turn, each mapped by dpkg to the package that
# holds its qmldir; and the plug-ins nothing names: Qt's X11 platform plug-in, a Vulkan driver for the waveforms,
# the interface's font.
set(zorvi_runtime_depends)
find_program(ZORVI_DPKG_QUERY dpkg-query)
if(ZORVI_DPKG_QUERY AND TARGET Qt6::qmake)
  get_target_property(zorvi_qmake Qt6::qmake IMPORTED_LOCATION)
  execute_process(COMMAND ${zorvi_qmake} -query QT_INSTALL_QML OUTPUT_VARIABLE zorvi_qt_qml_dir
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  file(GLOB_RECURSE zorvi_markup_files ${CMAKE_SOURCE_DIR}/app/qml/*.qml ${CMAKE_SOURCE_DIR}/app/src/*.cpp)
  set(zorvi_qml_modules)
  foreach(markup IN LISTS zorvi_markup_files)
    file(STRINGS ${markup} imports REGEX "import Qt[A-Za-z0-9.]*")
    foreach(line IN LISTS imports)
      string(REGEX MATCHALL "import Qt[A-Za-z0-9.]*" found "${line}")
      foreach(one IN LISTS found)
        string(REGEX REPLACE "^import " "" module "${one}")
        list(APPEND zorvi_qml_modules ${module})
      endforeach()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES zorvi_qml_modules)
  set(zorvi_qml_seen)
  set(zorvi_qmldir_files)
  while(zorvi_qml_modules)
    list(POP_FRONT zorvi_qml_modules module)
    if(module IN_LIST zorvi_qml_seen)
      continue()
    endif()
    list(APPEND zorvi_qml_seen ${module})
    string(REPLACE "." "/" module_path ${module})
    set(qmldir ${zorvi_qt_qml_dir}/${module_path}/qmldir)
    if(NOT EXISTS ${qmldir})
      message(FATAL_ERROR "The markup imports ${module}, but ${qmldir} does not exist: scripts/install-deps installs it")
    endif()
    list(APPEND zorvi_qmldir_files ${qmldir})
    file(STRINGS ${qmldir} more REGEX "^(import|depends) ")
    foreach(line IN LISTS more)
      string(REGEX REPLACE "^(import|depends) ([^ ]+).*" "\\2" next "${line}")
      list(APPEND zorvi_qml_modules ${next})
    endforeach()
  endwhile()
  execute_process(COMMAND ${ZORVI_DPKG_QUERY} -S ${zorvi_qmldir_files} OUTPUT_VARIABLE owners RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "dpkg-query cannot name the packages of the Qt Quick modules the markup uses")
  endif()
  string(REGEX MATCHALL "[^\n]+" owners "${owners}")
  foreach(line IN LISTS owners)
    string(REGEX REPLACE "^([^:,]+).*" "\\1" package "${line}")
    list(APPEND zorvi_runtime_depends ${package})
  endforeach()
  list(REMOVE_DUPLICATES zorvi_runtime_depends)
  list(SORT zorvi_runtime_depends)
endif()
list(APPEND zorvi_runtime_depends qt6-qpa-plugins "mesa-vulkan-drivers | vulkan-icd" fonts-inter)
list(JOIN zorvi_runtime_depends ", " zorvi_runtime_depends)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvi-studio)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "${ZORVI_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop audio workstation")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Zorvi Studio arranges audio clips on a timeline of tracks, with a step
sequencer, a piano roll, a sampler panel, a mixer and a file explorer.
It decodes WAV, MP3, FLAC and Ogg Vorbis files, draws the clips' waveforms
with Vulkan and plays through the default audio output (PulseAudio,
PipeWire or JACK).")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${zorvi_runtime_depends}")
# PortAudio reaches PulseAudio and PipeWire through ALSA's plug-ins.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libasound2-plugins | pipewire-alsa")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
