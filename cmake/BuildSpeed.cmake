# Build time. Most of a Qt or test unit's compile time went to parsing Qt's and GoogleTest's
# headers, so each family of such targets shares one precompiled header of them. The targets are
# found and sorted by what they link, after every folder has defined its own, so that folders
# need not name them and new sources and targets are covered as they come.
#
# A precompiled header is only valid for a unit compiled with the same code generation options
# (position-independent or not) and with every macro its owner defined, so each is owned by a
# small target of its own that links only what all of its users link. CMake passes -Winvalid-pch:
# with TAMRI_WERROR a header the compiler turns down fails the build instead of slowing it.

option(TAMRI_PCH "Share precompiled headers across the targets (off: every unit parses its headers)" ON)
# The game's own libraries and tools compile as a few large units: with them the build from a
# fresh clone takes half the time. Every build does so, the tests' included, so that two files
# whose private names clash fail wherever they are built, not only in scripts/play.
option(TAMRI_UNITY "Compile the game's libraries and tools as a few large units" ON)

set(_tamri_std_headers
  <algorithm> <array> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring> <functional>
  <limits> <map> <memory> <optional> <span> <string> <string_view> <utility> <vector>)
# QtCore and QtGui: every Qt library's units include these or headers built on them, while what
# QtWidgets adds is comparatively little to parse.
set(_tamri_qt_headers
  ${_tamri_std_headers}
  <QByteArray> <QCoreApplication> <QDir> <QFile> <QFileInfo> <QFont> <QFontMetrics> <QImage>
  <QIODevice> <QKeyEvent> <QMouseEvent> <QObject> <QPainter> <QScreen> <QSettings> <QString>
  <QStringList> <QTimer>)

# Each family: the libraries its owner links, every one of which its users link too, and its
# headers. Tried in this order; the first a target links all of wins. The core libraries have
# none: their units parse little and spend their time optimising.
set(_tamri_pch_families qt_tests qt core_tests)
# Not QTest: it tests macros Qt's test library gives each target a value of its own.
set(_tamri_pch_qt_tests_links Qt6::Widgets GTest::gtest)
set(_tamri_pch_qt_tests_headers
  ${_tamri_qt_headers} <QApplication> <QDialog> <QMainWindow> <QMessageBox> <QProcess>
  <QPushButton> <QTemporaryDir> <QWidget> <gtest/gtest.h>)
set(_tamri_pch_qt_links Qt6::Gui)
set(_tamri_pch_qt_headers ${_tamri_qt_headers})
set(_tamri_pch_core_tests_links GTest::gtest)
set(_tamri_pch_core_tests_headers ${_tamri_std_headers} <filesystem> <random> <gtest/gtest.h>)

function(_tamri_targets_under dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    _tamri_targets_under(${subdir} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Everything the given link items bring in, directly or through the interfaces of the targets.
function(_tamri_link_closure links out)
  set(queue ${links})
  set(closure)
  while(queue)
    list(POP_FRONT queue item)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    if(NOT TARGET "${item}")
      continue()
    endif()
    get_target_property(aliased ${item} ALIASED_TARGET)
    if(aliased)
      set(item ${aliased})
    endif()
    if(item IN_LIST closure)
      continue()
    endif()
    list(APPEND closure ${item})
    get_target_property(more ${item} INTERFACE_LINK_LIBRARIES)
    if(more)
      list(APPEND queue ${more})
    endif()
  endwhile()
  set(${out} ${closure} PARENT_SCOPE)
endfunction()

# Whether units that link the closure are compiled position-independent: Qt asks it of whoever
# links it.
function(_tamri_is_pic closure own out)
  set(pic ${own})
  foreach(item IN LISTS closure)
    get_target_property(wants ${item} INTERFACE_POSITION_INDEPENDENT_CODE)
    get_target_property(options ${item} INTERFACE_COMPILE_OPTIONS)
    if(wants OR "-fPIC" IN_LIST options OR "-fpic" IN_LIST options)
      set(pic ON)
    endif()
  endforeach()
  if(pic)
    set(${out} ON PARENT_SCOPE)
  else()
    set(${out} OFF PARENT_SCOPE)
  endif()
endfunction()

# The first family whose owner's links the target links too and whose code generation it shares.
function(_tamri_pch_family target out)
  set(${out} "" PARENT_SCOPE)
  get_target_property(links ${target} LINK_LIBRARIES)
  _tamri_link_closure("${links}" closure)
  get_target_property(own_pic ${target} POSITION_INDEPENDENT_CODE)
  _tamri_is_pic("${closure}" "${own_pic}" pic)
  foreach(family IN LISTS _tamri_pch_families)
    set(missing)
    foreach(link IN LISTS _tamri_pch_${family}_links)
      if(NOT TARGET ${link}) # not found or not built in this configuration
        set(missing ${link})
      endif()
    endforeach()
    if(missing)
      continue()
    endif()
    _tamri_link_closure("${_tamri_pch_${family}_links}" owner_closure)
    set(missing ${owner_closure})
    list(REMOVE_ITEM missing ${closure})
    if(missing)
      continue()
    endif()
    _tamri_is_pic("${owner_closure}" OFF owner_pic)
    if(pic STREQUAL owner_pic)
      set(${out} ${family} PARENT_SCOPE)
    endif()
    return()
  endforeach()
endfunction()

# Whether a target compiles sources of ours rather than only generated ones, as the object
# libraries Qt makes for embedded resources do.
function(_tamri_has_own_sources target out)
  set(${out} OFF PARENT_SCOPE)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    if(source MATCHES "^\\$<")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}" NORMALIZE)
    cmake_path(IS_PREFIX PROJECT_BINARY_DIR "${source}" NORMALIZE generated)
    if(NOT generated)
      set(${out} ON PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

function(_tamri_pch_owner family out)
  set(owner tamri_pch_${family})
  if(NOT TARGET ${owner})
    set(source ${PROJECT_BINARY_DIR}/pch/${family}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Only here to own a precompiled header.\n")
    add_library(${owner} OBJECT ${source})
    target_link_libraries(${owner} PRIVATE ${_tamri_pch_${family}_links})
    # -Wpedantic takes back some of the compiler's predefined macros, which the header must match.
    tamri_set_warnings(${owner})
    target_precompile_headers(${owner} PRIVATE ${_tamri_pch_${family}_headers})
  endif()
  set(${out} ${owner} PARENT_SCOPE)
endfunction()

# Applies the build settings to every target defined so far; called once, at the end of the
# top-level CMakeLists.txt.
function(tamri_speed_up_build)
  _tamri_targets_under(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    # No library of ours generates a header another includes, so neither moc nor the compiler
    # need wait until the libraries below have been built.
    set_target_properties(${target} PROPERTIES AUTOGEN_ORIGIN_DEPENDS OFF OPTIMIZE_DEPENDENCIES ON)
    get_target_property(source_dir ${target} SOURCE_DIR)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${source_dir})
    if(TAMRI_UNITY AND NOT TAMRI_FUZZ AND NOT folder MATCHES "^(tests|bench)(/|$)")
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON)
    endif()

    if(NOT TAMRI_PCH OR TAMRI_FUZZ)
      continue()
    endif()
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    get_target_property(reuse ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    get_target_property(disabled ${target} DISABLE_PRECOMPILE_HEADERS)
    if(own OR reuse OR disabled)
      continue()
    endif()
    _tamri_has_own_sources(${target} ours)
    if(NOT ours)
      continue()
    endif()
    _tamri_pch_family(${target} family)
    if(family)
      _tamri_pch_owner(${family} owner)
      set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM ${owner})
    endif()
  endforeach()
endfunction()
