// A part of the main screen that can note its state, and return to it after a scene change.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "frame/scenes/payload.h"

namespace Tindra {

// Values by key; absent when an element has nothing to note.
using SavedState = std::optional<Orvane::Payloads>;

class IMetaElementState {
public:
    virtual ~IMetaElementState() = default;

    // The picture that is being opened, with its column and its row; or empty, -1 and -1.
    virtual SavedState Save(const std::string& openedMatchId, int x, int y) = 0;
    virtual void Load(const SavedState& data) = 0;
    virtual void SetDefault() = 0;

    // What it saved last.
    SavedState Parameters;
};

class MetaElementState : public Engine::Component, public IMetaElementState {
public:
    // The key of its entry in the saved state. Without one it is the object's name.
    explicit MetaElementState(std::string tabName = {}) : _tabName(std::move(tabName)) {}

    const std::string& TabName() const;
    // Its state, loaded or default, has been applied.
    bool IsReady() const { return _isReady; }

protected:
    void SetReady(bool isReady = true) { _isReady = isReady; }

private:
    std::string _tabName;
    bool _isReady = false;
};

}  // namespace Tindra
