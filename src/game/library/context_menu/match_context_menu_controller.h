// The menu of a picture in My Works: continue, restart or delete it, and save or share a finished one.
#pragma once

#include "game/shared/cells/match_scroll_data.h"
#include "game/shared/media/completed_match_actions.h"
#include "game/shared/views/popup_base.h"

namespace Engine {
class AspectFitter;
class RawImage;
class Text;
}  // namespace Engine

namespace Tindra {

// The view `ViewData::MatchContextMenu`, whose value is the tapped cell's `MatchScrollDataPtr`.
class MatchContextMenuController final : public PopupBase {
public:
    struct Refs {
        Engine::AspectFitter& aspectRatioFitter;
        Engine::RawImage& previewImage;
        Engine::Text& timeText;
        Engine::Object& inProgressButtons;
        Engine::Object& finishedButtons;
    };

    explicit MatchContextMenuController(const Refs& refs);

    void Show(const ViewData& data) override;
    void Hide(Engine::Seconds delay) override;

    void StartMatch();
    void Restart();
    void Share() { _completedMatchActions.Share(); }
    void Save() { _completedMatchActions.SaveToGallery(); }
    void Delete();
    void Close() { Hide(Engine::Seconds(0)); }

private:
    void OnDestroy() override { Clear(); }
    Engine::Task<> GetPreviewAsync(MatchScrollDataPtr data, Engine::CancellationToken token);
    Engine::Task<> StartMatchAfterReset(Engine::CancellationToken token);
    void ForgetPreview() const;
    void Clear();

    Refs _refs;
    MatchScrollDataPtr _matchScrollData;
    CompletedMatchActions _completedMatchActions;
    Engine::CancellationTokenSource _cancellationTokenSource;
};

Engine::Object& BuildMatchContextMenu(Engine::Object& parent);

}  // namespace Tindra
