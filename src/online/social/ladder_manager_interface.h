// The ratings and boards as last loaded. A failed load leaves what was there.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "protocol/namespaces.h"

namespace config_common {
enum LadderType : int;
}

namespace ladder {
class GetBoardOverviewResponse_Record;
class GetRecordsResponse_Entry;
}  // namespace ladder

namespace Orvane {

class ILadderManager {
public:
    using LadderType = MSConfigCommon::LadderType;
    using Entry = MSLadder::GetRecordsResponse_Entry;
    using Record = MSLadder::GetBoardOverviewResponse_Record;

    virtual ~ILadderManager() = default;

    // Takes the player's region, and forgets the current ladders.
    virtual void Init() = 0;

    // Null when there is none; valid until the next load ends. "Prev" is the previous period's.
    virtual const std::vector<Entry>* GetLadder(LadderType type) const = 0;
    virtual const std::vector<Entry>* GetPrevLadder(LadderType type) const = 0;
    virtual const Entry* GetUserRating(LadderType type) const = 0;
    virtual const Entry* GetPrevUserRating(LadderType type) const = 0;
    virtual const std::vector<Record>* GetBoard(const std::string& boardId) const = 0;
    virtual const std::vector<Record>* GetPrevBoard(const std::string& boardId) const = 0;
    virtual const Record* GetUserRecord(const std::string& boardId) const = 0;
    virtual const Record* GetPrevUserRecord(const std::string& boardId) const = 0;

    // The boards whose calculation start time is known.
    virtual std::vector<std::string> GetUserBoards() const = 0;
    virtual std::optional<std::int64_t> TryGetBoardCalculationStartTime(const std::string& boardId) const = 0;
    virtual bool IsBoardCalculated(const std::string& boardId) const = 0;

    // While a load of its kind runs, a board waits its turn and the others are dropped.
    virtual void LoadLadder(LadderType type, std::uint32_t skipRecords, std::uint32_t limit,
                            bool prevResultsOnly) = 0;
    virtual void LoadUserRating(LadderType type, bool prevResultsOnly) = 0;
    virtual void LoadBoard(const std::string& boardId, std::uint32_t limit, std::uint32_t offset,
                           bool prevResultsOnly) = 0;
    virtual void LoadUserBoardsStatuses(std::uint32_t limit, std::uint32_t offset) = 0;

    // The flag is the load's `prevResultsOnly`.
    Engine::Event<LadderType, bool> OnLadderUpdated, OnLadderUpdateFailed;
    Engine::Event<LadderType, bool> OnUserRatingUpdated, OnUserRatingUpdateFailed;
    Engine::Event<const std::string&, bool> OnBoardUpdated, OnBoardUpdateFailed;
    Engine::Event<> OnUserBoardsStatusesUpdated, OnUserBoardsStatusesUpdateFailed;
};

}  // namespace Orvane
