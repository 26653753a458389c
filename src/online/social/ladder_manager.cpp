/*
 * Sends requests to the ladder service and keeps the ladders, ratings and boards it answers with
 * under the period that the load asked for. Init has to come before loads of ladders and ratings,
 * which send the region it reads. The running code means a refusal and raises no event; otherwise
 * a null response raises the failure event and leaves the stored data alone, while a real one is
 * stored before the success event, so listeners read the new data. Only a board acts on a refusal:
 * it is queued, and sent again after another board's answer.
 */
#include "online/social/ladder_manager.h"

#include "frame/app/app_data.h"

namespace Orvane {
namespace {

using namespace MSLadder;
using ResponseCode::RUNNING;

constexpr std::uint32_t cRowsAroundPlayer = 10;

}  // namespace

void LadderManager::Init() {
    _region = ToString(CurrentAppData().Region());
    // Only these go: the current ratings and boards, and the whole previous period, stay.
    _current.ladders.clear();
}

std::vector<std::string> LadderManager::GetUserBoards() const {
    std::vector<std::string> boardIds;
    for (const auto& [boardId, time] : _userBoardsStartCalculationTime) boardIds.push_back(boardId);
    return boardIds;
}

std::optional<std::int64_t> LadderManager::TryGetBoardCalculationStartTime(const std::string& boardId) const {
    const std::int64_t* time = Find(_userBoardsStartCalculationTime, boardId);
    return time ? std::optional(*time) : std::nullopt;
}

void LadderManager::LoadLadder(LadderType type, std::uint32_t skipRecords, std::uint32_t limit,
                               bool prevResultsOnly) {
    const auto onAnswer = [=, this](int code, const GetRecordsResponse* response) {
        if (code == RUNNING) return;
        if (!response) return OnLadderUpdateFailed.Raise(type, prevResultsOnly);
        const auto& rows = response->ratingrecorditems();
        // Replaces the rows and does not append: after loads with skipRecords 0 and then 50, only
        // the rows from the second are left.
        PeriodOf(prevResultsOnly).ladders[type].assign(rows.begin(), rows.end());
        OnLadderUpdated.Raise(type, prevResultsOnly);
    };
    _ladderService.GetRatingRecords(static_cast<std::uint32_t>(type), skipRecords, limit, _region,
                                    _callbacks.Guard(onAnswer), prevResultsOnly);
}

void LadderManager::LoadUserRating(LadderType type, bool prevResultsOnly) {
    const auto onAnswer = [=, this](int code, const GetRecordsResponse* response) {
        if (code == RUNNING) return;
        if (!response) return OnUserRatingUpdateFailed.Raise(type, prevResultsOnly);
        const auto& rows = response->ratingrecorditems();
        const auto own = std::ranges::find(rows, CurrentAppData().UserID(), &Entry::userid);
        auto& ratings = PeriodOf(prevResultsOnly).userRatings;
        // Erased first because emplace would keep an old entry. A player who is not among the rows
        // ends up with no rating, and that still counts as an update.
        ratings.erase(type);
        if (own != rows.end()) ratings.emplace(type, *own);
        OnUserRatingUpdated.Raise(type, prevResultsOnly);
    };
    _ladderService.GetRecordsHaystack(static_cast<std::uint32_t>(type), cRowsAroundPlayer, _region,
                                      _callbacks.Guard(onAnswer), prevResultsOnly);
}

void LadderManager::LoadBoard(const std::string& boardId, std::uint32_t limit, std::uint32_t offset,
                              bool prevResultsOnly) {
    SendBoard({boardId, limit, offset, prevResultsOnly});
}

void LadderManager::LoadUserBoardsStatuses(std::uint32_t limit, std::uint32_t offset) {
    const auto onAnswer = [this](int code, const GetUserLastBoardsResponse* response) {
        if (code == RUNNING) return;
        if (!response) return OnUserBoardsStatusesUpdateFailed.Raise();
        // Cleared only once an answer is there, so a failure keeps the old statuses. Boards
        // missing from this answer are forgotten, even those that LoadBoard had added.
        _userBoardsStartCalculationTime.clear();
        _calculatedBoards.clear();
        for (const auto& board : response->boards())
            KeepStatus(board.boardid(), board.endtime(), board.iscalculated());
        OnUserBoardsStatusesUpdated.Raise();
    };
    _ladderService.GetUserLastBoards(limit, offset, _callbacks.Guard(onAnswer));
}

void LadderManager::SendBoard(const LoadBoardQueueData& load) {
    // The bound callback holds its own copy of the load, since the argument may be an element of
    // the queue, which can change before the answer comes.
    _ladderService.GetBoardOverview(
        load.BoardId, load.Limit, load.Offset, /*skipDynamicBoards=*/true,
        _callbacks.Guard(std::bind_front(&LadderManager::OnBoardAnswered, this, load)));
}

void LadderManager::OnBoardAnswered(const LoadBoardQueueData& load, int code,
                                    const GetBoardOverviewResponse* board) {
    if (code == RUNNING) {
        // A queued load that is refused again is still in the queue, so it keeps its place and is
        // not added twice.
        if (std::ranges::count(_boardsQueue, load) == 0) _boardsQueue.push_back(load);
        return;
    }
    if (board) {
        Period& period = PeriodOf(load.PrevResultsOnly);
        period.boards[load.BoardId].assign(board->records().begin(), board->records().end());
        period.userRecords.erase(load.BoardId);
        if (board->has_me()) period.userRecords.emplace(load.BoardId, board->me());
        KeepStatus(load.BoardId, board->endtime(), board->iscalculated());
    }
    (board ? OnBoardUpdated : OnBoardUpdateFailed).Raise(load.BoardId, load.PrevResultsOnly);

    // A load leaves the queue only when it is answered, and a failure counts too, so it cannot
    // block the rest. If A runs while B and C are refused, the queue is B, C; A's answer sends B,
    // and B's answer removes B and sends C.
    std::erase(_boardsQueue, load);
    if (!_boardsQueue.empty()) SendBoard(_boardsQueue.front());
}

void LadderManager::KeepStatus(const std::string& boardId, std::int64_t endTime, bool isCalculated) {
    _userBoardsStartCalculationTime[boardId] = endTime;
    // A false flag removes nothing: a board once marked stays so until the statuses are next
    // loaded.
    if (isCalculated) _calculatedBoards.insert(boardId);
}

}  // namespace Orvane
