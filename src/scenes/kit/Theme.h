#pragma once

#include "platform/Math.h"
#include "platform/text/Font.h"

namespace dunkora::kit {

// Surfaces, from the darkest. Outlines are ink.
inline constexpr Color kInk = Color::Hex(0x0d1433);
inline constexpr Color kWell = Color::Hex(0x131d48);
inline constexpr Color kNavy = Color::Hex(0x1e2d69);
inline constexpr Color kCard = Color::Hex(0x30479a);
inline constexpr Color kSlate = Color::Hex(0x5a6fb5);

/// For the one main action of a screen, and for what is selected.
inline constexpr Color kOrange{1, 0.376f, 0.094f, 1};
inline constexpr Color kBlue = Color::Hex(0x2aa5f5);
inline constexpr Color kGreen = Color::Hex(0x3dc24f);
inline constexpr Color kGold = Color::Hex(0xffc929);
inline constexpr Color kRed = Color::Hex(0xf0404a);
inline constexpr Color kPurple = Color::Hex(0x9b52f0);

// For text on the dark surfaces.
inline constexpr Color kMuted = Color::Hex(0xb4c6f5);
inline constexpr Color kCashText = Color::Hex(0x8df07c);
inline constexpr Color kWarningText = Color::Hex(0xff9088);

// The spacing scale, in canvas units.
inline constexpr float kGapSmall = 8;
inline constexpr float kGap = 16;
inline constexpr float kMargin = 24;
inline constexpr float kGapLarge = 40;

inline constexpr Vec2 kButtonSize{260, 84};
inline constexpr Vec2 kSmallButtonSize{180, 64};
inline constexpr Vec2 kLargeButtonSize{360, 104};
inline constexpr float kTopBarHeight = 84;
inline constexpr float kBottomBarHeight = 104;

struct TextStyle {
    Font font;
    float size;
    Color color = kWhite;
    /// An outlined text also casts a shadow, and reads on any ground.
    float outline = 0;
};

inline constexpr TextStyle kTitle{Font::Title, 60, kWhite, 5};
inline constexpr TextStyle kHeading{Font::Title, 38, kWhite, 3.5f};
inline constexpr TextStyle kNumber{Font::Italic, 34, kWhite, 3};
inline constexpr TextStyle kStrong{Font::Bold, 26, kWhite, 2.5f};
inline constexpr TextStyle kBody{Font::Bold, 26};
inline constexpr TextStyle kCaption{Font::Bold, 20, kMuted};

}  // namespace dunkora::kit
