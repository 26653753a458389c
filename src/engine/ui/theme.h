// The one look of every view: its colours, type, corners, shadows and spacing, in canvas units.
#pragma once

#include "engine/core/color.h"
#include "engine/text/text_style.h"
#include "engine/ui/shadow.h"

namespace Engine::Theme {

constexpr Vec2 cPhoneCanvas{375, 812};
constexpr Vec2 cTabletCanvas{563, 812};

constexpr Color cInk = Color::Hex(0x2B2D42);
constexpr Color cMuted = Color::Hex(0x74778F);
constexpr Color cPage = Color::Hex(0xF7F6FB);
constexpr Color cCard = Color::Hex(0xFFFFFF);
constexpr Color cAccent = Color::Hex(0x6C5CE7);
constexpr Color cSoftAccent = Color::Hex(0xEFEDFE);
constexpr Color cLightAccent = Color::Hex(0xBBB2F7);
constexpr Color cDeepAccent = Color::Hex(0x45368F);
constexpr Color cRose = Color::Hex(0xE85D8A);
constexpr Color cGold = Color::Hex(0xFFB020);
constexpr Color cSoftGold = Color::Hex(0xFFF4DE);
constexpr Color cGreen = Color::Hex(0x2FA37A);
// Dividers, empty tracks and spent icons.
constexpr Color cLine = Color::Hex(0xE2E1EE);
// The backdrop of a celebration, and the text and the round buttons on any such strong colour.
constexpr Color cDusk = Color::Hex(0x61659B);
constexpr Color cOnColor = Color::White();
constexpr Color cGlass = Color::Hex(0xFFFFFF, 0.2f);
constexpr Color cDimmer = Color::Hex(0x1B1A2E, 0.8f);

constexpr TextStyle cHeading{.font = Font::Heading, .size = 24};
constexpr TextStyle cSubheading{.font = Font::Heading, .size = 18};
constexpr TextStyle cBody{.font = Font::SemiBold, .size = 16};
constexpr TextStyle cCaption{.font = Font::SemiBold, .size = 14};
// These three stay on one line, and shrink before they are cut short.
constexpr TextStyle cStrong{
    .font = Font::ExtraBold, .size = 16, .wraps = false, .minSize = 11, .ellipsis = true};
constexpr TextStyle cCounter{
    .font = Font::ExtraBold, .size = 14, .wraps = false, .minSize = 10, .ellipsis = true};
constexpr TextStyle cSmall{.font = Font::Bold, .size = 11, .wraps = false, .minSize = 9, .ellipsis = true};

constexpr float cCardCorners = 16;
constexpr float cPopupCorners = 24;
// Makes a pill of any rectangle, and a circle of a square.
constexpr float cRound = 10000;

constexpr Shadow cSoftShadow{.color = cInk.WithAlpha(0.13f), .blur = 9, .offset = {0, -3}};
constexpr Shadow cDeepShadow{.color = cInk.WithAlpha(0.4f), .blur = 26, .offset = {0, -12}};

constexpr float cGap = 12;
constexpr float cSmallGap = 6;
constexpr float cCardPadding = 16;
constexpr float cPopupPadding = 20;
constexpr float cPopupWidth = 320;
constexpr float cIconSize = 24;
constexpr float cButtonHeight = 52;
constexpr float cPillHeight = 36;
constexpr float cMinTapSize = 44;

constexpr float cPressedScale = 0.95f;
constexpr float cDisabledOpacity = 0.4f;

}  // namespace Engine::Theme
