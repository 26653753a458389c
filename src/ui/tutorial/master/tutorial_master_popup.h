// The tutorials' guide with its speech panel. Taps pass through it.
#pragma once

#include "frame/utils/serializable_read_only_dictionary.h"
#include "ui/elements/ui_popup.h"
#include "ui/tutorial/master/tutorial_master_data.h"

namespace Engine {
class Text;
}

namespace Orvane {

// The bubble is always in the middle of the window's width. Without the arrow it lies over the panel's
// position; with it, it keeps clear of that position and points there.
class TutorialMasterPanel final : public Engine::Component {
public:
    struct Refs {
        // A point, and the parent of the bubble and the arrow.
        Engine::Transform& rectTransform;
        Engine::Transform& bubble;
        Engine::Text& tutorialText;
        Engine::Object& arrowObject;
    };

    explicit TutorialMasterPanel(Refs refs) : _refs(refs) {}

    // In window pixels.
    void SetPosition(Engine::Vec2 anchorPosition);
    void SetText(std::string text);
    void SetArrow(bool showArrow);

private:
    void OnLateUpdate() override;

    Refs _refs;
};

class TutorialMasterPopup final : public UIPopupT<TutorialMasterData> {
public:
    struct Refs {
        TutorialMasterPanel& tutorialMasterPanel;
        SerializableReadOnlyDictionary<TutorialMasterSite, const Engine::Transform*> tutorialMasterPositions;
    };

    explicit TutorialMasterPopup(Refs refs) : _refs(std::move(refs)) {}

    // Throws `std::out_of_range` for a site that has no place in the popup.
    void Initialize(TutorialMasterData data) override;
    const std::string& CurrentTextId() const { return _currentTextId; }

private:
    Refs _refs;
    std::string _currentTextId;
};

Engine::Object& BuildTutorialMasterPopup(Engine::Object& parent);

}  // namespace Orvane
