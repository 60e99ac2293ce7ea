/*
 * Defines the keys and their names as two parallel lists, so that a key's number is also the index
 * of its name. The key count sizes both the name table and the key bitsets of InputState.
 */
#pragma once
// Key: the keyboard keys the game can read. Content names them ("Space", "A", "Alpha1", "F5").
#include <cstdint>

#include "engine/core/registry.h"  // EnumNames

namespace seaside {

// A key added in the middle shifts the numbers of those after it, and its name must go into the
// table at the same position.
enum class Key : std::uint8_t {
    // Zero means no key; InputState ignores writes of it and reads it as not pressed.
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Tab, Backspace, Delete,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    // Must stay last, since its number is the count of the entries before it, None included.
    Count
};
inline constexpr int kKeyCount = static_cast<int>(Key::Count);

// The key's name as content writes it, or nullptr for Key::Count.
const char* KeyName(Key key);

template <>
struct EnumNames<Key> {
    static constexpr bool defined = true;
    using K = Key;
    // A forgotten row leaves a zero-filled pair at the end, whose key None does not match its
    // index, so the check in key.cpp stops the build.
    static constexpr std::pair<K, const char*> values[kKeyCount] = {
        {K::None, "None"},
        {K::A, "A"}, {K::B, "B"}, {K::C, "C"}, {K::D, "D"}, {K::E, "E"}, {K::F, "F"}, {K::G, "G"},
        {K::H, "H"}, {K::I, "I"}, {K::J, "J"}, {K::K, "K"}, {K::L, "L"}, {K::M, "M"}, {K::N, "N"},
        {K::O, "O"}, {K::P, "P"}, {K::Q, "Q"}, {K::R, "R"}, {K::S, "S"}, {K::T, "T"}, {K::U, "U"},
        {K::V, "V"}, {K::W, "W"}, {K::X, "X"}, {K::Y, "Y"}, {K::Z, "Z"},
        {K::Alpha0, "Alpha0"}, {K::Alpha1, "Alpha1"}, {K::Alpha2, "Alpha2"}, {K::Alpha3, "Alpha3"},
        {K::Alpha4, "Alpha4"}, {K::Alpha5, "Alpha5"}, {K::Alpha6, "Alpha6"}, {K::Alpha7, "Alpha7"},
        {K::Alpha8, "Alpha8"}, {K::Alpha9, "Alpha9"},
        {K::Space, "Space"}, {K::Return, "Return"}, {K::Escape, "Escape"}, {K::Tab, "Tab"},
        {K::Backspace, "Backspace"}, {K::Delete, "Delete"},
        {K::UpArrow, "UpArrow"}, {K::DownArrow, "DownArrow"}, {K::LeftArrow, "LeftArrow"},
        {K::RightArrow, "RightArrow"},
        {K::LeftShift, "LeftShift"}, {K::RightShift, "RightShift"}, {K::LeftControl, "LeftControl"},
        {K::RightControl, "RightControl"}, {K::LeftAlt, "LeftAlt"}, {K::RightAlt, "RightAlt"},
        {K::F1, "F1"}, {K::F2, "F2"}, {K::F3, "F3"}, {K::F4, "F4"}, {K::F5, "F5"}, {K::F6, "F6"},
        {K::F7, "F7"}, {K::F8, "F8"}, {K::F9, "F9"}, {K::F10, "F10"}, {K::F11, "F11"}, {K::F12, "F12"},
    };
};

}  // namespace seaside
