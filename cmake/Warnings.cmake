# Strict warnings on our own targets only.
function(tessaron_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(CI_WERROR OR DEFINED ENV{CI})
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# One call per library target of ours: warnings, precompiled headers, include root.
function(tessaron_target target)
  tessaron_warnings(${target})
  tessaron_use_pch(${target})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()
