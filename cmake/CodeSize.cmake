# Every function and object in a section of its own, so that the linker can
# leave out what nothing reaches: the unity batches pull whole files into the
# application module, and most of a file's templates and helpers are never
# called from it. Less code mapped is less code the kernel reads in around
# each page that is run.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT WIN32 AND NOT APPLE)
  add_compile_options(-ffunction-sections -fdata-sections)
  add_link_options(LINKER:--gc-sections)
endif()
