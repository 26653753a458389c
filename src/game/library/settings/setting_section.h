// A group of settings, which shows only while one of its entries does.
#pragma once

#include "engine/scene/component.h"

namespace Tindra {

class ISettingButton {
public:
    virtual ~ISettingButton() = default;

    // Answers whether the entry is visible.
    virtual bool UpdateVisuals() = 0;
};

// Its entries are those children of `entries` that carry an `ISettingButton`.
class SettingSection final : public Engine::Component {
public:
    explicit SettingSection(Engine::Object& entries) : _entries(entries) {}

    void UpdateButtons();

private:
    Engine::Object& _entries;
};

}  // namespace Tindra
