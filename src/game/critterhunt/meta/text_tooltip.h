// A bubble with a few words, which goes after a while or when it is tapped.
#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "ui/animations/ui_tween_sequence_animation.h"

namespace Tindra {

class TextTooltip final : public Engine::Component, public Engine::IPointerClickHandler {
public:
    struct Refs {
        Engine::Text& text;
        Orvane::UITweenSequenceAnimation& showAnimation;
        Orvane::UITweenSequenceAnimation& hideAnimation;
        // At 0 it stays until it is tapped.
        int autoHideDelaySeconds = 4;
    };

    explicit TextTooltip(const Refs& refs) : _refs(refs) {}

    void Show(std::string contentText);
    void Hide();
    void OnPointerClick(const Engine::PointerEvent&) override { Hide(); }

private:
    void OnEnable() override;
    Engine::Task<> AutoHideAsync(Engine::CancellationToken token);

    Refs _refs;
    std::optional<Engine::CancellationTokenSource> _autoHide;
};

// Hangs below its parent.
TextTooltip& BuildTextTooltip(Engine::Object& parent);

}  // namespace Tindra
