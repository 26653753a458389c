// The names of analytics events, parameters and user properties. Reports are matched on these exact texts.
#pragma once

namespace Orvane {

// Event names.
namespace BAType {
// InitGame sends this once in a process; later calls return before they build an event.
constexpr const char* init_game = "init_game";
// Sent anew for a start-up step, with the step told by "footstep", so one event name covers the
// whole funnel.
constexpr const char* tech_loading = "tech_loading";
constexpr const char* save_data = "save_data";
constexpr const char* share_data = "share_data";
constexpr const char* custom_error = "custom_error";
// These three carry no parameters, so the number in the name is all that tells one from another.
constexpr const char* colored_segments_1 = "colored_segments_1";
constexpr const char* colored_segments_2 = "colored_segments_2";
constexpr const char* colored_segments_3 = "colored_segments_3";
constexpr const char* level_progress = "level_progress";
// One event reports several pictures: names gather in a batch that is sent when it is full or when
// the next new picture is on another screen or tab.
constexpr const char* level_visible = "level_visible";
constexpr const char* level_clicked = "level_clicked";
constexpr const char* show_popup = "show_popup";
constexpr const char* popup_clicked = "popup_clicked";
constexpr const char* user_activity = "user_activity";
constexpr const char* local_notifications_request_click = "local_notifications_request_click";
constexpr const char* local_notifications_push_click = "local_notifications_push_click";
constexpr const char* match_feedback = "match_feedback";
constexpr const char* screen_show = "screen_show";
// Not to be mixed up with BAParam::ad_action, whose text is "action": this one names the event,
// that one is a key inside it.
constexpr const char* ad_action = "ad_action";
// The constant's name differs from its text. It is sent right after "ad_impression" with the same
// parameters.
constexpr const char* AdImpression7D = "ad_impression_7d";
// The series has only 1, 2, 3, 5, 10, 25, 35 and 50, so a name built from another count, such as
// level_complete_4, matches nothing here.
constexpr const char* level_complete_1 = "level_complete_1";
constexpr const char* level_complete_2 = "level_complete_2";
constexpr const char* level_complete_3 = "level_complete_3";
constexpr const char* level_complete_5 = "level_complete_5";
constexpr const char* level_complete_10 = "level_complete_10";
constexpr const char* level_complete_25 = "level_complete_25";
constexpr const char* level_complete_35 = "level_complete_35";
constexpr const char* level_complete_50 = "level_complete_50";
// Batched apart from level_visible, and sent without a tab id or a session count.
constexpr const char* level_visible_hog = "level_visible_hog";
constexpr const char* daily_task_start = "daily_task_start";
constexpr const char* daily_task_progress = "daily_task_progress";
constexpr const char* daily_task_complete = "daily_task_complete";
constexpr const char* daily_task_reward_claim = "daily_task_reward_claim";
constexpr const char* level_start_hog = "level_start_hog";
constexpr const char* level_progress_hog = "level_progress_hog";
constexpr const char* level_end_hog = "level_end_hog";
constexpr const char* ad_rewarded = "ad_rewarded";
}  // namespace BAType

// Parameter keys, and the values of a picture's "type".
namespace BAParam {
// Picture events use this key for where the picture was started from, and ad impressions for the
// ad's own placement. The ad_action event uses "placement" instead.
constexpr const char* ad_placement = "ad_placement";
constexpr const char* type = "type";
// Carries the category of a picture, in LevelInfo as well as in match feedback.
constexpr const char* group = "group";
constexpr const char* variant = "variant";
constexpr const char* difficulty = "difficulty";
constexpr const char* progress = "progress";
constexpr const char* colored_regions_count = "colored_regions_count";
constexpr const char* colored_groups_count = "colored_groups_count";
// An integer in both uses: the selected item in level_progress, and SelectedColor in the two
// currency events.
constexpr const char* selected_item = "selected_item";
constexpr const char* duration = "duration";
// The amount after the change, not before it: spending 30 out of 100 reports 70.
constexpr const char* balance = "balance";
constexpr const char* footstep = "footstep";
constexpr const char* is_first_launch = "is_first_launch";
constexpr const char* sessions_count = "sessions_count";
// Sent as 1 or 0, read at the moment of the loading step.
constexpr const char* is_internet_enabled = "is_internet_enabled";
constexpr const char* popup_id = "popup_id";
constexpr const char* popup_name = "popup_name";
constexpr const char* button_id = "button_id";
// Sent as 1 or 0 when a picture is clicked or started. At the end of a picture the same flag goes
// out under "success" instead.
constexpr const char* is_finished = "is_finished";
constexpr const char* pos_x = "pos_x";
constexpr const char* pos_y = "pos_y";
// The three match types are values for "type", not keys. "regular" and "pack" are also start
// placements, so a report tells them apart by key alone.
constexpr const char* match_type_regular = "regular";
constexpr const char* match_type_daily = "daily";
constexpr const char* match_type_pack = "pack";
constexpr const char* reason = "reason";
constexpr const char* level_name1 = "level_name1";
constexpr const char* level_name2 = "level_name2";
constexpr const char* level_name3 = "level_name3";
constexpr const char* level_name4 = "level_name4";
constexpr const char* extra = "extra";
// Left out of an error event when the caller gives no extra text.
constexpr const char* extra1 = "extra1";
constexpr const char* extra2 = "extra2";
constexpr const char* extra3 = "extra3";
constexpr const char* extra4 = "extra4";
// Has the same text as ad_action below, so user_activity and ad_action events share the key and
// differ by event name.
constexpr const char* action = "action";
// The text is only "status". Both local notification events use it.
constexpr const char* notification_status = "status";
constexpr const char* screen_id = "screen_id";
constexpr const char* tab_id = "tab_id";
constexpr const char* ad_action_type = "ad_type";
constexpr const char* ad_action_placement = "placement";
constexpr const char* ad_action = "action";
constexpr const char* task_number = "task_number";
constexpr const char* task_objects = "task_objects";
constexpr const char* task_objects_found = "task_objects_found";
constexpr const char* reward_type = "reward_type";
constexpr const char* reward_id = "reward_id";
constexpr const char* reward_count = "reward_count";
constexpr const char* level_name = "level_name";
constexpr const char* level_objects = "level_objects";
constexpr const char* level_objects_found = "level_objects_found";
// Carries the level index that HogLevelEnd is given.
constexpr const char* level_count = "level_count";
// Sent as a bool, unlike is_finished, which is turned into 1 or 0.
constexpr const char* success = "success";
}  // namespace BAParam

// User properties with a fixed meaning.
namespace BAProperty {
// SetProperties sets this and device_id on each call, before the numbered labels.
constexpr const char* user_id = "user_id";
constexpr const char* device_id = "device_id";
constexpr const char* device_token = "device_token";
constexpr const char* attribution_campaign_id = "attribution_campaign_id";
constexpr const char* attribution_adid = "attribution_adid";
}  // namespace BAProperty

}  // namespace Orvane
