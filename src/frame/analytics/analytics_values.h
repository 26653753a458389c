// The fixed values of analytics parameters. Reports are matched on these exact texts.
#pragma once

namespace Orvane {

// "footstep" of "tech_loading": the start-up funnel.
namespace BATechLoadingStep {
// The numbers in the constants' names give the order of the funnel, but the text leaves them out.
// Renumbering a constant keeps old and new reports comparable, while changing its text splits the
// step in two.
constexpr const char* step_1_1_1_game_init = "game_init";
constexpr const char* step_1_2_1_gdpr_accept = "gdpr_accept";
constexpr const char* step_2_1_1_load_local_data = "load_local_data";
constexpr const char* step_3_1_1_session_init = "session_init";
constexpr const char* step_4_1_1_online_ready = "online_ready";
constexpr const char* step_5_1_1_friends_ready = "friends_ready";
// This and packs_ready share stage 6 and differ in the last number, so they are two separate
// footsteps of one stage.
constexpr const char* step_6_1_1_categories_ready = "categories_ready";
constexpr const char* step_6_1_2_packs_ready = "packs_ready";
constexpr const char* step_7_1_1_meta_ready = "meta_ready";
}  // namespace BATechLoadingStep

// "reason" of "custom_error".
namespace BAErrorReason {
// The "reason_" prefix belongs to the constant only and is not sent. LogError takes any string, so
// a misspelt reason would pass unnoticed and form a group of its own.
constexpr const char* reason_no_bundle = "no_bundle";
constexpr const char* reason_engine_failed_to_load_bundle = "engine_failed_to_load_bundle";
// Close in spelling to no_upscale_inside_bundle below, but a separate reason: this text ends in
// "upscaled", with a d.
constexpr const char* reason_no_upscaled = "no_upscaled";
constexpr const char* reason_no_category = "no_category";
constexpr const char* reason_no_server = "no_server";
// Loss of connection has two reasons, one for the start and one for play, so that reports can
// count them apart.
constexpr const char* reason_no_internet_on_start = "no_internet_on_start";
constexpr const char* reason_no_internet_on_play = "no_internet_on_play";
constexpr const char* reason_no_ads_banner = "no_ads_banner";
constexpr const char* reason_no_ads_inter = "no_ads_inter";
constexpr const char* reason_no_ads_rewarded = "no_ads_rewarded";
constexpr const char* reason_no_upscale_inside_bundle = "no_upscale_inside_bundle";
}  // namespace BAErrorReason

// "ad_placement" of the picture events: where a picture was started from.
namespace BAStartLevelPlacement {
// Same text as the match type "regular", but sent under "ad_placement" rather than "type". A
// picture can carry both keys, and their values need not agree.
constexpr const char* placement_regular = "regular";
constexpr const char* placement_recommended = "recommended";
constexpr const char* placement_pack = "pack";
// Three placements split what the single match type "daily" leaves together: the type says what
// the picture is, and these say where it was opened.
constexpr const char* placement_daily_news = "daily_news";
constexpr const char* placement_daily_window = "daily_window";
constexpr const char* placement_daily_notifier = "daily_notifier";
// Also the text of a user_activity action below; the event and the key keep the two apart.
constexpr const char* placement_restart = "restart";
constexpr const char* placement_profile = "profile";
}  // namespace BAStartLevelPlacement

// "action" of "user_activity".
namespace BAUserActivityAction {
// UserActivity sends these with the level name, the first launch and the session count. It does
// not check the text against this list.
constexpr const char* action_color_selected = "color_selected";
constexpr const char* action_long_tap = "long_tap";
constexpr const char* action_camera_zoom = "camera_zoom";
constexpr const char* action_camera_move = "camera_move";
constexpr const char* action_camera_reset = "camera_reset";
constexpr const char* action_ads_rewarded_timer = "ads_rewarded_timer";
constexpr const char* action_ads_wand = "ads_wand";
constexpr const char* action_ads_hint = "ads_hint";
// The text is just "back", and the next one just "restart": the word "button" is in the constants'
// names only.
constexpr const char* action_back_button = "back";
constexpr const char* action_restart_button = "restart";
constexpr const char* action_replay = "replay";
constexpr const char* action_core_settings = "core_settings";
constexpr const char* action_toggle_taptic = "toggle_taptic";
constexpr const char* action_toggle_autocolor = "toggle_autocolor";
constexpr const char* action_toggle_music = "toggle_music";
constexpr const char* action_shader_toggle = "shader_toggle";
constexpr const char* action_tab_click = "tab_click";
constexpr const char* action_news_click = "news_click";
constexpr const char* action_feature_tab_click = "feature_tab_click";
// The text has a "feature_" prefix that the constant's name lacks, so search reports for
// "feature_overdrag".
constexpr const char* action_overdrag = "feature_overdrag";
constexpr const char* action_snap_self = "snap_self";
// Shares its text with the start placement "recommended", which goes under "ad_placement".
constexpr const char* action_recommended = "recommended";
constexpr const char* action_open_pack_group = "open_pack_group";
constexpr const char* action_open_pack = "open_pack";
}  // namespace BAUserActivityAction

// "screen_id".
namespace BAScreenId {
constexpr const char* gallery = "gallery";
constexpr const char* explore = "explore";
constexpr const char* my_work = "my_work";
constexpr const char* core_recommended_pictures = "core_recommended_pictures";
constexpr const char* gallery_banner = "gallery_banner";
// Sent in place of an empty screen id. Its text differs from the undefined tab's, so the two can't
// be confused in a report.
constexpr const char* undefined = "undefined_screen";
}  // namespace BAScreenId

// "tab_id".
namespace BATabId {
constexpr const char* home_page = "home_page";
// The same text as a match type, here under "tab_id".
constexpr const char* daily = "daily";
constexpr const char* in_progress = "in_progress";
constexpr const char* finished = "finished";
// Put in by the event code when the tab id is empty.
constexpr const char* undefined = "undefined_tab";
// Not the same as undefined: this is a text like the others, which the caller passes on purpose
// and which is sent unchanged.
constexpr const char* none = "none";
}  // namespace BATabId

// "action" of "ad_action".
namespace BAAdAction {
// The caller of AdAction chooses one of these for each event; nothing there checks that a start
// follows a request or that a finish follows a start.
constexpr const char* ad_request = "ad_request";
constexpr const char* ad_start = "ad_start";
constexpr const char* ad_finished = "ad_finished";
}  // namespace BAAdAction

}  // namespace Orvane
