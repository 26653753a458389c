// The daily task's card, over the level list and among the news.
#pragma once

#include "frame/locator/di.h"
#include "game/critterhunt/meta/daily_task_feed.h"
#include "game/shared/main_screen/ui_news_tab.h"

namespace Engine {
class Text;
}

namespace Tindra {

class TextTooltip;
namespace CritterHunt {
class ProgressBar;
}

struct CritterHuntHeaderSettings {
    // The card that shows a rise is also the one that has a reached goal paid.
    bool animate = false;
    bool showStartButton = false;
};

class CritterHuntHeader final : public Engine::Component {
public:
    // The child that is the card's coloured ground.
    static constexpr const char* cFaceName = "Face";

    struct Refs {
        Engine::Object& activeState;
        Engine::Button& startButton;
        Engine::Object& activeTimer;
        Engine::Text& activeTimerText;
        Engine::Text& descriptionText;
        CritterHunt::ProgressBar& progressBar;
        TextTooltip& textTooltip;
        Engine::Object& completedState;
        Engine::Object& checkmark;
        Engine::Text& completedTimerText;
    };

    CritterHuntHeader(const Refs& refs, CritterHuntHeaderSettings settings)
        : _refs(refs), _settings(settings) {}

    // From then on it follows the task by itself.
    void Init(HogDailyModelPtr dailyModel);
    void InvokeTimerUpdate(Engine::Seconds dt);
    static void GoToGameplay();

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    bool IsShowCompletedState() const;
    void SetState(bool active);
    void InitActiveState();
    void InitCompletedState() { SetState(false); }
    void ShowIncrease();
    void SetDescriptionText();
    void UpdateTimerText();

    Refs _refs;
    CritterHuntHeaderSettings _settings;
    Orvane::DIVar<IHogDailyManager> _dailyManager;
    DailyTaskFeed _task;
};

class CritterHuntNewsTab final : public UINewsTab {
public:
    explicit CritterHuntNewsTab(CritterHuntHeader& header) : _header(header) {}

    void Construct(std::string newsTypeId, const std::any& data) override;
    void UpdateState() override { _header.Init(_dailyManager->HogDailyModel()); }

private:
    CritterHuntHeader& _header;
    Orvane::DIVar<IHogDailyManager> _dailyManager;
};

// The card has no size of its own.
CritterHuntHeader& BuildCritterHuntHeader(Engine::Object& parent, CritterHuntHeaderSettings settings);
Engine::Object& BuildCritterHuntNewsTab(Engine::Object& parent);

}  // namespace Tindra
