# Precompiled headers. Nearly all of a file's compile time goes to parsing the standard library and Qt
# headers it includes, the same ones in every file; they are parsed once per kind of target instead.
# Only headers from outside the project are precompiled, so that changing one of ours rebuilds no more
# than it did. A file must still include what it uses: a build with
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON shows where one does not.
#
# One target per kind owns the precompiled header and the others reuse it, which GCC accepts only where
# every macro the headers look at is defined alike: QT_GUI_LIB and QT_WIDGETS_LIB decide what <QTest>
# holds, so tests with and without widgets are two kinds. A mismatch is reported (-Winvalid-pch) and the
# file is compiled without the precompiled header; it stays a warning even under -Werror, since it only
# costs time.

set(korvanta_pch_core
    <algorithm> <array> <cmath> <cstdint> <functional> <memory> <optional> <vector>
    <QByteArray> <QCoreApplication> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QList> <QSaveFile>
    <QString> <QStringList>)
set(korvanta_pch_widgets
    ${korvanta_pch_core}
    <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QDialogButtonBox> <QGridLayout> <QGroupBox>
    <QHBoxLayout> <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit> <QListWidget> <QMenu> <QPlainTextEdit>
    <QPushButton> <QStatusBar> <QTabWidget> <QTableWidget> <QTimer> <QTreeWidget> <QVBoxLayout> <QWidget>)
set(korvanta_pch_tests <QProcess> <QTemporaryDir> <QTest>)

# The owner of a kind: an object library of one empty file, built with the flags of the kind's users.
function(korvanta_pch_owner kind)
  set(owner korvanta_pch_${kind})
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${owner}.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "")
  endif()
  add_library(${owner} OBJECT ${source})
  set_target_properties(${owner} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${owner} PRIVATE ${ARGN})
  target_compile_options(${owner} PRIVATE -Wno-error=invalid-pch)
  if(kind MATCHES "widgets")
    target_precompile_headers(${owner} PRIVATE ${korvanta_pch_widgets})
  else()
    target_precompile_headers(${owner} PRIVATE ${korvanta_pch_core})
  endif()
  if(kind MATCHES "^test")
    target_precompile_headers(${owner} PRIVATE ${korvanta_pch_tests})
  endif()
endfunction()

# Which of the given Qt modules a target links, directly or through the libraries it links.
function(korvanta_linked_modules out target)
  set(found)
  set(pending ${target})
  set(seen)
  while(pending)
    list(POP_FRONT pending item)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    if(item IN_LIST seen OR NOT TARGET ${item})
      continue()
    endif()
    list(APPEND seen ${item})
    if(item IN_LIST ARGN)
      list(APPEND found ${item})
      continue()
    endif()
    get_target_property(links ${item} INTERFACE_LINK_LIBRARIES)
    if(links)
      list(APPEND pending ${links})
    endif()
    get_target_property(imported ${item} IMPORTED)
    get_target_property(type ${item} TYPE)
    if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${item} LINK_LIBRARIES)
      if(links)
        list(APPEND pending ${links})
      endif()
    endif()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(korvanta_targets_in out dir)
  get_directory_property(targets DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
  get_directory_property(subdirs DIRECTORY ${dir} SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    korvanta_targets_in(more ${subdir})
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Without a class for moc among a target's headers, its moc file is empty, and loading the precompiled
# header would cost more than the file itself; the tests are such targets.
function(korvanta_skip_pch_of_empty_moc target)
  get_target_property(automoc ${target} AUTOMOC)
  if(NOT automoc)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(source ${sources})
    if(source MATCHES "\\.h$")
      if(NOT IS_ABSOLUTE ${source})
        set(source ${source_dir}/${source})
      endif()
      file(STRINGS ${source} moc_lines REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
      if(moc_lines)
        return()
      endif()
    endif()
  endforeach()
  get_target_property(binary_dir ${target} BINARY_DIR)
  set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${target}
                              PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# Gives every Korvanta target the precompiled header of its kind, new libraries and tests included;
# called once every target exists. Tests must sit in the tests folder, whose build folder Qt Test
# builds into its macros.
function(korvanta_precompile_all)
  if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
    return()
  endif()
  korvanta_targets_in(targets ${CMAKE_SOURCE_DIR})
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$" OR target MATCHES "^korvanta_pch_")
      continue()
    endif()
    korvanta_linked_modules(modules ${target} korvanta_flags Qt6::Widgets Qt6::Test)
    if(NOT "korvanta_flags" IN_LIST modules)
      continue()
    endif()
    set(kind core)
    if("Qt6::Widgets" IN_LIST modules)
      set(kind widgets)
    endif()
    if("Qt6::Test" IN_LIST modules)
      get_target_property(source_dir ${target} SOURCE_DIR)
      if(NOT source_dir STREQUAL "${CMAKE_SOURCE_DIR}/tests")
        continue()
      endif()
      set(kind test_${kind})
    endif()
    target_precompile_headers(${target} REUSE_FROM korvanta_pch_${kind})
    target_compile_options(${target} PRIVATE -Wno-error=invalid-pch)
    korvanta_skip_pch_of_empty_moc(${target})
  endforeach()
endfunction()
