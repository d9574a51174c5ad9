# velmor_layer(NAME FOLDERS LAYERS...): one layer of the client. Its sources are those of FOLDERS, a list, themselves,
# without the folders below them; LAYERS are the layers it may use.
function(velmor_layer name folders)
  list(TRANSFORM folders APPEND "/*.cpp")
  file(GLOB sources CONFIGURE_DEPENDS ${folders})
  list(FILTER sources EXCLUDE REGEX "core/(entry|ClientThreads|Eject|RegisterModules|Startup)\\.cpp$")
  add_library(velmor_${name} STATIC ${sources})
  set_property(GLOBAL APPEND PROPERTY VELMOR_LAYER_OBJECTS $<TARGET_OBJECTS:velmor_${name}>)
  target_link_libraries(velmor_${name} PUBLIC velmor_client_flags Threads::Threads)
  foreach(layer ${ARGN})
    target_link_libraries(velmor_${name} PUBLIC velmor_${layer})
  endforeach()
endfunction()

# libvelmor.so: the layers and the entry point.
function(velmor_client_library)
  add_library(velmor_entry OBJECT core/entry.cpp)
  target_link_libraries(velmor_entry PRIVATE velmor_lifecycle)
  # Static objects are made in the order of this list, and the entry point's has to be the last: core/entry.cpp tells
  # why. With the layers as archives it would be the first.
  get_property(objects GLOBAL PROPERTY VELMOR_LAYER_OBJECTS)
  add_library(velmor SHARED ${objects} $<TARGET_OBJECTS:velmor_entry>)
  target_link_libraries(velmor PRIVATE velmor_lifecycle)
  target_link_options(velmor PRIVATE
    -Wl,--version-script=${CMAKE_SOURCE_DIR}/core/velmor.map -Wl,--no-undefined-version
    # Without this the table of symbols would hold what the code takes care to keep to itself.
    $<$<CONFIG:Release>:-s>)
  set_target_properties(velmor PROPERTIES LINK_DEPENDS ${CMAKE_SOURCE_DIR}/core/velmor.map)
endfunction()
