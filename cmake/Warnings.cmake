# Strict warnings on our own targets only.
function(tessaron_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(CI_WERROR OR DEFINED ENV{CI})
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # A unity build includes each source as GCC would a header, and GCC then
  # takes a coroutine frame holding a file-local type for a header's fault.
  if(CMAKE_UNITY_BUILD)
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  if(TESSARON_SHARED_PCH)
    set_property(GLOBAL APPEND PROPERTY TESSARON_PCH_TARGETS ${target})
  endif()
  # A header that a folder's glob adds is not always seen by an existing
  # build's moc step (it trusts its stamp); every configure run, which a new
  # file triggers, makes the step look again.
  file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
endfunction()

# One call per library target of ours: warnings, precompiled headers, include root.
function(tessaron_target target)
  tessaron_warnings(${target})
  tessaron_use_pch(${target})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# A static library of every source in the calling folder (folders that several
# people fill at once); an interface library while the folder has none yet.
function(tessaron_collected_library name)
  cmake_parse_arguments(L "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(sources)
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_library(${name} STATIC ${sources} ${headers})
    tessaron_target(${name})
    target_link_libraries(${name} PUBLIC ${L_LIBS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${L_LIBS})
  endif()
endfunction()
