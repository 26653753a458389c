// Shows one of the two lists of My Works, or a placeholder while that list is empty.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/shared/main_screen/data_linked.h"

namespace Tindra {

class MyWorksScrollController;

class UIMyWorkController final : public Engine::Component, public IDataLinked {
public:
    enum class MyWorkType { Unknown = 0, InProgress = 1, Finished = 2 };

    struct Refs {
        MyWorksScrollController& scroll;
        Engine::Object& placeholder;
        Engine::Object& tabButtons;
    };

    explicit UIMyWorkController(const Refs& refs) : _refs(refs) {}

    void LinkWithProvider(IAppDataProvider& provider) override { _provider = &provider; }

    // Asking for the list on show does nothing.
    void ShowWorkType(MyWorkType type);
    void DeleteMatch(const std::string& matchId);

private:
    void OnCreate() override;
    void TryLoadWorkType();
    void ShowNoWorkPlaceholder() const;

    Refs _refs;
    IAppDataProvider* _provider = nullptr;
    MyWorkType _workType = MyWorkType::Unknown;
};

Engine::Object& BuildMyWorksTab(Engine::Object& parent);

}  // namespace Tindra
