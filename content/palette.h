/*
 * Names the shared vertex colours as compile-time constants, for use with calls such as
 * MeshBuilder::Paint. Being inline, they can be included in many source files without clashing
 * definitions. Their values are built into the code that uses them, so a changed colour shows only
 * once that code is compiled again.
 */
#pragma once

#include "engine/core/color.h"

/// The colours of the world: warm, light walls under terracotta and slate, cool greys below, and a few strong accents.
namespace Palette {

// Ground.
inline constexpr Color kAsphalt = Color::Hex(0x565C69);
// A lighter step of kAsphalt, with about 20 more in each channel, so the two share a hue and still
// read apart.
inline constexpr Color kTarmac = Color::Hex(0x6A707C);
inline constexpr Color kPavement = Color::Hex(0xCFC8BC);
inline constexpr Color kPaving = Color::Hex(0xE0CDAE);
inline constexpr Color kKerb = Color::Hex(0xE9E5DC);
inline constexpr Color kConcrete = Color::Hex(0xB2B1AE);
inline constexpr Color kRoadWhite = Color::Hex(0xF1EFE8);
// Slightly duller than kYellow, with more blue in it.
inline constexpr Color kRoadYellow = Color::Hex(0xF3C64E);
inline constexpr Color kGrass = Color::Hex(0x82B856);
inline constexpr Color kMeadow = Color::Hex(0x9DC45F);
inline constexpr Color kDirt = Color::Hex(0xAE8759);
inline constexpr Color kSand = Color::Hex(0xEDD9A3);
inline constexpr Color kRock = Color::Hex(0x9C988F);
inline constexpr Color kSea = Color::Hex(0x1F93BE);
inline constexpr Color kShallows = Color::Hex(0x55CBD2);

// Plants.
inline constexpr Color kLeaf = Color::Hex(0x5AA648);
// More than a brighter kLeaf: red rises by 50 and green by only 28, which shifts it towards
// yellow.
inline constexpr Color kLeafLight = Color::Hex(0x8CC24F);
inline constexpr Color kPine = Color::Hex(0x35805A);
inline constexpr Color kBlossom = Color::Hex(0xF3A9BE);
inline constexpr Color kBark = Color::Hex(0x7D5B42);

// Walls and roofs.
inline constexpr Color kChalk = Color::Hex(0xF6F2E9);
// As in most of the wall colours, red is strongest and blue weakest, which keeps them warm.
inline constexpr Color kCream = Color::Hex(0xF3E2BD);
inline constexpr Color kOchre = Color::Hex(0xEDBF6B);
inline constexpr Color kPeach = Color::Hex(0xF0B08A);
inline constexpr Color kRose = Color::Hex(0xE39A92);
inline constexpr Color kBrick = Color::Hex(0xBC6850);
inline constexpr Color kMint = Color::Hex(0xA9D5BD);
inline constexpr Color kPowder = Color::Hex(0xA5C6E0);
inline constexpr Color kStone = Color::Hex(0xD8CDB9);
inline constexpr Color kTerracotta = Color::Hex(0xCC6544);
inline constexpr Color kSlate = Color::Hex(0x5C6B82);
inline constexpr Color kRoofing = Color::Hex(0x8E9199);
inline constexpr Color kWood = Color::Hex(0xBC8F5E);
inline constexpr Color kGlass = Color::Hex(0x4F7FA3);

// Metal.
inline constexpr Color kSteel = Color::Hex(0xAAB3BD);
inline constexpr Color kIron = Color::Hex(0x3B4453);
// All three metals rise from red to blue, so even this darkest one stays cool rather than neutral.
inline constexpr Color kCharcoal = Color::Hex(0x262B35);

// Accents.
inline constexpr Color kRed = Color::Hex(0xE04B3F);
inline constexpr Color kOrange = Color::Hex(0xF58A33);
inline constexpr Color kYellow = Color::Hex(0xF9C93C);
inline constexpr Color kGreen = Color::Hex(0x2FA36B);
inline constexpr Color kTeal = Color::Hex(0x1FA6A6);
inline constexpr Color kBlue = Color::Hex(0x3478D0);
inline constexpr Color kNavy = Color::Hex(0x25406B);
inline constexpr Color kViolet = Color::Hex(0x8A56C9);
inline constexpr Color kLamplight = Color::Hex(0xFFDDA0);

}  // namespace Palette
