#pragma once

#include <cstdint>

// clang-format off
/// A key by its place on a US keyboard, whatever the player's layout prints on it. The values are USB usage codes.
enum class Key : uint16_t {
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Enter, Escape, Backspace, Tab, Space, Minus, Equals,
    F1 = 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    PageUp = 75, PageDown = 78, RightArrow, LeftArrow, DownArrow, UpArrow,
    LeftCtrl = 224, LeftShift, LeftAlt, RightCtrl = 228, RightShift, RightAlt,
};

enum class PadButton : uint8_t {
    South, East, West, North, Select, Guide, Start, LeftStickPress, RightStickPress, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight,
};
// clang-format on

/// Sticks run from -1 to 1, right and up positive; triggers from 0 to 1.
enum class PadAxis : uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
