// Why tokens were earned or spent, as the two currency events report it.
#pragma once

#include <string>

namespace Orvane {

// One struct serves both currency events, but each reads only its own category: fill Source when
// earning and ItemName when spending. The other field is ignored.
struct BASpendEarnDetails {
    std::string Source;     // an earn category
    std::string ItemName;   // a spend category
    // When empty, the event has no level_name key.
    std::string LevelName;  // the picture that the change belongs to, if any
    // Sent as "selected_item" in both events even if it was never set, so 0 can also mean that no
    // color was given.
    int SelectedColor = 0;

    // Earn categories start with "e_" and spend categories with "s_". The prefix matters for the
    // chest, which is in both lists and differs by nothing else.
    static constexpr const char* earn_cat_init_wallet = "e_init_wallet";
    static constexpr const char* earn_cat_open_chest = "e_open_chest";
    static constexpr const char* earn_cat_add_invoice = "e_add_invoice";
    static constexpr const char* earn_cat_daily_expand = "e_daily_expand";
    static constexpr const char* earn_cat_push_enabled = "e_push_enabled";
    static constexpr const char* earn_cat_rate_us = "e_rate_us";
    static constexpr const char* earn_cat_no_inter_ads = "e_no_inter_ads";
    static constexpr const char* earn_cat_daily_match = "e_daily_match";
    // The "_with_ads" forms are categories of their own, so a total for daily matches has to add
    // both texts.
    static constexpr const char* earn_cat_daily_match_with_ads = "e_daily_match_with_ads";
    static constexpr const char* earn_cat_mystery_match = "e_mystery_match";
    static constexpr const char* earn_cat_mystery_match_with_ads = "e_mystery_match_with_ads";
    static constexpr const char* earn_cat_tutorial_match = "e_tutorial_match";
    static constexpr const char* earn_cat_tutorial_match_with_ads = "e_tutorial_match_with_ads";
    static constexpr const char* earn_cat_common_reward = "e_common_reward";
    static constexpr const char* earn_cat_common_reward_with_ads = "e_common_reward_with_ads";
    static constexpr const char* earn_cat_pack_reward = "e_pack_reward";
    static constexpr const char* earn_cat_event = "e_event";
    // Its name breaks the earn_cat pattern, but its text follows the "e_" form like the rest.
    static constexpr const char* EarnProgressChest = "e_progress_chest";
    static constexpr const char* earn_cat_cons_in_core_for_ads = "e_cons_in_core_for_ads";
    static constexpr const char* earn_cat_cons_in_core_for_ads_chain = "e_cons_in_core_for_ads_chain";
    static constexpr const char* earn_cat_match_in_core_for_ads_chain = "e_match_in_core_for_ads_chain";

    // The spend categories, meant for ItemName.
    static constexpr const char* spend_cat_open_chest = "s_open_chest";
    static constexpr const char* spend_cat_draw_invoice = "s_draw_invoice";
    static constexpr const char* spend_cat_cons_in_core = "s_cons_in_core";
    static constexpr const char* spend_cat_cons_in_hog = "s_cons_in_hog";
};

}  // namespace Orvane
