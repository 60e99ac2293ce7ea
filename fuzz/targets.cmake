# libFuzzer targets, one executable per fuzz_<name>.cpp. Built by the `fuzz` preset (clang with the
# address and undefined-behaviour sanitizers), which includes this file through fuzz/enable.cmake.
file(GLOB SEASIDE_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/fuzz_*.cpp)
foreach(src ${SEASIDE_FUZZ_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  target_link_libraries(${name} PRIVATE seaside_app)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endforeach()
