// The saved states of the tabs that always open the same way.
#pragma once

#include "game/shared/meta_state/meta_element_state.h"

namespace Tindra {

class UIExploreTabState : public MetaElementState {
public:
    using MetaElementState::MetaElementState;

    SavedState Save(const std::string&, int, int) override { return std::nullopt; }
    void Load(const SavedState&) final { SetReady(); }
    void SetDefault() final { SetReady(); }
};

class UIEventsTabState final : public UIExploreTabState {
public:
    using UIExploreTabState::UIExploreTabState;

    SavedState Save(const std::string&, int, int) override { return Parameters = Orvane::Payloads(); }
};

}  // namespace Tindra
