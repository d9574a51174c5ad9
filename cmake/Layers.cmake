# velmor_layer(NAME FOLDERS LAYERS...): one layer of the client. Its sources are those of FOLDERS, a list, themselves,
# without the folders below them; LAYERS are the layers it may use.
function(velmor_layer name folders)
  list(TRANSFORM folders APPEND "/*.cpp")
  file(GLOB sources CONFIGURE_DEPENDS ${folders})
  list(FILTER sources EXCLUDE REGEX "core/(entry|ClientThreads|Eject|RegisterModules|Startup)\\.cpp$")
  add_library(velmor_${name} STATIC ${sources})
  target_link_libraries(velmor_${name} PUBLIC velmor_client_flags Threads::Threads)
  foreach(layer ${ARGN})
    target_link_libraries(velmor_${name} PUBLIC velmor_${layer})
  endforeach()
endfunction()

# libvelmor.so: the entry point, and all that it needs of the layers.
function(velmor_client_library)
  add_library(velmor SHARED core/entry.cpp)
  target_link_libraries(velmor PRIVATE velmor_lifecycle)
  target_link_options(velmor PRIVATE
    -Wl,--version-script=${CMAKE_SOURCE_DIR}/core/velmor.map -Wl,--no-undefined-version
    # Without this the table of symbols would hold what the code takes care to keep to itself.
    $<$<CONFIG:Release>:-s>)
  set_target_properties(velmor PROPERTIES LINK_DEPENDS ${CMAKE_SOURCE_DIR}/core/velmor.map)
endfunction()
