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

# Precompiled Qt headers shared by our targets.
set(TESSARON_PCH_HEADERS <QObject> <QString> <QList> <QHash> <QJsonObject> <QJsonArray> <QJsonValue>
    <QDateTime> <QVariant> <memory> <functional> <optional> <vector>)
# A unity build parses these headers once per batch anyway, and most of our
# targets are one or two batches: there the header costs more than it saves.
function(tessaron_use_pch target)
  if(NOT CMAKE_UNITY_BUILD)
    target_precompile_headers(${target} PRIVATE ${TESSARON_PCH_HEADERS})
  endif()
endfunction()
