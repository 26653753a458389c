// What a test of the main screen's lists needs: the cells' templates, and previews that come on demand.
#pragma once

#include <unordered_map>

#include "engine/scene/templates.h"
#include "engine/tasks/completion_source.h"
#include "game/shared/cells/ui_calendar.h"
#include "game/shared/cells/ui_match.h"
#include "game/shared/cells/ui_motivation_button.h"
#include "game/shared/main_screen/main_screen_parts.h"
#include "game/shared/previews/preview_loader_interfaces.h"
#include "game/shared/scroller/scroller_layout.h"

namespace Testing {

// Fills the registry that is current at the time of the call, so call it before a list builds its
// first cell.
inline void RegisterCellTemplates() {
    using namespace Tindra;
    auto& templates = Engine::Templates::Current();
    templates.Register(MetaTemplates::cMatch, BuildMatchCell);
    templates.Register(MetaTemplates::cMotivationButton, BuildMotivationButton);
    templates.Register(MetaTemplates::cCalendarLight, BuildCalendarLight);
    templates.Register(MetaTemplates::cEmptyCell, BuildEmptyCell);
    templates.Register(MetaTemplates::cHeaderCell, BuildHeaderCell);
    templates.Register(MetaTemplates::cFooterCell, BuildFooterCell);
}

inline Engine::TexturePtr MakePreview() {
    return Engine::MakeTexture(Engine::Bitmap({2, 2}, Engine::PixelFormat::Rgb));
}

// A load waits until the test settles it, and does not notice a cancellation.
struct ManualPreviews final : Tindra::IMatchPreviewLoader {
    Engine::TexturePtr TryGetPreviewFromCache(const Tindra::MatchViewData& match) const override {
        // Loads never fill the cache; the test puts entries in by match type ID. A miss gives null
        // and starts no load.
        const auto found = cache.find(match.MatchTypeID());
        return found == cache.end() ? nullptr : found->second;
    }
    Engine::Task<Engine::TexturePtr> LoadPreviewAsync(std::shared_ptr<const Tindra::MatchViewData>,
                                                      Engine::CancellationToken) override {
        // Each call adds its own source, even for a match that is already loading, so `loads[0]`
        // belongs to the first call. The vector may move its elements as it grows, so a reference
        // taken to one can go stale with the next load.
        return loads.emplace_back().GetTask();
    }
    void RunCacheCheck() override {}
    // Pending loads stay in `loads`, and the test can still settle them afterwards.
    void ClearCache() override { cache.clear(); }
    void ClearCachedMatchPreview(const std::string& matchID) override { cache.erase(matchID); }
    void TrackMatchThatWasVisible(const Tindra::CellViewData&) override {}
    void StopTrackingMatch(const Tindra::CellViewData&) override {}

    std::unordered_map<std::string, Engine::TexturePtr> cache;
    std::vector<Engine::CompletionSource<Engine::TexturePtr>> loads;
};

}  // namespace Testing
