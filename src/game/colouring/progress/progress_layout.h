// The look of the progress bar and of its chests.
#pragma once

namespace Engine {
class Object;
}

namespace Tindra {

class UIProgressBar;

struct ProgressParts {
    UIProgressBar& bar;
    Engine::Object& chestParent;
    Engine::Object& tooltipParent;
};

// The bar's component goes on the slot itself, where the stars land.
ProgressParts BuildProgressBar(Engine::Object& slot);
Engine::Object& BuildProgressChest(Engine::Object& parent);

}  // namespace Tindra
