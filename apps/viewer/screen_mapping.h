#pragma once
// The game's screen and the window: the game lays its UI out on a screen whose short side is 1080
// units (the level's HUD is authored for 1080 × 1920 in portrait) and whose other side follows the
// window's shape, origin bottom-left, y up; the window counts pixels from its top-left corner. One
// uniform scale maps one to the other, so a landscape window shows the HUD as large as a portrait
// window of the same short side instead of shrinking it to fit 1920 units into its height.
#include <algorithm>

#include "engine/math/math.h"

namespace seaside::viewer {

struct ScreenMapping {
    static constexpr float kShortSide = 1080;

    float windowWidth = 540;
    float windowHeight = 960;

    float Scale() const { return std::max(std::min(windowWidth, windowHeight), 1.0f) / kShortSide; }  // pixels per unit
    Vector2 GameSize() const { return {windowWidth / Scale(), windowHeight / Scale()}; }
    Vector2 ToWindow(const Vector2& game) const { return {game.x * Scale(), windowHeight - game.y * Scale()}; }
    Vector2 ToGame(const Vector2& window) const { return {window.x / Scale(), (windowHeight - window.y) / Scale()}; }
};

}  // namespace seaside::viewer
