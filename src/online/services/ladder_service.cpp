/*
 * Builds one request for each kind of rating, board or room query and sends it through the base
 * class, with the answer going to the caller's callback. Queries by rating type start from
 * RatingRequest, which fills the two fields they share, and then add their own. Nothing here
 * stores an answer. Room scores can also arrive unasked, and Notify relays those to the
 * subscribers of OnRoomScoresUpdated.
 */
#include "online/services/ladder_service.h"

#include "events/base_events.pb.h"
#include "frame/app/app_data.h"
#include "ladder/ladder.pb.h"
#include "protocol/utf8_repair.h"

namespace Orvane {
namespace {

using namespace MSLadder;

const Engine::Logger cLog{"LadderService"};

// A template because the request messages share these two setters by name only, not through a
// common base. Request cannot be deduced from the arguments, so callers must name it:
// RatingRequest<GetRecordsRequest>(2, "eu") gives a request with rating type 2 and region "eu",
// and every other field at its default.
template <class Request>
Request RatingRequest(std::uint32_t ratingType, const std::string& region) {
    Request request;
    request.set_ratingtype(ratingType);
    request.set_region(region);
    return request;
}

}  // namespace

// The base gets the same logger that Notify uses, so the messages of both appear under one name.
LadderService::LadderService(const ServiceContext& context) : ServiceAbstract(context, cLog) {}

void LadderService::GetRatingDistribution(std::uint32_t ratingType, const std::string& region,
                                          ResponseCallback<GetRatingDistributionResponse> callback) {
    Call({.request = {.MethodPath = GetRatingDistributionMethod},
          .debug = "get rating distribution",
          .running = "get rating distribution is already running"},
         RatingRequest<GetRatingDistributionRequest>(ratingType, region), std::move(callback));
}

// The skip count comes before the limit here, while GetBoardOverview takes its limit before its
// offset. All are std::uint32_t, so swapped arguments compile. Neither number is checked or
// adjusted: 20 and 10 go out as skiprecords 20 and limit 10.
void LadderService::GetRatingRecords(std::uint32_t ratingType, std::uint32_t skipNPrevRecords,
                                     std::uint32_t limit, const std::string& region, RecordsCallback callback,
                                     bool prevResultsOnly) {
    auto request = RatingRequest<GetRecordsRequest>(ratingType, region);
    request.set_skiprecords(skipNPrevRecords);
    request.set_limit(limit);
    request.set_prevresultsonly(prevResultsOnly);
    Call({.request = {.MethodPath = GetRatingRecordsMethod},
          .debug = "get rating records",
          .running = "get rating records is already running"},
         request, std::move(callback));
}

void LadderService::GetRecordsForDivision(std::uint32_t ratingType, std::uint32_t division,
                                          std::uint32_t limit, const std::string& region,
                                          RecordsCallback callback) {
    // This request gets no skip count, so the division and the limit alone say which part of the
    // ranking is wanted.
    auto request = RatingRequest<GetRecordsForDivisionRequest>(ratingType, region);
    request.set_division(division);
    request.set_limit(limit);
    Call({.request = {.MethodPath = GetRatingRecordsForDivisionMethod},
          .debug = "get records for division",
          .running = "get records for division is already running"},
         request, std::move(callback));
}

void LadderService::GetRecordsHaystack(std::uint32_t ratingType, std::uint32_t limit,
                                       const std::string& region, RecordsCallback callback,
                                       bool prevResultsOnly) {
    auto request = RatingRequest<GetRecordsHaystackRequest>(ratingType, region);
    // The id comes from the app data and not from the caller, so this query works for the current
    // player only. It is read anew at each call, so the player must be known by then.
    request.set_userid(CurrentAppData().UserID());
    request.set_limit(limit);
    request.set_prevresultsonly(prevResultsOnly);
    Call({.request = {.MethodPath = GetRatingRecordsHaystackMethod},
          .debug = "get records haystack",
          .running = "get records haystack is already running"},
         request, std::move(callback));
}

// Limit and offset are passed on unchecked, in that order, as in GetUserLastBoards.
void LadderService::GetBoardOverview(const std::string& boardId, std::uint32_t limit, std::uint32_t offset,
                                     bool skipDynamicBoards,
                                     ResponseCallback<GetBoardOverviewResponse> callback) {
    GetBoardOverviewRequest request;
    request.set_boardid(boardId);
    request.set_limit(limit);
    request.set_offset(offset);
    request.set_skipdynamicboards(skipDynamicBoards);
    Call({.request = {.MethodPath = GetBoardOverviewMethod},
          .debug = "get board overview",
          .running = "get board overview is already running"},
         request, std::move(callback));
}

void LadderService::GetUserLastBoards(std::uint32_t limit, std::uint32_t offset,
                                      ResponseCallback<GetUserLastBoardsResponse> callback) {
    // No user id is set, unlike in GetRecordsHaystack, so the fields alone do not say whose boards
    // are meant.
    GetUserLastBoardsRequest request;
    request.set_limit(limit);
    request.set_offset(offset);
    Call({.request = {.MethodPath = GetUserLastBoardsMethod},
          .debug = "get my boards",
          .running = "get my boards is already running"},
         request, std::move(callback));
}

// Both numbers are std::int64_t, so the compiler will not notice if a caller swaps them. The start
// time goes out in whatever unit the caller used, as nothing is converted here.
void LadderService::GetRoomRecords(std::int64_t room, std::int64_t startedAt,
                                   ResponseCallback<GetRoomRecordsResponse> callback) {
    GetRoomRecordsRequest request;
    request.set_room(room);
    request.set_startedat(startedAt);
    Call({.request = {.MethodPath = GetRoomRecordsMethod},
          .debug = "get room records",
          .running = "get room records is already running"},
         request, std::move(callback));
}

void LadderService::GetFriendsRatingsRecords(std::uint32_t ratingType, const std::string& region,
                                             const std::string& socialType,
                                             const std::vector<std::string>& socialIDs,
                                             RecordsCallback callback) {
    auto request = RatingRequest<GetFriendsRatingRecordsRequest>(ratingType, region);
    request.set_socialtype(socialType);
    // Protobuf strings must be valid UTF-8, so each id is repaired on its own. The request keeps
    // the order and the duplicates of the given list, and an empty list sends a request without
    // ids.
    for (const std::string& id : socialIDs) request.add_socialids(RepairUtf8(id));
    Call({.request = {.MethodPath = GetFriendsRatingRecordsMethod},
          .debug = "get playmates records {0}",
          .running = "get playmates records is already running"},
         request, std::move(callback));
}

void LadderService::Notify(const MSEvents::Event& serverEvent) {
    // Serialized protobuf data does not name its message type, so the event type has to be checked
    // before the payload is read as room scores. Events of any other type are logged and go no
    // further.
    if (serverEvent.type() != MSEvents::ETLadderRoomScores) return LogUnsupportedEvent(cLog, serverEvent);
    Relay(serverEvent.payload(), OnRoomScoresUpdated);
}

}  // namespace Orvane
