// The client of the backend's ratings: tables, competition rooms and boards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "online/transport/response_callback.h"
#include "protocol/namespaces.h"

namespace ladder {
// Forward declarations are enough for the callback and event types, and spare the includers the
// generated protobuf headers. Code that reads a response must include the protobuf header itself.
class GetBoardOverviewResponse;
class GetRatingDistributionResponse;
// Shared by four requests: the plain table, the division, the haystack and the friends all answer
// with it through RecordsCallback.
class GetRecordsResponse;
class GetRoomRecordsResponse;
class GetUserLastBoardsResponse;
class RoomScoresInfo;
}  // namespace ladder

namespace Orvane {

// Requests answer through the callback given with the call, while pushed scores come through the
// event and belong to no request.
class ILadderService {
public:
    using RecordsCallback = ResponseCallback<MSLadder::GetRecordsResponse>;

    // Lets an implementation be destroyed through a pointer to this interface.
    virtual ~ILadderService() = default;

    // A rating type is a LadderType, and a region is two letters.
    virtual void GetRatingDistribution(
        std::uint32_t ratingType, const std::string& region,
        ResponseCallback<MSLadder::GetRatingDistributionResponse> callback) = 0;
    virtual void GetRatingRecords(std::uint32_t ratingType, std::uint32_t skipNPrevRecords,
                                  std::uint32_t limit, const std::string& region, RecordsCallback callback,
                                  bool prevResultsOnly) = 0;
    virtual void GetRecordsForDivision(std::uint32_t ratingType, std::uint32_t division, std::uint32_t limit,
                                       const std::string& region, RecordsCallback callback) = 0;
    // The rows around the player's own.
    virtual void GetRecordsHaystack(std::uint32_t ratingType, std::uint32_t limit, const std::string& region,
                                    RecordsCallback callback, bool prevResultsOnly) = 0;
    // The limit comes before the offset, here and in GetUserLastBoards. Both are plain numbers, so
    // (20, 40) and (40, 20) both compile but ask for different rows.
    virtual void GetBoardOverview(const std::string& boardId, std::uint32_t limit, std::uint32_t offset,
                                  bool skipDynamicBoards,
                                  ResponseCallback<MSLadder::GetBoardOverviewResponse> callback) = 0;
    virtual void GetUserLastBoards(std::uint32_t limit, std::uint32_t offset,
                                   ResponseCallback<MSLadder::GetUserLastBoardsResponse> callback) = 0;
    virtual void GetRoomRecords(std::int64_t room, std::int64_t startedAt,
                                ResponseCallback<MSLadder::GetRoomRecordsResponse> callback) = 0;
    // One social type covers the whole list of ids, so friends from two networks take two calls.
    virtual void GetFriendsRatingsRecords(std::uint32_t ratingType, const std::string& region,
                                          const std::string& socialType,
                                          const std::vector<std::string>& socialIDs,
                                          RecordsCallback callback) = 0;

    // Handlers get a reference, so one that needs the scores after it returns must copy them.
    Engine::Event<const MSLadder::RoomScoresInfo&> OnRoomScoresUpdated;
};

}  // namespace Orvane
