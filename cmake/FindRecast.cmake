# FindRecast: the navigation-mesh builder (Recast) and the path and crowd libraries (Detour,
# DetourCrowd) as installed by the system's package, which ships no CMake config of its own.
#
# Defines the imported targets Recast::Recast, Recast::Detour and Recast::DetourCrowd, and
# Recast_FOUND. The headers are included as <DetourCrowd.h>, <Recast.h>, ...
include(FindPackageHandleStandardArgs)

find_path(Recast_INCLUDE_DIR NAMES Recast.h DetourCrowd.h PATH_SUFFIXES recastnavigation recast)
find_library(Recast_Recast_LIBRARY NAMES Recast)
find_library(Recast_Detour_LIBRARY NAMES Detour)
find_library(Recast_DetourCrowd_LIBRARY NAMES DetourCrowd)

find_package_handle_standard_args(Recast
  REQUIRED_VARS Recast_INCLUDE_DIR Recast_Recast_LIBRARY Recast_Detour_LIBRARY Recast_DetourCrowd_LIBRARY)

if(Recast_FOUND)
  foreach(part Recast Detour DetourCrowd)
    if(NOT TARGET Recast::${part})
      add_library(Recast::${part} UNKNOWN IMPORTED)
      set_target_properties(Recast::${part} PROPERTIES
        IMPORTED_LOCATION "${Recast_${part}_LIBRARY}"
        INTERFACE_INCLUDE_DIRECTORIES "${Recast_INCLUDE_DIR}")
    endif()
  endforeach()
  set_property(TARGET Recast::DetourCrowd APPEND PROPERTY INTERFACE_LINK_LIBRARIES Recast::Detour)
endif()

mark_as_advanced(Recast_INCLUDE_DIR Recast_Recast_LIBRARY Recast_Detour_LIBRARY Recast_DetourCrowd_LIBRARY)
