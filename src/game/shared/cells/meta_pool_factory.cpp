/*
 * Spawns and returns UI objects through one pool that the whole process shares. `Initialize` has
 * to find the pool before the first spawn. The typed functions choose a template and return the
 * component they expect on it.
 */
#include "game/shared/cells/meta_pool_factory.h"

#include "frame/locator/process_wide.h"
#include "game/shared/cells/ui_calendar.h"
#include "game/shared/cells/ui_match.h"
#include "game/shared/cells/ui_motivation_button.h"
#include "game/shared/main_screen/main_screen_parts.h"

namespace Tindra::MetaPoolFactory {
namespace {

using namespace Engine;

// Calling `Initialize` again replaces this handle, which is how it can follow a new scene's pool.
Handle<Pool>& CurrentPool() {
    struct State {
        Handle<Pool> pool;
    };
    return Orvane::ProcessWide<State>().pool;
}

}  // namespace

void Initialize() {
    CurrentPool() = Pool::Named(cPoolName);
}

Object& Spawn(const std::string& templateName, Object& parent) {
    return CurrentPool()->Spawn(templateName, parent);
}

Object& SpawnCategoryTab(Object& parent) {
    return Spawn(MetaTemplates::cCategoryTab, parent);
}

UIMatch& SpawnMatch(Object& parent) {
    return Spawn(MetaTemplates::cMatch, parent).Get<UIMatch>();
}

UICalendar& SpawnCalendarLight(Object& parent, std::chrono::year_month_day date) {
    auto& calendar = Spawn(MetaTemplates::cCalendarLight, parent).Get<UICalendar>();
    // A reused calendar may still carry the day of its last use, so the date is set before anyone
    // gets it.
    calendar.SetDate(date);
    return calendar;
}

UIMotivationButton& SpawnMotivationButton(Object& parent) {
    return Spawn(MetaTemplates::cMotivationButton, parent).Get<UIMotivationButton>();
}

void DeSpawn(Object& target) {
    // What goes down with its scene has no pool to return to.
    if (!target.IsDestroying()) Pool::Despawn(target);
}

}  // namespace Tindra::MetaPoolFactory
