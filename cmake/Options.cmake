# How everything here is compiled.

option(VELMOR_TESTS "Build the tests" ON)
option(VELMOR_BENCH "Build the benchmarks" OFF)
set(VELMOR_SANITIZE "" CACHE STRING "Sanitizers for the whole tree, as -fsanitize takes them")

# With an empty address no request is made, and it counts as failed.
set(VELMOR_CONTENT_SERVER "" CACHE STRING "Base address of the content server, such as http://127.0.0.1:8080")
# Of TheHive's players. The name stands for none: a build for players has to be given one.
set(VELMOR_STATS_SERVER "https://stats.velmor.invalid" CACHE STRING "Base address of the server of statistics")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

add_library(velmor_flags INTERFACE)
target_include_directories(velmor_flags INTERFACE ${CMAKE_SOURCE_DIR})
target_compile_options(velmor_flags INTERFACE
  $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wpedantic -Werror>
  # g++ 12 warns of its own std::string's operator+ for no reason.
  $<$<COMPILE_LANG_AND_ID:CXX,GNU>:-Wno-restrict>)
if(VELMOR_SANITIZE)
  target_compile_options(velmor_flags INTERFACE
    -fsanitize=${VELMOR_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer -g1
    # Instrumented, the standard library's own code makes g++ think so.
    $<$<COMPILE_LANG_AND_ID:CXX,GNU>:-Wno-maybe-uninitialized>)
  target_link_options(velmor_flags INTERFACE -fsanitize=${VELMOR_SANITIZE})
endif()

# The client has to leave the process again. One unique symbol, or one weak one that another library binds to, would
# pin it there for good.
add_library(velmor_client_flags INTERFACE)
target_link_libraries(velmor_client_flags INTERFACE velmor_flags)
target_compile_options(velmor_client_flags INTERFACE $<$<COMPILE_LANGUAGE:CXX>:
  -fvisibility=hidden -fvisibility-inlines-hidden $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>>)
