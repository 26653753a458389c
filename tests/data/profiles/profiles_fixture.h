// A new player over empty tables.
#pragma once

#include <gmock/gmock.h>

#include "data/profiles/pdata_loader_repository.h"
#include "data/profiles/rules/profiles_container.h"
#include "pdata/pdata_wallet.pb.h"
#include "protocol/message_json.h"
#include "support/data/game_data.h"
#include "support/data/player_data.h"
#include "support/frame_fixture.h"

namespace Testing {

// Gives each test a profiles manager that is already loaded and bound, so rules can be tried at
// once.
class ProfilesFixture : public FrameFixture {
protected:
    // The tables come first, then the binding, and the load last, so that both are in place while
    // it runs.
    ProfilesFixture() {
        LoadEmptyTables();
        Orvane::DI::Bind<Orvane::IProfilesManager>(profiles);
        Await(profiles.LoadAsync({}));
    }

    template <class T>
    static T Parse(std::string_view json) {
        // JSON that does not fit the message throws here instead of yielding an empty one.
        return Orvane::MessageFromJson<T>(json).value();
    }
    template <class T>
    static std::shared_ptr<T> Share(std::string_view json) {
        return std::make_shared<T>(Parse<T>(json));
    }

    // Declared before the manager, which receives it on construction.
    std::shared_ptr<Orvane::ProfilesContainer> container = std::make_shared<Orvane::ProfilesContainer>();
    Orvane::ProfilesManager profiles{std::make_shared<Orvane::PdataLoaderRepository>(), container};
};

}  // namespace Testing
