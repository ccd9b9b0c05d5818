#pragma once

#include "engine/core/color.h"
#include "engine/ui/font_weight.h"

/// The look of every screen: dark glass, one warm accent, and green for money. Lengths are canvas units.
namespace Theme {

inline constexpr Color kGlass = Color::Hex(0x141A26, 0.78f);  ///< Small things that float over the world.
inline constexpr Color kPanel = Color::Hex(0x171E2C, 0.93f);  ///< Cards and dialogs.
inline constexpr Color kRaised = Color::Hex(0x313C52);        ///< Controls on a card.
inline constexpr Color kWell = Color::Hex(0x05080F, 0.45f);   ///< Tracks and insets on a card.
inline constexpr Color kHairline = Color::Hex(0xFFFFFF, 0.13f);
inline constexpr Color kDisabled = Color::Hex(0x46546F, 0.74f);
inline constexpr Color kScrim = Color::Hex(0x070A12, 0.6f);
inline constexpr Color kShadow = Color::Hex(0x05080F, 0.3f);

inline constexpr Color kText = Color::Hex(0xF5F7FB);
inline constexpr Color kTextMuted = Color::Hex(0xA7B2C6);
inline constexpr Color kTextOnBright = Color::Hex(0x1C1608);
inline constexpr Color kTextOutline = Color::Hex(0x0B101B);

inline constexpr Color kAccent = Color::Hex(0xFFB938);
inline constexpr Color kMoney = Color::Hex(0x5BE38C);
inline constexpr Color kDanger = Color::Hex(0xFF6F66);
inline constexpr Color kInfo = Color::Hex(0x5DB8FF);
inline constexpr Color kTrack = kText.WithAlpha(0.16f);  ///< The empty part of a bar.

inline constexpr float kSpaceTiny = 4;
inline constexpr float kSpaceSmall = 8;
inline constexpr float kSpace = 12;
inline constexpr float kSpaceLarge = 18;

inline constexpr float kControlRadius = 12;
inline constexpr float kCardRadius = 18;

/// Nothing that is pressed is smaller than this.
inline constexpr float kControlHeight = 46;
inline constexpr float kRoundButtonSize = 52;
inline constexpr float kIconSize = 24;
inline constexpr float kDialogWidth = 360;

struct TextStyle {
    float size = 0;
    FontWeight weight = FontWeight::Medium;
    Color color = kText;

    constexpr TextStyle In(Color other) const { return {size, weight, other}; }
};

inline constexpr TextStyle kDisplay{44, FontWeight::ExtraBold};
inline constexpr TextStyle kTitle{22, FontWeight::Bold};
inline constexpr TextStyle kPrice{24, FontWeight::ExtraBold, kMoney};
inline constexpr TextStyle kStrong{17, FontWeight::Bold};
inline constexpr TextStyle kBody{17, FontWeight::Medium};
inline constexpr TextStyle kMuted = kBody.In(kTextMuted);
inline constexpr TextStyle kCaption{14, FontWeight::SemiBold, kTextMuted};

}  // namespace Theme
