// The colouring scene with the real ads manager, for the tests of its help, its offers and its win screen.
#pragma once

#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "support/colouring_fixture.h"
#include "support/started_ads.h"

namespace Testing {

class VisitFixture : public ColouringFixture {
protected:
    using Viewer = FakeFullScreenAds::Viewer;

    void TearDown() override {
        EXPECT_THAT(log.Messages(Engine::LogLevel::Error), testing::IsEmpty());
        ColouringFixture::TearDown();
    }

    // The ads are watched to the end unless the test says otherwise.
    void Visit(const std::string& name = cSupplied) {
        if (!Orvane::DI::Has<Orvane::IAdvertisementManager>()) StartAds().GetObject().KeepAcrossScenes();
        platform.ads.rewarded.viewer = platform.ads.interstitial.viewer = Viewer::WatchesToTheEnd;
        Open(name);
    }

    void Leave() {
        Await(scenes.NavigateToSceneAsync(Orvane::cSceneMeta));
        Advance(2s);
    }

    // Without the taps, and from the lowest index that is still white.
    static void Paint(int count) {
        for (const Tindra::FragmentData& fragment : Easel().Fragments()) {
            if (!fragment.IsPainted && count-- > 0) Easel().Paint(fragment, {0, 0}, false, true);
        }
    }

    static bool Appears(const std::string& name, Engine::Seconds within) {
        return StepUntil([&] { return Shown(name) != nullptr; }, within);
    }

    // Of the first such label below `parent`; empty while that is not shown.
    static std::string TextOf(const std::string& label, const std::string& parent) {
        const Engine::Object* above = Shown(parent);
        const Engine::Object* object = above ? Shown(label, *above) : nullptr;
        return object ? Testing::TextOf(*object) : "";
    }

    static int Hints() { return static_cast<int>(Profiles().GetTokenCount("cons_hint")); }
    static int Wands() { return static_cast<int>(Profiles().GetTokenCount("cons_wand")); }
};

}  // namespace Testing
