// The hint, which shows a fragment, and the wand, which paints a batch of them. At zero both offer an ad.
#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "engine/tween/sequence.h"
#include "game/shared/settings/user_activity.h"

namespace Engine {
class Camera;
}

namespace Tindra {

class EaselController;
class FieldBounds;
class InputController;
class UIAutoColorWidget;
class UIConsumableBase;
struct FragmentData;

class UIConsumableController final : public Engine::Component {
public:
    struct Refs {
        InputController& inputController;
        FieldBounds& fieldBounds;
        Engine::Camera& camera;
        UIAutoColorWidget& autoColorWidget;
        UIConsumableBase& hint;
        UIConsumableBase& wand;
        Engine::CanvasGroup& footerCanvasGroup;
    };

    explicit UIConsumableController(const Refs& refs);

    // The buttons work only after this.
    void LinkWith(EaselController& easel) { _easel = &easel; }

    // Both do nothing while a wand paints.
    void TrySpendConsumableHint();
    void TrySpendConsumableWand();

    // False for a player who has never held both.
    static bool IsAllConsumablesSpent();

    Engine::Event<> OnConsumableSpent;
    Engine::Event<> OnAllConsumablesSpent;

private:
    void OnStart() override;

    bool CanHelp() const;
    // True if the action is to run now; otherwise an ad was offered.
    bool GetConsumable(UIConsumableBase& counter, const char* placementName, int spendAmount);
    bool HasSomethingToHighlight() const;
    void ApplyHintImmediately() const;
    Engine::Task<> ApplyWandAsync();
    Engine::Task<> PaintWithStarsAsync(std::vector<const FragmentData*> batch);
    void SetWandInProgress(bool isInProgress) const;

    void OnPaintRequestRefused() const;
    void PlaySpendMeNotification();

    Refs _refs;
    EaselController* _easel = nullptr;
    OnceOnlyActivity _hintActivity;
    OnceOnlyActivity _wandActivity;
    Engine::Sequence _wiggle;
};

}  // namespace Tindra
