// Turns an element's type into a live element, from the template registered under its class's name.
#pragma once

#include <typeindex>

#include "engine/scope/resolver.h"
#include "engine/tasks/task.h"
#include "ui/elements/ui_element.h"

namespace Orvane {

class IUIFactory {
public:
    using Creation = Engine::Task<Engine::Handle<UIElement>>;

    virtual ~IUIFactory() = default;

    // Each gives a new element of exactly that type, with the scope's services injected.
    virtual Creation CreateScreenAsync(std::type_index type, Engine::Handle<Engine::Object> parent,
                                       Engine::CancellationToken token) = 0;
    virtual Creation CreatePopupAsync(std::type_index type, Engine::Handle<Engine::Object> parent,
                                      Engine::CancellationToken token) = 0;
    virtual Creation CreateWidgetAsync(std::type_index type, Engine::Handle<Engine::Object> container,
                                       Engine::CancellationToken token) = 0;

    // Drops the template; the widgets made from it are not touched.
    virtual void ReleaseWidget(std::type_index type) = 0;
};

class UIFactory final : public IUIFactory {
public:
    explicit UIFactory(Engine::Resolver& resolver) : _resolver(resolver) {}

    Creation CreateScreenAsync(std::type_index type, Engine::Handle<Engine::Object> parent,
                               Engine::CancellationToken token) override;
    Creation CreatePopupAsync(std::type_index type, Engine::Handle<Engine::Object> parent,
                              Engine::CancellationToken token) override;
    Creation CreateWidgetAsync(std::type_index type, Engine::Handle<Engine::Object> container,
                               Engine::CancellationToken token) override;
    void ReleaseWidget(std::type_index type) override;

    Engine::TaskScope& Tasks() { return _tasks; }

private:
    Creation Instantiate(std::type_index type, Engine::Handle<Engine::Object> parent,
                         Engine::CancellationToken token);
    static Creation Centered(Creation creation);

    Engine::Resolver& _resolver;
    Engine::TaskScope _tasks;
};

}  // namespace Orvane
