// One slot of the profiles container: a record with its kind and version.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "protocol/message.h"

namespace Orvane {

template <class T>
struct ProfileData {
    explicit ProfileData(std::uint32_t profileID) : ProfileID(profileID) {}

    // With a record of its own.
    ProfileData Clone() const {
        if (!ProfilePtr) throw std::logic_error("An empty profile slot cannot be cloned");
        ProfileData clone = *this;
        clone.ProfilePtr = std::make_shared<T>(*ProfilePtr);
        return clone;
    }

    std::size_t GetHashCode() const { return ProfilePtr ? MessageHash(*ProfilePtr) : 0; }

    std::uint32_t ProfileID;
    std::uint64_t Version = 0;
    std::shared_ptr<T> ProfilePtr;
};

}  // namespace Orvane
