# With GCC, two precompiled headers made once and read by every target
# of ours: tessaron_pch_core (Qt, QCoro, the standard library) and
# tessaron_pch_tests (the same and GoogleTest) for the targets that link
# GoogleTest. GCC takes a header only where every macro it was made with is
# defined alike (and -Winvalid-pch with -Werror fails the build otherwise), so
# the two are made with the macros that every target of ours has and no more:
# the include folders of the libraries, none of their definitions.
set(TESSARON_SHARED_PCH_HEADERS ${TESSARON_PCH_HEADERS}
    <QByteArray> <QCoreApplication> <QJsonDocument> <QPointer> <QStringList> <QUrl>
    <algorithm> <chrono> <cmath> <limits> <map> <stdexcept> <utility>
    <qcorotask.h> <QtQml/qqmlregistration.h>)

function(_tessaron_pch_maker name)
  cmake_parse_arguments(P "" "" "HEADERS;INCLUDES;DEFINITIONS" ${ARGN})
  set(stub ${CMAKE_BINARY_DIR}/generated/${name}.cpp)
  if(NOT EXISTS ${stub})
    file(WRITE ${stub} "// Makes the shared precompiled header; compiles to nothing.\n")
  endif()
  add_library(${name} OBJECT ${stub})
  set_target_properties(${name} PROPERTIES UNITY_BUILD OFF AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
  foreach(library IN LISTS P_INCLUDES)
    target_include_directories(${name} SYSTEM PRIVATE $<TARGET_PROPERTY:${library},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  target_compile_definitions(${name} PRIVATE $<$<NOT:$<CONFIG:Debug>>:QT_NO_DEBUG> ${P_DEFINITIONS})
  # -Wpedantic changes the predefined macros (tessaron_warnings gives it to all).
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wpedantic)
  target_precompile_headers(${name} PRIVATE ${P_HEADERS})
endfunction()

# Whether <target> links <wanted>, directly or through our libraries.
function(_tessaron_links target wanted out)
  set(pending ${target})
  set(seen "")
  set(found FALSE)
  while(pending AND NOT found)
    list(POP_FRONT pending current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(type ${current} TYPE)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${current} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(link IN LISTS links)
      if(link IN_LIST wanted)
        set(found TRUE)
      elseif(TARGET ${link})
        list(APPEND pending ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Called once every folder is read (tessaron_warnings collects the targets).
function(_tessaron_apply_shared_pch)
  get_property(targets GLOBAL PROPERTY TESSARON_PCH_TARGETS)
  if(NOT targets)
    return()
  endif()
  _tessaron_pch_maker(tessaron_pch_core
    HEADERS ${TESSARON_SHARED_PCH_HEADERS}
    INCLUDES Qt6::Core Qt6::Qml Qt6::QmlIntegration QCoro6::Core)
  if(TESSARON_BUILD_TESTS)
    # Found here too: the tests' folder found it for its own folders only.
    find_package(GTest REQUIRED)
    _tessaron_pch_maker(tessaron_pch_tests
      HEADERS ${TESSARON_SHARED_PCH_HEADERS} <gtest/gtest.h>
      INCLUDES Qt6::Core Qt6::Qml Qt6::QmlIntegration QCoro6::Core GTest::gtest
      DEFINITIONS GTEST_HAS_PTHREAD=1)
  endif()
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      continue()
    endif()
    _tessaron_resources_without_moc(${target})
    _tessaron_links(${target} "GTest::gtest;GTest::gmock;GTest::GTest;GTest::Main" tests)
    _tessaron_links(${target} "Qt6::Core;Qt::Core" qt)
    if(tests)
      target_precompile_headers(${target} REUSE_FROM tessaron_pch_tests)
    elseif(qt)
      target_precompile_headers(${target} REUSE_FROM tessaron_pch_core)
    else()
      continue()
    endif()
    _tessaron_mocs_into_unity(${target})
  endforeach()
endfunction()

# Qt compiles a module's resources in object libraries of their own
# (<target>_resources_<n>), whose only source is rcc's output: moc has nothing
# to look at there, and its step and empty collection file cost a few tenths
# of a second each.
function(_tessaron_resources_without_moc target)
  get_target_property(count ${target} _qt_generated_resource_target_count)
  if(NOT count)
    return()
  endif()
  foreach(n RANGE 1 ${count})
    if(TARGET ${target}_resources_${n})
      set_target_properties(${target}_resources_${n} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
    endif()
  endforeach()
endfunction()

# moc's collection file holds the meta-object code of the headers that no
# source includes (a header-only Q_GADGET); on its own it is one more unit
# that parses those headers and Qt's again, without a precompiled header.
# It is compiled inside the target's last unity batch instead, from a small
# source that includes it.
function(_tessaron_mocs_into_unity target)
  get_target_property(automoc ${target} AUTOMOC)
  get_target_property(unity ${target} UNITY_BUILD)
  if(NOT automoc OR NOT unity)
    return()
  endif()
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(collection ${binary_dir}/${target}_autogen/mocs_compilation.cpp)
  set(includer_dir ${CMAKE_BINARY_DIR}/generated/mocs)
  set(includer ${includer_dir}/${target}_mocs.cpp)
  set(path ${collection})
  cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${includer_dir})
  # Written only when it changes, so that a new configure run rebuilds nothing.
  file(CONFIGURE OUTPUT ${includer} @ONLY
    CONTENT "// The target's meta-object code that no source includes.\n#include \"${path}\"\n")
  set_source_files_properties(${collection} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
  target_sources(${target} PRIVATE ${includer})
  set_source_files_properties(${includer} TARGET_DIRECTORY ${target} PROPERTIES SKIP_AUTOGEN ON)
endfunction()

if(TESSARON_SHARED_PCH)
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _tessaron_apply_shared_pch)
endif()
