// One of the icon font's symbols, as large as its rectangle allows.
#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace Engine {

class Icon final : public Graphic {
public:
    explicit Icon(std::string name = {}, const Color& color = Color::White());

    // An empty name shows nothing; one that the font lacks is also logged.
    void SetIcon(std::string name);

    void Paint(DrawList& list, const Affine& toWindow, const Rect& rect) override;

private:
    std::string _icon;
};

}  // namespace Engine
