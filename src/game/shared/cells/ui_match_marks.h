// The marks on a picture cell: new, featured, progress, finished, a mystery's reward and the daily date.
#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Icon;
class Text;
}  // namespace Engine

namespace Tindra {

class MatchViewData;
class UICalendar;

class UIMatchMarks final : public Engine::Component {
public:
    struct Refs {
        Engine::Object& cornerNew;
        Engine::Object& featuredCorner;
        Engine::Object& finishedMark;
        Engine::Object& floatingCalendar;
        Engine::Object& progressRoot;
        Engine::Text& progressLabel;
        // Rises from the one height to the other with the progress.
        Engine::Transform& progressIndicator;
        float minProgressIndicatorY;
        float maxProgressIndicatorY;
        Engine::Object& mysteryRewardsRoot;
        Engine::Text& mysteryRewardsCount;
        Engine::Icon& mysteryRewardsIcon;
    };

    explicit UIMatchMarks(const Refs& refs) : _refs(refs) {}

    void SyncMarksWithProgress(const MatchViewData& match);
    // Shows a daily picture's date. Any other picture, or null, hides it.
    void ShowCalendar(const MatchViewData* match);

private:
    void UpdateProgressLabels(const MatchViewData& match) const;
    void UpdateMysteryRewards(const MatchViewData& match) const;

    Refs _refs;
    Engine::Handle<UICalendar> _calendar;
};

}  // namespace Tindra
