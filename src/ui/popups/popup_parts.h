// The components through which a message popup's template is adjusted. All sit on the template's root.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "ui/popups/popup_message.h"

namespace Engine {
class Button;
class GridLayout;
class Icon;
class Image;
class InputField;
class Text;
}  // namespace Engine

namespace Orvane {

// Every template has one, with or without a close button.
class UiPopupForceCloser final : public Engine::Component {
public:
    explicit UiPopupForceCloser(Engine::Button* closeButton = nullptr) : _closeButton(closeButton) {}

    void ShowCloseButton(bool show);
    bool IsCloseButtonVisible() const;
    // Null without a close button.
    const Engine::Event<>* GetOnCloseButtonClickedEvent() const;

private:
    void OnCreate() override;

    Engine::Button* _closeButton;
};

class UiPopupButtonColor final : public Engine::Component {
public:
    // Any may be missing.
    struct Refs {
        Engine::Image* leftButtonImage = nullptr;
        Engine::Image* rightButtonImage = nullptr;
        Engine::Text* leftButtonTittle = nullptr;
        Engine::Text* rightButtonTittle = nullptr;
    };

    explicit UiPopupButtonColor(Refs refs) : _refs(refs) {}

    UiPopupButtonColor& SetButtonsColor(const Engine::Color& left, const Engine::Color& right);
    // Only when both titles exist.
    UiPopupButtonColor& SetButtonTittlesColor(const Engine::Color& left, const Engine::Color& right);

private:
    Refs _refs;
};

class UiPopupButtonLayout final : public Engine::Component {
public:
    // The buttons are the grid's children, and share the given area's width.
    UiPopupButtonLayout(Engine::GridLayout& grid, float areaWidth) : _grid(grid), _areaWidth(areaWidth) {}

    UiPopupButtonLayout& SetLayout(PopupLayoutEnum layout);
    Engine::Transform& BottomWidgetRoot() const;

private:
    Engine::GridLayout& _grid;
    float _areaWidth;
};

class UiPopupEmblem final : public Engine::Component {
public:
    struct Refs {
        Engine::Image& halo;
        Engine::Image& disc;
        Engine::Icon& icon;
    };

    explicit UiPopupEmblem(Refs refs) : _refs(refs) {}

    // Without an icon it takes no room.
    void Show(const PopupEmblem& emblem);

private:
    Refs _refs;
};

// Builds the emblem, still hidden, in `card`; its component goes on `root`.
UiPopupEmblem& AddEmblem(Engine::Object& root, Engine::Object& card);

class UiPopupInputData final : public Engine::Component {
public:
    // Hears the text of whichever input popup is confirmed.
    static std::function<void(const std::string&)>& PopupUserInputData();

    explicit UiPopupInputData(Engine::InputField& userInputField) : _userInputField(userInputField) {}

    void OnConfirmGetUserDataClicked() const;

private:
    Engine::InputField& _userInputField;
};

}  // namespace Orvane
