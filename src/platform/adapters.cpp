#include "platform/adapters.h"

#include <stdexcept>
#include <string>

namespace Platform {
namespace {

Adapters* current = nullptr;

}  // namespace

Adapters::Adapters() {
    if (current) throw std::logic_error("There is a set of platform adapters already");
    current = this;
}

Adapters::~Adapters() {
    // Newest first, and off the list before it dies: an adapter may use the earlier ones to its end.
    while (!_entries.empty()) {
        const auto last = std::move(_entries.back());
        _entries.pop_back();
    }
    current = nullptr;
}

void* Adapters::Find(const std::type_info& interface) {
    if (current) {
        for (auto entry = current->_entries.rbegin(); entry != current->_entries.rend(); ++entry) {
            if (*entry->interface == interface) return entry->adapter.get();
        }
    }
    throw std::logic_error(std::string("No platform adapter is installed for ") + interface.name());
}

}  // namespace Platform
