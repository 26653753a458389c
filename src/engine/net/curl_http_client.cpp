/*
 * Runs curl transfers on one worker thread, so that callers do not wait for the network. Start
 * checks a request, creates the worker at first need and queues the request under the mutex. The
 * worker takes the queue over, hands each request to curl's multi handle as a CurlTransfer, and
 * answers through its HttpReply when curl reports the end. Once the thread runs, other threads
 * touch curl's handles only through curl_multi_wakeup.
 */
#include "engine/net/curl_http_client.h"

#include <list>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "engine/net/curl_transfer.h"

namespace Engine {
namespace {

constexpr long cMaxConnectionsPerServer = 4;
// While anything runs, the worker looks this often for calls that nobody waits for any more.
constexpr int cBusyPollMs = 100;
// Can be long, since Add and a stop request both end the poll early.
constexpr int cIdlePollMs = 60'000;

}  // namespace

class CurlHttpClient::Worker final {
public:
    explicit Worker(std::filesystem::path trustedCertificates)
        : _trustedCertificates(std::move(trustedCertificates)) {
        curl_multi_setopt(_multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS, cMaxConnectionsPerServer);
        // Sharing cookies without lock callbacks works only while a single thread uses the handles
        // attached to the share.
        curl_share_setopt(_share.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
        _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    void Add(HttpRequest request, HttpReply reply) {
        const std::scoped_lock lock(_mutex);
        _waiting.push_back({std::move(request), std::move(reply)});
        // May be called from any thread. It also ends a poll that starts only afterwards, so a
        // request queued just before the worker goes to sleep does not wait for the time-out.
        curl_multi_wakeup(_multi.get());
    }

private:
    struct Waiting {
        HttpRequest request;
        HttpReply reply;
    };

    struct Running {
        std::unique_ptr<CurlTransfer> transfer;
        HttpReply reply;
    };

    void Run(const std::stop_token& stop) {
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(_multi.get()); });
        while (!stop.stop_requested()) {
            StartWaiting();
            RemoveIf([](const Running& call) { return call.reply.IsAbandoned(); });
            int count = 0;
            curl_multi_perform(_multi.get(), &count);
            DeliverFinished();
            curl_multi_poll(_multi.get(), nullptr, 0, _running.empty() ? cIdlePollMs : cBusyPollMs, nullptr);
        }
        // Requests still queued at the stop join the running ones first, so that they too are
        // answered as aborted.
        StartWaiting();
        RemoveIf([](const Running& call) {
            call.reply.Deliver(HttpResponse::Failure("the client was shut down", HttpOutcome::Aborted));
            return true;
        });
    }

    void StartWaiting() {
        std::vector<Waiting> waiting;
        {
            // Held only for the swap, so Add does not wait while transfers are set up.
            const std::scoped_lock lock(_mutex);
            waiting.swap(_waiting);
        }
        for (auto& [request, reply] : waiting) {
            auto transfer =
                std::make_unique<CurlTransfer>(std::move(request), _share.get(), _trustedCertificates);
            if (const auto result = curl_multi_add_handle(_multi.get(), transfer->Handle());
                result != CURLM_OK) {
                reply.Deliver(HttpResponse::Failure(curl_multi_strerror(result)));
            } else {
                _running.push_back({std::move(transfer), std::move(reply)});
            }
        }
    }

    void DeliverFinished() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &left)) {
            // The message dies with its handle's removal, hence the copy.
            RemoveIf([done = *message](const Running& call) {
                if (call.transfer->Handle() != done.easy_handle) return false;
                call.reply.Deliver(call.transfer->Finish(done.data.result));
                return true;
            });
        }
    }

    // Takes the handle out of the multi handle before the erased element frees it, the order curl
    // demands. The test runs before both, so it may still use the transfer, as DeliverFinished
    // does.
    void RemoveIf(const std::function<bool(const Running&)>& isOver) {
        _running.remove_if([&](const Running& call) {
            if (!isOver(call)) return false;
            curl_multi_remove_handle(_multi.get(), call.transfer->Handle());
            return true;
        });
    }

    std::filesystem::path _trustedCertificates;
    std::unique_ptr<CURLSH, CURLSHcode (*)(CURLSH*)> _share{curl_share_init(), curl_share_cleanup};
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> _multi{curl_multi_init(), curl_multi_cleanup};
    std::mutex _mutex;
    std::vector<Waiting> _waiting;  // guarded by the mutex
    std::list<Running> _running;    // the worker's own
    std::jthread _thread;           // last, so that it ends before the rest goes
};

CurlHttpClient::CurlHttpClient(std::filesystem::path trustedCertificates)
    : _trustedCertificates(std::move(trustedCertificates)) {}

CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::Start(HttpRequest request, HttpReply reply) {
    if (!AreSafeToSend(request.headers)) return reply.Deliver(HttpResponse::Failure("a header is malformed"));
    // Runs once and keeps its result, so after a failure each later request fails with the same
    // error. It comes before the worker, whose construction already makes curl handles.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialised != CURLE_OK) return reply.Deliver(HttpResponse::Failure(curl_easy_strerror(initialised)));

    if (!_worker) _worker = std::make_unique<Worker>(_trustedCertificates);
    _worker->Add(std::move(request), std::move(reply));
}

}  // namespace Engine
