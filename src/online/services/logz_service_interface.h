// The client of the backend's financial log.
#pragma once

#include "frame/analytics/online_analytics_tracker.h"
#include "online/transport/response_callback.h"
#include "protocol/namespaces.h"

namespace logz {
class SaveFinLogRequest;
class SaveFinLogResponse;
}  // namespace logz

namespace Orvane {

class ILogzService : public IFlushableLog {
public:
    // Never refused: calls wait their turn, and are answered in order. The callback may be null.
    virtual void SaveFinLog(const MSLogz::SaveFinLogRequest& request,
                            ResponseCallback<MSLogz::SaveFinLogResponse> callback) = 0;
};

}  // namespace Orvane
