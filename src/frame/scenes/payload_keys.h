// The payload keys that the scenes share, each with the type of its value.
#pragma once

namespace Orvane::PayloadKeys {

// For the main scene: where the player comes from.
constexpr const char* cLoadSource = "load_source";  // std::string, one of the three below
constexpr const char* cBootstrapSource = "bootstrap_source";
constexpr const char* cColoringSource = "coloring_source";
constexpr const char* cHogSource = "hog_source";

// For the colouring scene.
constexpr const char* cStartMatchId = "start_match_id";                  // std::string
constexpr const char* cStartMatchDifficulty = "start_match_difficulty";  // int
constexpr const char* cStartMatchUpdatedAt = "start_match_updated_at";   // std::int64_t
constexpr const char* cStartDailyMatch = "start_daily_match";            // bool
constexpr const char* cStartMatchFromPack = "start_match_from_pack";     // bool
constexpr const char* cStartMatchPlacement = "start_match_placement";    // std::string
constexpr const char* cStartMatchPosX = "start_match_pos_x";             // int
constexpr const char* cStartMatchPosY = "start_match_pos_y";             // int
constexpr const char* cStartMatchScreenId = "start_match_screen_id";     // std::string
constexpr const char* cStartMatchTabId = "start_match_tab_id";           // std::string

// Left by the colouring scene for the teardown of its own context.
constexpr const char* cCompleteMatchData = "complete_match_data";         // the picture's progress
constexpr const char* cCompleteMatchIsDaily = "complete_match_is_daily";  // bool

// For the hidden-pet scene.
constexpr const char* cLevelId = "LevelId";    // int
constexpr const char* cScreenId = "ScreenId";  // std::string

}  // namespace Orvane::PayloadKeys
