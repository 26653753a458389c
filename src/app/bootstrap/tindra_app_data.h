// The app data of this game: its name, its choice of language and a random device id.
#pragma once

#include "frame/app/abstract_app_data.h"

namespace Orvane {

class TindraAppData final : public AbstractAppData {
    void InitAppLanguage() override;
    std::string GetAppName() const override { return "tindra"; }
    std::string GetDeviceID() const override;
};

}  // namespace Orvane
