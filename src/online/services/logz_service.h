// Sends batches of financial log records one after another, over HTTP.
#pragma once

#include <deque>

#include "online/services/logz_service_interface.h"
#include "online/transport/service_abstract.h"

namespace Orvane {

class LogzService final : public ServiceAbstract, public ILogzService {
public:
    static constexpr const char* SaveFinLogMethod = "/logz/SaveFinLog";

    explicit LogzService(const ServiceContext& context);

    void SaveFinLog(const MSLogz::SaveFinLogRequest& request,
                    ResponseCallback<MSLogz::SaveFinLogResponse> callback) override;
    // Gives the queue of all calls a step now, ahead of the next frame.
    void Flush() override;
    void Dispose() override;

private:
    struct QueuedCall {
        std::shared_ptr<const MSLogz::SaveFinLogRequest> request;
        ResponseCallback<MSLogz::SaveFinLogResponse> callback;
    };

    void SendNext();

    RequestsWorker& _requests;
    std::deque<QueuedCall> _logQueue;
    bool _isSending = false;
};

}  // namespace Orvane
