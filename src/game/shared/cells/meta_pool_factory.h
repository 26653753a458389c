// Spawns the main scene's pooled UI objects.
#pragma once

#include <chrono>

#include "engine/scene/pool.h"

namespace Tindra {

class UICalendar;
class UIMatch;
class UIMotivationButton;

namespace MetaPoolFactory {

constexpr const char* cPoolName = "UI Tindra Meta";

// Finds the scene's pool. Spawning without one throws `std::logic_error`.
void Initialize();

Engine::Object& Spawn(const std::string& templateName, Engine::Object& parent);
Engine::Object& SpawnCategoryTab(Engine::Object& parent);
UIMatch& SpawnMatch(Engine::Object& parent);
UICalendar& SpawnCalendarLight(Engine::Object& parent, std::chrono::year_month_day date);
UIMotivationButton& SpawnMotivationButton(Engine::Object& parent);
void DeSpawn(Engine::Object& target);

}  // namespace MetaPoolFactory

}  // namespace Tindra
