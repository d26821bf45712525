# ccache with paths made relative to the source tree, so that a clone in
# another folder still hits the cache; mold for linking.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=true
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CCACHE_PROGRAM})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_link_options(-fuse-ld=mold)
endif()

# GCC collects its garbage each time its heap grows by a third past 128 MB;
# our larger units reach two gigabytes, and collecting only past one gigabyte
# takes a tenth off their compile time for a few hundred megabytes more.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(--param=ggc-min-expand=100 --param=ggc-min-heapsize=1048576)
endif()

# Precompiled Qt headers shared by our targets.
set(TESSARON_PCH_HEADERS <QObject> <QString> <QList> <QHash> <QJsonObject> <QJsonArray> <QJsonValue>
    <QDateTime> <QVariant> <memory> <functional> <optional> <vector>)
# A header made per target costs more than it saves in a unity build (most
# targets are one or two batches) and takes about 130 MB of disk a target in
# any build, so with GCC a build makes two once (SharedPch.cmake) and every
# target reads one of them; other compilers make one per target.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(TESSARON_SHARED_PCH ON)
endif()
function(tessaron_use_pch target)
  if(NOT TESSARON_SHARED_PCH)
    target_precompile_headers(${target} PRIVATE ${TESSARON_PCH_HEADERS})
  endif()
endfunction()
