// Everything that is offered to the player during one visit: chests, bonus pictures, help, and ad breaks.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/colouring/offers/offers_layout.h"
#include "game/colouring/progress/progress_layout.h"

namespace Tindra {

class AdBreakController;
class CoreTriggerController;
class EaselController;
class ProgressChestController;
class RewardedTimerMatchController;
class UIConsumableController;

// Each of them runs only if the configuration asks for it.
class CoreOffers final : public Engine::Component {
public:
    CoreOffers(const OfferParts& offers, const ProgressParts& progress,
               const UIConsumableController& consumables);
    ~CoreOffers() override;

    // Once the easel holds its picture.
    void StartOffers(const EaselController& easel);
    // After the first colour has been chosen, which is no sign that the player is stuck.
    void StartTriggers(const EaselController& easel);

    bool IsAdBreakOnScreen() const;
    void EndAdBreaks();
    void Clear();

private:
    void OnDestroy() override { Clear(); }
    void CreateProgressChestController(const EaselController& easel);

    OfferParts _offers;
    ProgressParts _progress;
    const UIConsumableController& _consumables;
    std::unique_ptr<AdBreakController> _adBreaks;
    std::unique_ptr<RewardedTimerMatchController> _bonusPictures;
    std::unique_ptr<ProgressChestController> _chests;
    std::unique_ptr<CoreTriggerController> _triggers;
};

}  // namespace Tindra
