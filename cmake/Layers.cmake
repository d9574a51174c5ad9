# velmor_layer(NAME FOLDERS LAYERS...): one layer of the client. Its sources are those of FOLDERS, a list, themselves,
# without the folders below them; LAYERS are the layers it may use. cmake/CheckLayers.cmake holds it to that.
function(velmor_layer name folders)
  set_property(GLOBAL APPEND PROPERTY VELMOR_LAYERS ${name})
  set_property(GLOBAL APPEND_STRING PROPERTY VELMOR_LAYER_RULES
    "set(layer_${name}_folders \"${folders}\")\nset(layer_${name}_uses \"${ARGN}\")\n")
  list(TRANSFORM folders APPEND "/*.cpp")
  file(GLOB sources CONFIGURE_DEPENDS ${folders})
  add_library(velmor_${name} STATIC ${sources})
  set_property(GLOBAL APPEND PROPERTY VELMOR_LAYER_OBJECTS $<TARGET_OBJECTS:velmor_${name}>)
  target_link_libraries(velmor_${name} PUBLIC velmor_client_flags Threads::Threads)
  foreach(layer ${ARGN})
    target_link_libraries(velmor_${name} PUBLIC velmor_${layer})
  endforeach()
endfunction()

# libvelmor.so: the layers, from the lowest to the highest.
function(velmor_client_library)
  # Static objects are made in the order of this list, and the entry point's has to be the last:
  # core/lifecycle/entry.cpp tells why. With the layers as archives it would be the first.
  get_property(objects GLOBAL PROPERTY VELMOR_LAYER_OBJECTS)
  get_target_property(sources velmor_lifecycle SOURCES)
  list(GET sources -1 last)
  if(NOT last MATCHES "/entry\\.cpp$")
    message(FATAL_ERROR "core/lifecycle/entry.cpp has to be linked last, not ${last}")
  endif()
  add_library(velmor SHARED ${objects})
  target_link_libraries(velmor PRIVATE velmor_lifecycle)
  target_link_options(velmor PRIVATE
    -Wl,--version-script=${CMAKE_SOURCE_DIR}/core/lifecycle/velmor.map -Wl,--no-undefined-version
    # Without this the table of symbols would hold what the code takes care to keep to itself.
    $<$<CONFIG:Release>:-s>)
  set_target_properties(velmor PROPERTIES LINK_DEPENDS ${CMAKE_SOURCE_DIR}/core/lifecycle/velmor.map)
endfunction()

# The layers as a list that cmake/CheckLayers.cmake reads.
function(velmor_write_layers file)
  get_property(names GLOBAL PROPERTY VELMOR_LAYERS)
  get_property(rules GLOBAL PROPERTY VELMOR_LAYER_RULES)
  file(WRITE ${file} "set(layers \"${names}\")\n${rules}")
endfunction()
