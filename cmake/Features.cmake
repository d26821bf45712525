# tessaron_qml_module(<target> URI <Tessaron.X> [qt_add_qml_module arguments...])
# Our QML modules: version 1.0 under qrc:/qt/qml, built into qml/Tessaron/X.
# Ahead-of-time compilation of their QML follows TESSARON_QML_CACHEGEN (on in
# every preset, so that the tests run the QML as users do); builds without it
# still load every QML file in the tests (qml_compile_tests), so a file that does
# not compile fails them. The QML is compiled to byte code only: Qt 6.4's
# compiler to C++ converts some values otherwise than the engine does (a QObject
# or a list held in a var property), which broke pages without a word or with a
# warning, while the byte code runs as the engine runs the source.
function(tessaron_qml_module target)
  cmake_parse_arguments(M "" "URI" "" ${ARGN})
  string(REPLACE "." "/" module_path ${M_URI})
  set(cachegen "")
  if(NOT TESSARON_QML_CACHEGEN)
    set(cachegen NO_CACHEGEN)
  endif()
  qt_add_qml_module(${target}
    URI ${M_URI}
    VERSION 1.0
    RESOURCE_PREFIX /qt/qml
    OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/${module_path}
    DEPENDENCIES QtQuick
    ${cachegen}
    ${M_UNPARSED_ARGUMENTS})
  set_property(TARGET ${target} APPEND PROPERTY QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
  set_property(GLOBAL APPEND PROPERTY TESSARON_QML_MODULE_TARGETS ${target})
  # Qt's plugin class and its static initializer: one small unit each, most of
  # it Qt's headers, so the shared precompiled header (SharedPch.cmake) pays.
  get_target_property(plugin ${target} QT_QML_MODULE_PLUGIN_TARGET)
  if(CMAKE_UNITY_BUILD AND plugin AND NOT plugin STREQUAL target)
    foreach(generated ${plugin} ${plugin}_init)
      if(TARGET ${generated})
        set_property(GLOBAL APPEND PROPERTY TESSARON_PCH_TARGETS ${generated})
      endif()
    endforeach()
  endif()
endfunction()

# Features: a static library and a QML module each, declared in one call and
# taken into the application and the QML tests with no list to edit elsewhere.

# tessaron_add_feature(<name> URI <Tessaron.X> [PAGES qml/XPage.qml ...]
#                      [SOURCES ...] [QML_FILES ...] [RESOURCES ...] [LIBS ...])
# Makes the library features_<name> from the folder <root>/features/<name>
# (<root> is its include root: "features/<name>/x.h"). Left out, SOURCES are
# the folder's *.cpp and *.h, QML_FILES the other qml/**/*.qml and RESOURCES
# every file under assets/. A page is added to the page registry under its
# file's base name at its address in the module, so no address is typed.
# A feature declared under tests/ is a fixture: only test executables take it.
function(tessaron_add_feature name)
  cmake_parse_arguments(F "" "URI" "SOURCES;PAGES;QML_FILES;RESOURCES;LIBS" ${ARGN})
  if(NOT F_URI OR F_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "tessaron_add_feature(${name}): give URI and only the known keywords")
  endif()
  set(target features_${name})
  if(NOT F_SOURCES)
    file(GLOB F_SOURCES CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp *.h)
  endif()
  if(NOT F_QML_FILES)
    file(GLOB_RECURSE F_QML_FILES CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} qml/*.qml)
    if(F_PAGES)
      list(REMOVE_ITEM F_QML_FILES ${F_PAGES})
    endif()
  endif()
  if(NOT F_RESOURCES)
    file(GLOB_RECURSE F_RESOURCES CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} assets/*)
  endif()

  add_library(${target} STATIC ${F_SOURCES})
  tessaron_target(${target})
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR PARENT_PATH features_dir)
  cmake_path(GET features_dir PARENT_PATH include_root)
  target_include_directories(${target} PUBLIC ${include_root})
  target_link_libraries(${target} PUBLIC ${F_LIBS})
  tessaron_qml_module(${target}
    URI ${F_URI}
    QML_FILES ${F_PAGES} ${F_QML_FILES}
    RESOURCES ${F_RESOURCES})
  set_target_properties(${target} PROPERTIES TESSARON_PAGES "${F_PAGES}")

  set(tests_dir ${PROJECT_SOURCE_DIR}/tests)
  cmake_path(IS_PREFIX tests_dir ${CMAKE_CURRENT_SOURCE_DIR} fixture)
  if(fixture)
    set_property(GLOBAL APPEND PROPERTY TESSARON_FIXTURE_FEATURES ${target})
  else()
    set_property(GLOBAL APPEND PROPERTY TESSARON_FEATURES ${target})
  endif()
endfunction()

# Every <root>/features/<name>/ that has a CMakeLists.txt, in name order.
function(tessaron_add_feature_folders root)
  file(GLOB lists CONFIGURE_DEPENDS ${root}/features/*/CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH dir)
    add_subdirectory(${dir})
  endforeach()
endfunction()

