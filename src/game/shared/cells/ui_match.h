// The picture cell: a preview with its marks, which starts the picture or opens its menu when tapped.
#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/pool.h"
#include "engine/tween/tween.h"
#include "game/shared/cells/match_scroll_data.h"
#include "game/shared/cells/tindra_cell_view.h"

namespace Engine {
class Text;
}

namespace Tindra {

class UIMatchMarks;
class UIMotivationButton;
class UIPreviewMatchImage;

class UIMatch final : public TindraCellView,
                      public Engine::IPooled,
                      public Engine::IPointerDownHandler,
                      public Engine::IPointerClickHandler {
public:
    enum class VisualMode { Standard, ShowCalendarIfPossible };

    static constexpr float DefaultTexelWidth = MatchScrollData::cWidth;
    static constexpr float DefaultTexelHeightInWidget = 160;

    struct Refs {
        UIPreviewMatchImage& rootImage;
        UIMatchMarks& marks;
        Engine::Text& debugLabel;
        bool alwaysIgnoreAnyInput = false;
    };

    explicit UIMatch(const Refs& refs) : _refs(refs) {}

    // Takes a `MatchScrollData`. Outside a list the cell also takes the picture's proportions.
    void LinkWithData(const CellViewDataPtr& data) override;
    // These two follow a link.
    void SetUIMatchContext(UIMatchContext context, int posX, int posY);
    void UpdateVisualSpawnMode(VisualMode mode);

    // Each may be null.
    const MatchScrollDataPtr& Data() const { return _data; }
    MatchViewDataPtr MatchData() const { return _data ? _data->Match() : nullptr; }
    const Engine::TexturePtr& PreviewTexture() const;

    void OnShown() override;
    void OnHidden() override;
    void LogOnBecameVisible() override;

    void OnSpawned() override;
    void OnDespawned() override { Reset(); }
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    void OnDestroy() override { StopPreview(); }

    void ShowPreview();
    Engine::Task<> LoadPreviewAsync(MatchScrollDataPtr data, Engine::CancellationToken token);
    void OnGotPreviewTextureHandler(Engine::TexturePtr texture);
    void StopPreview();
    void ShowMotivationButton(bool isShown);
    void Reset();

    Refs _refs;
    MatchScrollDataPtr _data;
    MatchOrigin _origin;
    bool _isShown = false;
    bool _wasScrollingBeforePointerClick = false;
    Engine::Tween _appearTween;
    Engine::Handle<UIMotivationButton> _motivationButton;
    std::optional<Engine::CancellationTokenSource> _previewRequestCancellation;
};

// The template of the lists' cells.
Engine::Object& BuildMatchCell(Engine::Object& parent);
// A cell that only shows its picture, and leaves taps to whatever holds it.
UIMatch& BuildMatchDisplay(Engine::Object& parent);

}  // namespace Tindra
