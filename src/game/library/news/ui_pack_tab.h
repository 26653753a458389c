// A panel of the news header that shows a pack's banner, and opens the pack.
#pragma once

#include "game/catalogue/view_data/pack_data.h"
#include "game/shared/main_screen/ui_news_tab.h"

namespace config_game {
class RegularNewsType;
}

namespace Engine {
class RawImage;
class Text;
}  // namespace Engine

namespace Tindra {

struct PackNews {
    PackDataPtr pack;
    // Null for a pack that only fills the header up.
    Orvane::ConfigPtr<config_game::RegularNewsType> entry;
};

// Its data is a `PackNews`.
class UIPackTab final : public UINewsTab {
public:
    static constexpr const char* cTemplate = "News Tab - Pack";

    struct Refs {
        Engine::Object& loading;
        Engine::RawImage& previewImage;
        Engine::Text& packName;
    };

    explicit UIPackTab(const Refs& refs) : _refs(refs) {}

    void Construct(std::string newsTypeId, const std::any& data) override;
    void StopPreviewRequesting() { _previewRequest.Renew(); }

private:
    void OnClickEvent() override;
    Engine::Task<> ShowCoverAsync(Engine::CancellationToken token);

    Refs _refs;
    PackDataPtr _packData;
    Engine::CancellationTokenSource _previewRequest;
};

Engine::Object& BuildPackTab(Engine::Object& parent);

}  // namespace Tindra
