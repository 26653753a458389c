// What is wrong with a picture bundle.
#pragma once

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

namespace Tindra {

class BundleError final : public std::runtime_error {
public:
    template <class... Args>
    explicit BundleError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace Tindra
