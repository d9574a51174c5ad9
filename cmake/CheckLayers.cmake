# Looks at every include of the client and the sandbox: cmake -D LAYERS=FILE -P cmake/CheckLayers.cmake, in the root of
# the checkout. FILE is what velmor_write_layers() wrote. Fails with each line that leads where its layer may not.
cmake_minimum_required(VERSION 3.25)
include(${LAYERS})

foreach(layer ${layers})
  # A layer stands behind those that it uses, so theirs are complete by now.
  set(may_${layer} ${layer})
  foreach(used ${layer_${layer}_uses})
    list(APPEND may_${layer} ${may_${used}})
  endforeach()
  foreach(folder ${layer_${layer}_folders})
    set(owner_${folder} ${layer})
  endforeach()
endforeach()

# check(FILE ALLOWED...): each include from the root has to lead into one of the allowed folders, or be one of the
# allowed files.
function(check file)
  file(STRINGS ${file} lines REGEX "^#include \"")
  foreach(line ${lines})
    string(REGEX REPLACE "^#include \"(.*)\".*" "\\1" included ${line})
    cmake_path(GET included PARENT_PATH folder)
    if(NOT folder IN_LIST ARGN AND NOT included IN_LIST ARGN)
      message(SEND_ERROR "${file}: ${line}")
    endif()
  endforeach()
endfunction()

foreach(layer ${layers})
  set(allowed)
  foreach(used ${may_${layer}})
    list(APPEND allowed ${layer_${used}_folders})
  endforeach()
  foreach(folder ${layer_${layer}_folders})
    file(GLOB files RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.h ${folder}/*.cpp)
    foreach(file ${files})
      check(${file} ${allowed})
    endforeach()
  endforeach()
endforeach()

# The game knows what both sides share.
file(GLOB_RECURSE files RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} sandbox/*.h sandbox/*.cpp)
set(allowed ${layer_base_folders} ${layer_host_folders} core/platform/PlatformServices.h)
foreach(file ${files})
  cmake_path(GET file PARENT_PATH folder)
  list(APPEND allowed ${folder})
endforeach()
list(REMOVE_DUPLICATES allowed)
foreach(file ${files})
  check(${file} ${allowed})
endforeach()
