// Tables and texts for a test, loaded as the game loads them. All of it needs a `FrameFixture`.
#pragma once

#include <string>
#include <string_view>

namespace Testing {

// The game's own tables and English texts, over the pictures of tests/content/pictures.
void LoadGameData();
// Every table empty, and no texts: for a test that states all it depends on.
void LoadEmptyTables();

// Call these after either of the above. Each makes a new accessor, so nothing read earlier lingers.

// By the table's registered name, in proto3 JSON: `OverrideTable("tokens", R"({"TokenTypes": []})")`.
void OverrideTable(const std::string& name, std::string_view json);
void OverrideConstant(const std::string& name, const std::string& value);

// As a download during the session does: the accessor stays, with whatever it has cached.
void RefreshTable(const std::string& name, std::string_view json);

}  // namespace Testing
