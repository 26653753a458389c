// Asks for rating tables, rooms and boards, and passes on the room scores that the server pushes.
#pragma once

#include "online/services/ladder_service_interface.h"
#include "online/transport/service_abstract.h"

namespace Orvane {

// Adds no fields of its own: the transport comes from ServiceAbstract and the OnRoomScoresUpdated
// event from ILadderService, so code that holds only the interface can both ask and subscribe.
class LadderService final : public ServiceAbstract, public ILadderService {
public:
    // The server finds a call by this text, so a changed character still compiles and shows up
    // only when the call is made.
    static constexpr const char* GetRatingDistributionMethod = "/ladder/GetRatingDistribution";
    static constexpr const char* GetRatingRecordsMethod = "/ladder/GetRatingRecords";
    // The C++ names don't follow the paths word for word. GetRecordsForDivision and
    // GetRecordsHaystack leave out "Rating", and GetFriendsRatingsRecords has an extra "s", so a
    // search for one spelling can miss the other.
    static constexpr const char* GetRatingRecordsForDivisionMethod = "/ladder/GetRatingRecordsForDivision";
    static constexpr const char* GetRatingRecordsHaystackMethod = "/ladder/GetRatingRecordsHaystack";
    static constexpr const char* GetFriendsRatingRecordsMethod = "/ladder/GetFriendsRatingRecords";
    static constexpr const char* GetBoardOverviewMethod = "/ladder/GetBoardOverview";
    static constexpr const char* GetUserLastBoardsMethod = "/ladder/GetUserLastBoards";
    static constexpr const char* GetRoomRecordsMethod = "/ladder/GetRoomRecords";

    explicit LadderService(const ServiceContext& context);

    void GetRatingDistribution(std::uint32_t ratingType, const std::string& region,
                               ResponseCallback<MSLadder::GetRatingDistributionResponse> callback) override;
    // Three unsigned numbers stand side by side, so swapped arguments compile without a word.
    void GetRatingRecords(std::uint32_t ratingType, std::uint32_t skipNPrevRecords, std::uint32_t limit,
                          const std::string& region, RecordsCallback callback, bool prevResultsOnly) override;
    void GetRecordsForDivision(std::uint32_t ratingType, std::uint32_t division, std::uint32_t limit,
                               const std::string& region, RecordsCallback callback) override;
    void GetRecordsHaystack(std::uint32_t ratingType, std::uint32_t limit, const std::string& region,
                            RecordsCallback callback, bool prevResultsOnly) override;
    void GetBoardOverview(const std::string& boardId, std::uint32_t limit, std::uint32_t offset,
                          bool skipDynamicBoards,
                          ResponseCallback<MSLadder::GetBoardOverviewResponse> callback) override;
    void GetUserLastBoards(std::uint32_t limit, std::uint32_t offset,
                           ResponseCallback<MSLadder::GetUserLastBoardsResponse> callback) override;
    void GetRoomRecords(std::int64_t room, std::int64_t startedAt,
                        ResponseCallback<MSLadder::GetRoomRecordsResponse> callback) override;
    // The region and the social type are both strings and neighbours, and here too a swap would
    // compile.
    void GetFriendsRatingsRecords(std::uint32_t ratingType, const std::string& region,
                                  const std::string& socialType, const std::vector<std::string>& socialIDs,
                                  RecordsCallback callback) override;

    using ServiceAbstract::Notify;
    // A Notify declared here hides every Notify of the base class from name lookup. The using line
    // above brings them back, so calls on a LadderService still find the other overloads.
    void Notify(const MSEvents::Event& serverEvent) override;
};

}  // namespace Orvane
