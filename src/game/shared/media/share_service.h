// Hands a finished picture to the system's share sheet.
#pragma once

#include <string>

#include "engine/render/bitmap.h"
#include "engine/tasks/task.h"

namespace Tindra {

class IShareService {
public:
    virtual ~IShareService() = default;

    // Ends when the sheet reports, whatever it reports.
    virtual Engine::Task<> ShareAsync(Engine::Bitmap image, std::string matchId) = 0;
};

class ShareService final : public IShareService {
public:
    Engine::Task<> ShareAsync(Engine::Bitmap image, std::string matchId) override;

    Engine::TaskScope& Tasks() { return _tasks; }

private:
    Engine::TaskScope _tasks;
};

}  // namespace Tindra
