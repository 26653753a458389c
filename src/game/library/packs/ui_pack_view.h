// The screen of one pack: its banner, its progress towards the reward, and its pictures.
#pragma once

#include "engine/render/texture.h"
#include "engine/tween/tween.h"
#include "game/catalogue/view_data/pack_data.h"
#include "game/shared/views/screen_base.h"

namespace Engine {
class RawImage;
class Text;
}  // namespace Engine

namespace Tindra {

class MetaScrollHeader;
class PageScrollController;
class UIPackRewardView;

struct PackViewRequest {
    PackDataPtr pack;
    // Shown until the banner has arrived. May be null.
    Engine::TexturePtr preview{};
};

// The view `ViewData::Pack`, whose value is a `PackViewRequest`.
class UIPackView final : public ScreenBase {
public:
    struct Refs {
        Engine::RawImage& preview;
        Engine::Slider& progressFill;
        Engine::Text& titleText;
        Engine::Text& bodyText;
        Engine::Text& progressText;
        PageScrollController& pageScrollController;
        MetaScrollHeader& header;
        UIPackRewardView& packRewardView;
        Engine::CanvasGroup& loadingOverlay;
    };

    // The screen id says to analytics where the player came from.
    static void Open(const PackViewRequest& request, const std::string& screenId);

    explicit UIPackView(const Refs& refs)
        : ScreenBase({.visibleSceneObjects = VisibleSceneObject::Tabs}), _refs(refs) {}

    // Null while it is hidden.
    const PackDataPtr& CurrentPack() const { return _packData; }

    void Show(const ViewData& data) override;
    void Hide(Engine::Seconds delay) override;

private:
    void ShowPreview(Engine::TexturePtr texture) const;
    Engine::Task<> LoadPreviewAsync(std::string packId, Engine::CancellationToken token);

    Refs _refs;
    PackDataPtr _packData;
    Engine::CancellationTokenSource _previewRequest;
};

Engine::Object& BuildPackView(Engine::Object& parent);

}  // namespace Tindra
