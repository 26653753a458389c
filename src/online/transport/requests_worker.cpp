#include "online/transport/requests_worker.h"

#include "engine/core/failure.h"
#include "engine/core/runtime.h"
#include "engine/log/logger.h"

namespace Orvane {
namespace {
const Engine::Logger cLog{"RequestsWorker"};
}

void RequestsWorker::AddRequest(std::shared_ptr<IRequest> request, bool addFirst) {
    if (_isDisposed) return;
    if (addFirst) {
        _requests.push_front(std::move(request));
    } else if (_requests.size() < _maxLength) {
        _requests.push_back(std::move(request));
    } else {
        cLog.Error("RequestsList is full!");
        request->Abort();
    }
}

void RequestsWorker::Update() {
    if (_requests.empty()) return;
    if (!_current) return PostHead();

    const auto request = _current;
    request->Update();
    if (_isDisposed) return;
    switch (request->Status()) {
        case RequestStatus::InProcess: break;
        case RequestStatus::HasResponse: ProcessRequest(request); break;
        case RequestStatus::NeedRepeat: _current.reset(); break;
        case RequestStatus::New:
        case RequestStatus::Done:
            cLog.Error("Invalid request status! {0} {1} {2}", request->Status(), request->ID(),
                       request->Method());
    }
}

void RequestsWorker::Dispose() {
    _isDisposed = true;
    _current.reset();
    _requests.clear();
}

void RequestsWorker::PostHead() {
    if (_requests.front()->TimeToStart() > Engine::Time::Real()) return;
    _current = _requests.front();
    _current->Post();
}

void RequestsWorker::ProcessRequest(const std::shared_ptr<IRequest>& request) {
    _current.reset();
    _requests.remove(request);

    // Collected first, so that what their callbacks queue is not aborted in turn.
    std::vector<std::shared_ptr<IRequest>> aborted;
    if (request->IsError()) {
        const auto isRelated = [&](const auto& other) {
            return other->ServiceGroupIndex() == request->ServiceGroupIndex();
        };
        std::ranges::copy_if(_requests, std::back_inserter(aborted), isRelated);
        _requests.remove_if(isRelated);
    }
    for (const auto& other : aborted) Engine::RunReporting("Aborting a request", [&] { other->Abort(); });
    request->Complete();
}

}  // namespace Orvane
