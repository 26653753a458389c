// A request to show a view, and the names of the views.
#pragma once

#include <any>
#include <functional>

#include "engine/core/seconds.h"
#include "frame/scenes/payload.h"

namespace Tindra {

// `{.viewName = ViewData::Pack, .value = pack}`
struct ViewData {
    static constexpr const char* Rewards = "View - General Rewards";
    static constexpr const char* Notifications = "View - Push Enable";
    static constexpr const char* RateUs = "View - Rate Us";
    static constexpr const char* Settings = "View - Settings";
    static constexpr const char* Pack = "View - Pack";
    static constexpr const char* PackGroup = "View - Pack Group";
    static constexpr const char* DailyMatches = "View - Daily Matches";
    static constexpr const char* Link = "View - Link";
    static constexpr const char* Unlink = "View - Unlink";
    static constexpr const char* MatchContextMenu = "View - Match Context Menu";
    static constexpr const char* CollectSpecialMatch = "View - Collect Special Match";
    static constexpr const char* HogPopup = "View - Critter Hunt";

    std::string viewName;
    // Each view casts it to what it expects.
    std::any value;
    Engine::Seconds delay{0};
    // Without the show animation.
    bool instant = false;
    // Analytics fields, such as the texts "screen_id" and "tab_id".
    Orvane::Payloads events;

    std::function<void()> OnShowCallback;
    // Called when the request leaves the queue or the stack.
    std::function<void()> OnHideCallback;
};

// The name to register the view's layout function under.
inline std::string ViewTemplate(const std::string& viewName) {
    return "Views/" + viewName;
}

}  // namespace Tindra
