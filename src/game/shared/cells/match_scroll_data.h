// The data of a picture cell, which also loads the picture's preview.
#pragma once

#include "engine/render/texture.h"
#include "engine/tasks/task.h"
#include "game/catalogue/view_data/match_view_data.h"
#include "game/shared/main_screen/cell_view_data.h"
#include "game/shared/main_screen/match_origin.h"

namespace Tindra {

// Without a preview loader in the locator there are no previews.
class MatchScrollData final : public CellViewData {
public:
    static constexpr float cWidth = 170;

    // The picture is null when the catalogue lacks it.
    MatchScrollData(MatchViewDataPtr matchData, std::string screenId, std::string tabId, bool inMyWorks);

    const MatchViewDataPtr& Match() const { return _match; }
    bool InMyWorks() const { return _inMyWorks; }
    MatchOrigin Origin() const;

    std::string GetTypeId() const override;
    float GetHeight() const override;

    bool ShowMotivationButton() const { return _showMotivationButton; }
    void SetMotivationalButton() { _showMotivationButton = true; }

    // Ahead of the cell's coming into view.
    void LoadPreview() override;
    Engine::Task<Engine::TexturePtr> LoadPreviewAsync(Engine::CancellationToken token);
    // Null on a miss.
    Engine::TexturePtr TryGetPreviewFromCache() const;
    bool LoadingInProgress() const { return !_loading.expired(); }
    void CancelPreviewLoading();
    void Clear() override { CancelPreviewLoading(); }
    void TrackMatchThatWasVisible() const;

    Engine::TaskScope& Tasks() { return _tasks; }

    UIMatchContext MatchContext = UIMatchContext::Regular;

private:
    MatchViewDataPtr _match;
    bool _inMyWorks;
    bool _showMotivationButton = false;
    // Held by the newest load, so that it lapses however that load ends.
    std::weak_ptr<const void> _loading;
    std::optional<Engine::CancellationTokenSource> _preload;
    Engine::TaskScope _tasks;
};

using MatchScrollDataPtr = std::shared_ptr<MatchScrollData>;

}  // namespace Tindra
