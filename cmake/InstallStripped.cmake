# tessaron_install_stripped(<file>): after <file> (relative to the install
# prefix) is installed, strips it and keeps its debug information apart in
# <file>.debug, which it names (gdb finds it there). A package for users goes
# without the debug file (TESSARON_INSTALL_WITHOUT_DEBUG, scripts/package.sh).
function(tessaron_install_stripped file)
  if(NOT CMAKE_OBJCOPY OR WIN32)
    return()
  endif()
  get_filename_component(name ${file} NAME)
  install(CODE "
    set(binary \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${file}\")
    get_filename_component(folder \"\${binary}\" DIRECTORY)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --only-keep-debug \"\${binary}\" \"\${binary}.debug\"
      COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --strip-unneeded --add-gnu-debuglink=${name}.debug ${name}
      WORKING_DIRECTORY \"\${folder}\" COMMAND_ERROR_IS_FATAL ANY)
    if(\"\$ENV{TESSARON_INSTALL_WITHOUT_DEBUG}\")
      file(REMOVE \"\${binary}.debug\")
      message(STATUS \"Stripped: \${binary}\")
    else()
      message(STATUS \"Stripped: \${binary} (debug information in ${name}.debug)\")
    endif()
  ")
endfunction()
