#pragma once
// Writes what the window shows (the back buffer just drawn) as a PNG file. False, with a message,
// when the file cannot be written.
#include <string>

namespace seaside::viewer {

bool WriteScreenshot(const std::string& path, int width, int height, std::string& error);

}  // namespace seaside::viewer
