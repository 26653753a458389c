// The ways in which the news header pages besides a swipe: by itself, and by a tap on either side.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class Button;
class Image;
class ScrollView;
class SnapPager;
}  // namespace Engine

namespace Tindra {

class UINewsScroller final : public Engine::Component {
public:
    // The delay holds unless the configuration names another.
    UINewsScroller(Engine::SnapPager& scrollSnap, Engine::ScrollView& scrollRect, float scrollDelaySec)
        : _scrollSnap(scrollSnap), _scrollRect(scrollRect), _scrollDelaySec(scrollDelaySec) {}

    void ResetTime();

private:
    void OnStart() override;
    void OnUpdate() override;

    Engine::SnapPager& _scrollSnap;
    Engine::ScrollView& _scrollRect;
    float _scrollDelaySec;
    float _timer = 0;
};

// Makes each button a tap area of full height, and that share of the header's width.
class UINewsButtonNavigation final : public Engine::Component {
public:
    UINewsButtonNavigation(Engine::Button& previousButton, Engine::Button& nextButton, int screenPercent)
        : PreviousButton(previousButton), NextButton(nextButton), _screenPercent(screenPercent) {}

    Engine::Button& PreviousButton;
    Engine::Button& NextButton;

private:
    void OnCreate() override;

    int _screenPercent;
};

// Fills its row with a dot for each panel, and marks the one on show.
class UINewsDots final : public Engine::Component {
public:
    explicit UINewsDots(Engine::SnapPager& scrollSnap) : _scrollSnap(scrollSnap) {}

private:
    void OnStart() override;
    void Mark(int panel) const;

    Engine::SnapPager& _scrollSnap;
    std::vector<Engine::Image*> _dots;
};

Engine::Image& BuildNewsDot(Engine::Object& row);

}  // namespace Tindra
