// App data for a program with no wishes of its own: the product's name and the device's own identifier.
#pragma once

#include "frame/app/abstract_app_data.h"

namespace Orvane {

// A subclass still has to choose the language.
class DefaultAppData : public AbstractAppData {
public:
    DefaultAppData(std::string productName, std::string deviceUniqueIdentifier)
        : _appName(std::move(productName)), _deviceUniqueIdentifier(std::move(deviceUniqueIdentifier)) {
        std::erase(_appName, ' ');
    }

protected:
    std::string GetAppName() const override { return _appName; }
    std::string GetDeviceID() const override { return _deviceUniqueIdentifier; }

private:
    std::string _appName;
    std::string _deviceUniqueIdentifier;
};

}  // namespace Orvane
