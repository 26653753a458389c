// The pager of My Works: the pictures in progress, then the finished ones.
#pragma once

#include "game/library/scrollers/scroll_controller.h"

namespace Tindra {

class MyWorksScrollController final : public ScrollController {
public:
    using ScrollController::ScrollController;

    void LinkWithProvider(IAppDataProvider& provider) override;
    // Takes the picture off its page and out of its list, and shows that page.
    void DeleteMatch(const std::string& matchId);

    // For the profile's tabs, which select that page and so lead to `ChangeTab`.
    Engine::Event<int> OnTabRequested;

private:
    void SelectPage(int index) override { OnTabRequested.Raise(index); }
};

}  // namespace Tindra
