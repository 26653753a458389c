// A cache in front of the ladder client, which also queues the boards that it refuses while one loads.
#pragma once

#include <map>
#include <set>

#include "engine/core/ordered_map.h"
#include "engine/tasks/task_scope.h"
#include "ladder/ladder.pb.h"
#include "online/services/ladder_service_interface.h"
#include "online/social/ladder_manager_interface.h"

namespace Orvane {

// Getters only read what the loads have stored, and never start a load themselves. The pointers
// they return lead straight into the maps of the two periods.
class LadderManager final : public ILadderManager {
public:
    // Keeps a reference, so the service must outlive the manager.
    explicit LadderManager(ILadderService& ladder) : _ladderService(ladder) {}

    void Init() override;

    // A ladder that was loaded without rows gives a pointer to an empty vector, not null.
    const std::vector<Entry>* GetLadder(LadderType type) const override {
        return Find(_current.ladders, type);
    }
    const std::vector<Entry>* GetPrevLadder(LadderType type) const override {
        return Find(_previous.ladders, type);
    }
    // Also null when the last load found no row of the player's.
    const Entry* GetUserRating(LadderType type) const override { return Find(_current.userRatings, type); }
    const Entry* GetPrevUserRating(LadderType type) const override {
        return Find(_previous.userRatings, type);
    }
    const std::vector<Record>* GetBoard(const std::string& boardId) const override {
        return Find(_current.boards, boardId);
    }
    const std::vector<Record>* GetPrevBoard(const std::string& boardId) const override {
        return Find(_previous.boards, boardId);
    }
    // Also null when the board came without a record of the player's own.
    const Record* GetUserRecord(const std::string& boardId) const override {
        return Find(_current.userRecords, boardId);
    }
    const Record* GetPrevUserRecord(const std::string& boardId) const override {
        return Find(_previous.userRecords, boardId);
    }

    std::vector<std::string> GetUserBoards() const override;
    std::optional<std::int64_t> TryGetBoardCalculationStartTime(const std::string& boardId) const override;
    // False for an unknown board too.
    bool IsBoardCalculated(const std::string& boardId) const override {
        return _calculatedBoards.contains(boardId);
    }

    void LoadLadder(LadderType type, std::uint32_t skipRecords, std::uint32_t limit,
                    bool prevResultsOnly) override;
    void LoadUserRating(LadderType type, bool prevResultsOnly) override;
    void LoadBoard(const std::string& boardId, std::uint32_t limit, std::uint32_t offset,
                   bool prevResultsOnly) override;
    void LoadUserBoardsStatuses(std::uint32_t limit, std::uint32_t offset) override;

private:
    struct Period {
        std::map<LadderType, std::vector<Entry>> ladders;
        std::map<LadderType, Entry> userRatings;
        // Keyed by the id alone, so a load with another offset or limit replaces the rows.
        std::map<std::string, std::vector<Record>> boards;
        std::map<std::string, Record> userRecords;
    };

    // All four fields count in the comparison, so offsets 0 and 10 of one board wait as two loads.
    struct LoadBoardQueueData {
        std::string BoardId;
        std::uint32_t Limit;
        std::uint32_t Offset;
        bool PrevResultsOnly;

        bool operator==(const LoadBoardQueueData&) const = default;
    };

    // Looks up with find, as operator[] would insert an empty value and make a missing key look
    // loaded.
    template <class Map>
    static const Map::mapped_type* Find(const Map& map, const Map::key_type& key) {
        const auto found = map.find(key);
        return found == map.end() ? nullptr : &found->second;
    }

    Period& PeriodOf(bool prevResultsOnly) { return prevResultsOnly ? _previous : _current; }
    void SendBoard(const LoadBoardQueueData& load);
    void OnBoardAnswered(const LoadBoardQueueData& load, int code,
                         const MSLadder::GetBoardOverviewResponse* board);
    void KeepStatus(const std::string& boardId, std::int64_t endTime, bool isCalculated);

    ILadderService& _ladderService;
    // Empty until Init.
    std::string _region;
    Period _current;
    Period _previous;
    // Holds each board's endtime from the server.
    Engine::OrderedMap<std::string, std::int64_t> _userBoardsStartCalculationTime;
    // Each id here also has a time in the map above, since KeepStatus writes the time first and
    // the two are cleared together.
    std::set<std::string> _calculatedBoards;
    // Holds only refused loads; the front one stays here while it is sent again.
    std::vector<LoadBoardQueueData> _boardsQueue;
    // Declared last and so destroyed first, while the data that the guarded callbacks write to
    // still exists.
    Engine::TaskScope _callbacks;
};

}  // namespace Orvane
