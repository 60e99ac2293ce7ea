/*
 * Reads the back buffer into memory and writes it as a PNG; call it after drawing and before the
 * buffers are swapped, since a swap leaves the back buffer undefined.
 */
#include "apps/viewer/screenshot.h"

#include <GL/gl.h>
#include <stb_image_write.h>

#include <vector>

namespace seaside::viewer {

bool WriteScreenshot(const std::string& path, int width, int height, std::string& error) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // the window is opaque
    // This stb setting is global and stays on for later image writes.
    stbi_flip_vertically_on_write(1);  // GL rows run bottom-up, PNG rows top-down
    if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4)) {
        error = "could not write the screenshot " + path;
        return false;
    }
    return true;
}

}  // namespace seaside::viewer
