# Included at the end of the top-level project() call by the `fuzz` preset (CMAKE_PROJECT_INCLUDE):
# the fuzz targets need the libraries, so they are declared once the top-level file is done.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL include ${CMAKE_SOURCE_DIR}/fuzz/targets.cmake)
