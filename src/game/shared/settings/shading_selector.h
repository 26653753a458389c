// A row of the shadings that the configuration offers, of which the player picks one.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Engine {
class Button;
}

namespace Tindra {

// One choice. Its id is its index in the shading database.
struct ShadingView {
    int id;
    Engine::Button& button;
    Engine::Object& selectionOutline;
};

ShadingView BuildShadingView(Engine::Object& parent, int id);

namespace ShadingDataParser {

// The values of "label,value,label,value...". A malformed one counts as 0.
std::vector<int> Parse(std::string_view input);

}  // namespace ShadingDataParser

// Builds the choices below its own object, which is a row or a grid.
class ShadingSelector : public Engine::Component {
public:
    // That of the selector made or used last; before any, or without choices, the first of the database.
    static const Engine::TexturePtr& SelectedShading();

protected:
    // After the player's choice has been stored.
    virtual void OnShadingChanged(int id) = 0;

private:
    void OnCreate() final;
    void SetupShadings();
    void LoadSelectedShading();
    void ChangeSelectedView(int id);
    void Select(int id);

    std::vector<ShadingView> _views;
};

class ShadingSelectorMeta final : public ShadingSelector {
public:
    // With the preview of the new shading.
    static const Engine::Event<const Engine::Sprite&>& Changed();

private:
    void OnShadingChanged(int id) override;
};

}  // namespace Tindra
