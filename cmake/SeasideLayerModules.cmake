# One target per module of a layer (engine/ or game/): the layering both layers share.
#
# A module is a folder of the layer (or a few) and the modules it builds on. Its sources are compiled
# with the include roots of itself and of those modules only (plus whatever the layer's settings
# target gives: the game sees the whole engine), so an include of a module it does not build on
# fails to compile. The layer's CMakeLists.txt calls it from a one-line wrapper:
#
#   seaside_layer_module(<layer> <roots dir> <name> [FOLDERS <folder>...] [DEPENDS <module>...]
#                        [EXCLUDE <regex>])                                    FOLDERS: <name>
#
# It defines the OBJECT library seaside_<layer>_<name> linked with seaside_<layer>_settings, and the
# global properties SEASIDE_<LAYER>_ROOTS_<name> (its roots and those of what it builds on),
# SEASIDE_<LAYER>_FOLDERS and SEASIDE_<LAYER>_MODULES (in declaration order).

# An include root holding only the given folders of the calling layer, as <layer>/<folder>
# (symbolic links).
function(seaside_include_root layer root)
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${layer})
  foreach(folder ${ARGN})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${root}/${layer}/${folder} SYMBOLIC)
  endforeach()
endfunction()

function(seaside_layer_module layer roots_dir name)
  cmake_parse_arguments(PARSE_ARGV 3 MODULE "" "EXCLUDE" "FOLDERS;DEPENDS")
  string(TOUPPER ${layer} LAYER)
  if(NOT MODULE_FOLDERS)
    set(MODULE_FOLDERS ${name})
  endif()
  set(root ${roots_dir}/${name})
  seaside_include_root(${layer} ${root} ${MODULE_FOLDERS})
  set(roots ${root})
  foreach(dependency ${MODULE_DEPENDS})
    get_property(dependency_roots GLOBAL PROPERTY SEASIDE_${LAYER}_ROOTS_${dependency})
    if(NOT dependency_roots)
      message(FATAL_ERROR "The ${layer} module ${name} depends on ${dependency}, which is not declared before it")
    endif()
    list(APPEND roots ${dependency_roots})
  endforeach()
  list(REMOVE_DUPLICATES roots)
  set_property(GLOBAL PROPERTY SEASIDE_${LAYER}_ROOTS_${name} ${roots})
  set_property(GLOBAL APPEND PROPERTY SEASIDE_${LAYER}_FOLDERS ${MODULE_FOLDERS})

  set(sources "")
  foreach(folder ${MODULE_FOLDERS})
    if(NOT IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
      message(FATAL_ERROR "The ${layer} module ${name} names the folder ${layer}/${folder}, which does not exist")
    endif()
    file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    if(MODULE_EXCLUDE)
      list(FILTER folder_sources EXCLUDE REGEX "${MODULE_EXCLUDE}")
    endif()
    if(NOT folder_sources)
      # Headers only: each header compiles on its own against the module's roots.
      file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.h)
      foreach(header ${headers})
        set(check ${CMAKE_CURRENT_BINARY_DIR}/header_checks/${header}.cpp)
        file(GENERATE OUTPUT ${check} CONTENT "#include \"${layer}/${header}\"\n")
        list(APPEND folder_sources ${check})
      endforeach()
    endif()
    list(APPEND sources ${folder_sources})
  endforeach()

  add_library(seaside_${layer}_${name} OBJECT ${sources})
  target_include_directories(seaside_${layer}_${name} PRIVATE ${roots})
  target_link_libraries(seaside_${layer}_${name} PRIVATE seaside_${layer}_settings)
  set_property(GLOBAL APPEND PROPERTY SEASIDE_${LAYER}_MODULES ${name})
endfunction()
