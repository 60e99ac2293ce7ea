#pragma once
// The game's screen and the window: the game lays its UI out on a screen 1920 units high whose
// width follows the window's shape (the level's HUD is authored for 1080 × 1920), origin bottom-left,
// y up; the window counts pixels from its top-left corner. One uniform scale maps one to the other.
#include "engine/math/math.h"

namespace seaside::viewer {

struct ScreenMapping {
    static constexpr float kGameHeight = 1920;

    float windowWidth = 540;
    float windowHeight = 960;

    float Scale() const { return windowHeight / kGameHeight; }  // window pixels per game unit
    Vector2 GameSize() const { return {windowWidth / Scale(), kGameHeight}; }
    Vector2 ToWindow(const Vector2& game) const { return {game.x * Scale(), windowHeight - game.y * Scale()}; }
    Vector2 ToGame(const Vector2& window) const { return {window.x / Scale(), (windowHeight - window.y) / Scale()}; }
};

}  // namespace seaside::viewer
