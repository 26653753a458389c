// The choice after the last health is lost: to go on with the pets found, or to start the level again.
#pragma once

#include <functional>
#include <string>

#include "ui/elements/ui_popup.h"

namespace Engine {
class Text;
}

namespace Tindra {

// Either may be empty.
struct LosePopupData {
    std::function<void()> OnRestartLevelClicked;
    std::function<void()> OnRestoreLevelClicked;
};

class LosePopup final : public Orvane::UIPopupT<LosePopupData> {
public:
    struct Refs {
        Orvane::UIButton& restartButton;
        Orvane::UIButton& watchButton;
        Engine::Text& reviveText;
        Engine::Object& watchIcon;
        std::string reviveButtonKey;
        std::string reviveButtonSkipAdsKey;
    };

    explicit LosePopup(Refs refs);

    void Initialize(LosePopupData data) override;
    void OnRestartButtonClicked() { Choose(_data.OnRestartLevelClicked); }
    void OnWatchButtonClicked() { Choose(_data.OnRestoreLevelClicked); }

private:
    void Choose(std::function<void()> action);

    Refs _refs;
    LosePopupData _data;
};

Engine::Object& BuildLosePopup(Engine::Object& parent);

}  // namespace Tindra