# tessaron_link_qml_module(<target> <module> <variable>): links a QML module of
# ours into <target> and appends to <variable> the C++ that keeps
# its types. A module whose plugin is optional registers its types as soon as
# it is linked, and the engine then loads no plugin, so it is linked without
# one: every static Qt plugin is read again at each plugin look-up of the
# process (accessibility, pictures, networking), a hundred of ours each time.
function(tessaron_link_qml_module target module variable)
  get_target_property(required ${module} QT_QML_MODULE_NO_PLUGIN_OPTIONAL)
  if(required)
    # The plugin's own initializer, linked with it, imports it.
    get_target_property(plugin ${module} QT_QML_MODULE_PLUGIN_TARGET)
    target_link_libraries(${target} PRIVATE ${plugin})
    set(line "")
  else()
    get_target_property(uri ${module} QT_QML_MODULE_URI)
    string(REPLACE "." "_" name ${uri})
    target_link_libraries(${target} PRIVATE ${module})
    # Referred to, its registration is linked; it runs as the binary loads.
    set(line "void qml_register_types_${name}();\n")
    string(APPEND line "extern void (*const tessaronKeeps_${name})() = &qml_register_types_${name};\n")
  endif()
  set(${variable} "${${variable}}${line}" PARENT_SCOPE)
endfunction()

# tessaron_register_features(<target> [FIXTURES])
# Links every QML module of ours (TESSARON_QML_MODULES, then the features) into
# <target> and gives it registerFeaturePages() (app/startup/featurepages.h);
# with FIXTURES, the features declared under tests/ as well. Written once every
# folder is read, so the order of folders does not matter.
function(tessaron_register_features target)
  cmake_parse_arguments(R "FIXTURES" "" "" ${ARGN})
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]]
    CALL _tessaron_write_registration [[${target}]] [[${R_FIXTURES}]])")
endfunction()

function(_tessaron_write_registration target fixtures)
  get_property(modules GLOBAL PROPERTY TESSARON_QML_MODULES)
  get_property(features GLOBAL PROPERTY TESSARON_FEATURES)
  _tessaron_link_qml_resource(${target} tessaron_qml ${modules} ${features})
  if(fixtures)
    get_property(fixture_features GLOBAL PROPERTY TESSARON_FIXTURE_FEATURES)
    _tessaron_link_qml_resource(${target} tessaron_qml_fixtures ${fixture_features})
    list(APPEND features ${fixture_features})
  endif()
  set(imports "")
  foreach(module IN LISTS modules features)
    tessaron_link_qml_module(${target} ${module} imports)
  endforeach()
  set(pages "")
  foreach(feature IN LISTS features)
    get_target_property(prefix ${feature} QT_QML_MODULE_RESOURCE_PREFIX)
    get_target_property(files ${feature} TESSARON_PAGES)
    foreach(file IN LISTS files)
      cmake_path(GET file STEM page)
      string(APPEND pages "    pages.add(QStringLiteral(\"${page}\"), QUrl(QStringLiteral(\"qrc:${prefix}/${file}\")));\n")
    endforeach()
  endforeach()
  set(output ${CMAKE_BINARY_DIR}/generated/${target}_features.cpp)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/featureregistration.cpp.in ${output} @ONLY)
  target_sources(${target} PRIVATE ${output})
endfunction()

# _tessaron_link_qml_resource(<target> <name> <module>...): the files of the
# modules as one resource, <name>, for a target that links them all. Each
# resource is a root that every resource look-up walks, and the QML loader
# looks up each file several times: two hundred roots cost more than the rest
# of loading a small file. The modules' own resources stay for targets that
# link a module alone; those that take one of these leave them out.
function(_tessaron_link_qml_resource target name)
  if(NOT TARGET ${name})
    set(qrc_files "")
    foreach(module IN LISTS ARGN)
      get_target_property(files ${module} _qt_generated_qrc_files)
      if(files)
        list(APPEND qrc_files ${files})
      endif()
      _tessaron_drop_module_resources(${module})
    endforeach()
    set(output ${CMAKE_BINARY_DIR}/generated/qrc_${name}.cpp)
    set(options "")
    if(NOT QT_FEATURE_zstd)
      list(APPEND options --no-zstd)
    endif()
    add_custom_command(OUTPUT ${output}
      COMMAND Qt6::rcc --name ${name} --output ${output} --depfile ${output}.d ${options} ${qrc_files}
      DEPENDS ${qrc_files} Qt6::rcc
      DEPFILE ${output}.d
      COMMENT "Running rcc for resource ${name}"
      VERBATIM)
    add_library(${name} OBJECT ${output})
    target_link_libraries(${name} PRIVATE Qt6::Core)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
    set_source_files_properties(${output} PROPERTIES
      SKIP_AUTOGEN ON SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)
  endif()
  target_sources(${target} PRIVATE $<TARGET_OBJECTS:${name}>)
  set_property(TARGET ${target} PROPERTY TESSARON_ONE_QML_RESOURCE ON)
endfunction()

# Qt links a static module's resource objects into whatever links the module,
# by usage requirements naming them; these now hold only where the linking
# target has no TESSARON_ONE_QML_RESOURCE.
function(_tessaron_drop_module_resources module)
  get_target_property(done ${module} TESSARON_RESOURCES_OPTIONAL)
  if(done)
    return()
  endif()
  foreach(property INTERFACE_SOURCES INTERFACE_LINK_OPTIONS INTERFACE_LINK_LIBRARIES)
    get_target_property(items ${module} ${property})
    if(NOT items)
      continue()
    endif()
    set(kept "")
    foreach(item IN LISTS items)
      if(item MATCHES "TARGET_OBJECTS:\\$<TARGET_NAME:${module}_resources_")
        set(item "$<$<NOT:$<BOOL:$<TARGET_PROPERTY:TESSARON_ONE_QML_RESOURCE>>>:${item}>")
      endif()
      list(APPEND kept "${item}")
    endforeach()
    set_property(TARGET ${module} PROPERTY ${property} "${kept}")
  endforeach()
  set_property(TARGET ${module} PROPERTY TESSARON_RESOURCES_OPTIONAL ON)
endfunction()
