// The switch between the pictures in progress and the finished ones, with their counts.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tindra {

class UIProfileTab final : public Engine::Component {
public:
    struct Refs {
        Engine::Object& background;
        Engine::Text& label;
        Engine::Text& labelCount;
        // Behind the count.
        Engine::Image& highlight;
    };

    explicit UIProfileTab(const Refs& refs) : _refs(refs) {}

    // A negative count shows nothing.
    void SetCountLabel(int count) const;
    void ChangeState(bool selected) const;

private:
    Refs _refs;
};

class UIProfileTabs final : public Engine::Component {
public:
    UIProfileTabs(UIProfileTab& inProgress, UIProfileTab& finished) : _tabs{&inProgress, &finished} {}

    // Also brings the counts up to date.
    void SelectTab(int index);
    void HandleClickFirstTab();
    void HandleClickSecondTab();

    Engine::Event<int> OnTabSelected;

private:
    std::array<UIProfileTab*, 2> _tabs;
};

}  // namespace Tindra
