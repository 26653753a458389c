// Invites the player to the hidden-pet mode with the day's task.
#pragma once

#include "game/critterhunt/meta/daily_task_feed.h"
#include "game/critterhunt/meta/progress_bar.h"
#include "game/shared/views/popup_base.h"

namespace Tindra {

class CritterHuntPopup final : public PopupBase {
public:
    // References can't be rebound or left empty, so the layout must build each part before it adds
    // this component.
    struct Refs {
        Engine::Text& titleText;
        CritterHunt::ProgressBar& progressBar;
        Engine::Text& timeText;
        Engine::Button& start;
        Engine::Button& close;
    };

    explicit CritterHuntPopup(const Refs& refs);

    void Show(const ViewData& viewData) override;
    void InvokeTimerUpdate(Engine::Seconds dt);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    // Runs on each Show and again for every model the feed hands over, so it must set all that
    // depends on the model.
    void Initialize(HogDailyModelPtr dailyModel);
    void UpdateTimerText() { _refs.timeText.SetText(_task.TimeLeft()); }
    void OnStartClick();
    void Close();

    Refs _refs;
    // Holds the followed model and its time left.
    DailyTaskFeed _task;
};

Engine::Object& BuildCritterHuntPopup(Engine::Object& parent);

}  // namespace Tindra
