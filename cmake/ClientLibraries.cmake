# The database client libraries are opened by the program on their first use
# (src/Kernel/ClientLibrary.h): the program is compiled against their headers but not linked with
# them, so that a start loads none of them nor the libraries they need.

if(NOT CMAKE_OBJDUMP)
  find_program(CMAKE_OBJDUMP NAMES objdump llvm-objdump REQUIRED)
endif()

# Compiles `source` of korvane_core with `macro` defined as the name the dynamic loader knows
# `library` (the file the build found) under.
function(korvane_client_library source macro library)
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${library} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
  if(failed OR NOT dump MATCHES "SONAME +([^\n]+)")
    message(FATAL_ERROR "The client library ${library} names no SONAME")
  endif()
  string(STRIP "${CMAKE_MATCH_1}" soname)
  set_source_files_properties(${source} TARGET_DIRECTORY korvane_core PROPERTIES
    SKIP_PRECOMPILE_HEADERS ON COMPILE_DEFINITIONS "${macro}=\"${soname}\"")
endfunction()

# The headers of a client library found by pkg-config, for a target that calls it.
function(korvane_client_headers target package)
  target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:${package},INTERFACE_INCLUDE_DIRECTORIES>)
endfunction()
