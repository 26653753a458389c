// The token types that the game knows by name.
#pragma once

namespace Tindra::TokenIds {

constexpr const char* cHint = "cons_hint";
constexpr const char* cWand = "cons_wand";
constexpr const char* cBone = "cons_bone";

constexpr const char* cNoAds = "no_ads";  // counts as `cNoInterAds`
constexpr const char* cNoInterAds = "no_inter_ads";
constexpr const char* cNoBannerAds = "no_banner_ads";
constexpr const char* cNoRewardedAds = "no_rewarded_ads";
constexpr const char* cNoWatermark = "no_watermark";

}  // namespace Tindra::TokenIds
