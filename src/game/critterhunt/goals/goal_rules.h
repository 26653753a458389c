// What the daily task and the chest have in common: their counting, their rewards and their files.
#pragma once

#include "data/configs/config_types.h"
#include "engine/log/logger.h"
#include "frame/storage/persistent_utils.h"
#include "game/shared/inventory/inventory_item.h"

namespace config_game {
class Reward;
}

namespace Tindra::GoalRules {

constexpr int cSwitchedOffGoal = 99999;

// The day or step after `index`, among `count` that go round. With none it is 0.
int NextIndex(int index, std::size_t count);
int CountTowards(int goal, int count, int added);

// Null when the table has neither that entry nor entry 0.
template <class T>
Orvane::ConfigPtr<T> EntryOrFirst(const Orvane::ConfigMap<T, int>& table, int index) {
    for (const int key : {index, 0}) {
        if (table.contains(key)) return table.at(key);
    }
    return nullptr;
}

// Of the reward's first token. Without one it is null, and the fault is logged.
InventoryItemPtr ConsumableOf(const MSConfigGame::Reward& reward);
// Leaves a bar time to fill. False if the scene is being left by then, and would take the window with it.
Engine::Task<bool> WaitToHandOverAsync(Engine::CancellationToken token);
// Queues the window of the reward. A consumable is paid at once, and its window only shows it.
void HandOver(const InventoryItemPtr& reward);

// A missing file gives a new record, and so does a bad one, which is logged.
template <class Record>
Engine::Task<Record> LoadRecordAsync(Engine::Logger log, Engine::CancellationToken token) {
    try {
        const auto text = co_await Orvane::PersistentUtils::LoadAsync(Record::cFileName, token);
        if (text && !text->empty()) co_return Record::FromJson(*text);
    } catch (const Engine::OperationCancelled&) {
        throw;
    } catch (const std::exception& failure) {
        log.Error("{0}", failure.what());
    }
    co_return Record();
}

// After a failure the record is still right, and the next change writes it again.
void Save(const auto& record) {
    Orvane::PersistentUtils::Save(record.cFileName, record.ToJson());
}

}  // namespace Tindra::GoalRules
