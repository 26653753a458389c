// Lets its object survive scene changes.
#pragma once

#include "engine/scene/object.h"

namespace Orvane {

class DontDestroyObject final : public Engine::Component {
    void OnCreate() override { GetObject().KeepAcrossScenes(); }
};

}  // namespace Orvane
