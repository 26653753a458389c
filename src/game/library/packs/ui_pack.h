// The tile of a pack: its cover, its name and how far it has come.
#pragma once

#include "engine/render/texture.h"
#include "engine/tween/tween.h"
#include "game/catalogue/view_data/pack_data.h"
#include "game/shared/cells/tindra_cell_view.h"
#include "game/shared/requests/pack_preview_requester.h"

namespace Engine {
class RawImage;
class Text;
}  // namespace Engine

namespace Tindra {

class PackScrollData;

// Linking has to come first: showing and hiding use the data without a check, and only the click
// tolerates its absence. The same tile can be linked again to another pack.
class UIPack final : public TindraCellView {
public:
    static constexpr const char* cTemplate = "Pack";

    struct Refs {
        // Used for the cache lookup only, as the load takes just a token.
        PackPreviewSize previewSize;
        Engine::Text& titleText;
        Engine::Text& progressText;
        Engine::Image& progressFill;
        Engine::RawImage& preview;
        // This alpha and that of the loading overlay add up to one.
        Engine::CanvasGroup& dataOverlay;
        Engine::CanvasGroup& loadingOverlay;
        // After linking, either this or the check mark is active, never both.
        Engine::Object& progressCircle;
        Engine::Object& checkmarkCircle;
    };

    // Static, so that the pack screen's state can open a pack without having a tile.
    static void OpenView(PackDataPtr pack, Engine::TexturePtr preview = nullptr);

    explicit UIPack(const Refs& refs) : _refs(refs) {}

    // Takes a `PackScrollData`.
    void LinkWithData(const CellViewDataPtr& data) override;
    void OnShown() override;
    void OnHidden() override;
    void LogOnBecameVisible() override {}

    void OnClick();

private:
    void ShowLoading(float alpha) const;
    Engine::Task<> LoadPreviewAsync(Engine::CancellationToken token);
    void PlayAppearAnimation();

    Refs _refs;
    std::shared_ptr<PackScrollData> _data;
    // Shared by showing and hiding, so that a new request replaces the one before.
    Engine::CancellationTokenSource _previewRequest;
    // Kept so that the next showing can stop it.
    Engine::Tween _appearTween;
};

Engine::Object& BuildPackCell(Engine::Object& parent);

}  // namespace Tindra
