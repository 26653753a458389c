// The one way to the device and the outside services: `Platform::Get<Platform::IClock>().Now()`.
#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

namespace Platform {

// The adapters in use, by interface. Whoever runs the game (the program, the scripted player, a test) makes
// one before the frame loop and keeps it until after. Frame-loop thread only.
class Adapters final {
public:
    Adapters();
    ~Adapters();
    Adapters(const Adapters&) = delete;
    Adapters& operator=(const Adapters&) = delete;

    // Hides an earlier adapter of the interface but keeps it alive, so that the new one may wrap it.
    template <class Interface, class Adapter = Interface, class... Args>
    Adapter& Install(Args&&... args) {
        auto adapter = std::make_shared<Adapter>(std::forward<Args>(args)...);
        _entries.push_back({&typeid(Interface), std::shared_ptr<Interface>(adapter)});
        return *adapter;
    }

    // Lets an adapter that is installed already serve a further interface.
    template <class Interface>
    void Share(Interface& adapter) {
        _entries.push_back({&typeid(Interface), std::shared_ptr<Interface>(&adapter, [](Interface*) {})});
    }

    // Throws std::logic_error when the interface has no adapter.
    static void* Find(const std::type_info& interface);

private:
    struct Entry {
        const std::type_info* interface;
        std::shared_ptr<void> adapter;
    };

    std::vector<Entry> _entries;
};

template <class Interface>
Interface& Get() {
    return *static_cast<Interface*>(Adapters::Find(typeid(Interface)));
}

}  // namespace Platform
