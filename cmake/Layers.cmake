# Each layer's headers are reachable only through the libraries of that layer.
#
# A layer's library puts on its include path a folder that holds one link, named after the layer's
# folder, to that folder in the source tree; so `#include "web/WebAccess.h"` resolves in
# cinevora_web and in what links it, and nowhere else. A library sees the headers of the layers it
# links and of none above them: an include that runs upward fails to build.
#
# cinevora_layer_headers(<target> <folder>)  folder relative to the source tree, e.g. "web"
function(cinevora_layer_headers target folder)
  set(root ${CMAKE_BINARY_DIR}/layers/${folder})
  if(NOT IS_SYMLINK ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  get_target_property(_type ${target} TYPE)
  if(_type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
