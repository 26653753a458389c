// Beside a label, opens a tapped link's id as a URL.
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "platform/opener.h"

namespace Orvane {

class TextLinkClicker final : public Engine::Component {
    void OnCreate() override {
        Keep(GetObject().FindOrAdd<Engine::TextLinks>().OnLinkClicked.Subscribe([](const std::string& id) {
            if (!id.empty()) Platform::Get<Platform::IOpener>().OpenUrl(id);
        }));
    }
};

}  // namespace Orvane
