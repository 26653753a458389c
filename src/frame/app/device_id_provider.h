// The device's advertising id, and an id made up from the region and the clock.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

#include "frame/app/region.h"

namespace Orvane::DeviceIDProvider {

// Carries the failure that caused it.
class AndroidAdvertisingIdException final : public std::runtime_error, public std::nested_exception {
public:
    AndroidAdvertisingIdException() : std::runtime_error("cannot get advertising Id.") {}
};

// Empty on every other platform.
std::string GetAndroidAdvertisingId();

std::string GenerateID(eRegionEnum region);

}  // namespace Orvane::DeviceIDProvider
