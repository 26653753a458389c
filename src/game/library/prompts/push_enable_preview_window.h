// The popup that explains notifications before the system asks about them.
#pragma once

#include "game/shared/views/popup_base.h"

namespace Tindra {

class PromptReward;

// The view `ViewData::Notifications`, whose value is the reward on offer.
class PushEnablePreviewWindow final : public PopupBase {
public:
    explicit PushEnablePreviewWindow(PromptReward& reward);

    void Show(const ViewData& data) override;

    void OnAllowPressed();
    void OnLaterPressed();

private:
    Engine::Task<> AllowOnceHiddenAsync();

    PromptReward& _reward;
};

Engine::Object& BuildPushEnablePreviewWindow(Engine::Object& parent);

}  // namespace Tindra
