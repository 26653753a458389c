// A placeholder ad over the whole window. As behind an ad on a phone, the game stands still and gets no
// input.
#pragma once

#include <optional>

#include "engine/core/seconds.h"
#include "engine/scene/component.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Platform {

enum class FullScreenAdKind { Interstitial, Rewarded };

class FullScreenAdView final : public Engine::Component {
public:
    static constexpr Engine::Seconds cRewardTime{5};

    struct Countdown {
        Engine::Image& ring;
        Engine::Text& seconds;
        Engine::Object& earnedMark;
        Engine::Text& hint;
    };

    struct Refs {
        Engine::Button& close;
        Engine::Button& proceed;  // hidden during a countdown
        std::optional<Countdown> countdown;
    };

    explicit FullScreenAdView(Refs refs) : _refs(std::move(refs)) {}

    Engine::Event<> OnRewardEarned;
    Engine::Event<> OnClosed;

private:
    void OnCreate() override;

    Engine::Task<> CountDownAsync(Countdown countdown);
    void Close();

    Refs _refs;
    float _gameTimeScale = 1;
    Engine::Subscriptions _input;
};

}  // namespace Platform
