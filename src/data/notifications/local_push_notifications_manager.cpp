/*
 * Keeps a list of pending notifications in step with the device and with a file between runs. In
 * queue mode new entries wait in the list; losing the focus hands them to the platform and then
 * saves those that qualify, and gaining it reads the file back and, depending on the mode, clears
 * the platform and queues them again. While the game runs, OnUpdate drops queued entries whose
 * time has passed, and a delivery in the foreground removes its entry. The OperatingMode flags
 * decide which of these steps happen, and Initialize must come before nearly everything else.
 */
#include "data/notifications/local_push_notifications_manager.h"

#include <fmt/chrono.h>

#include "config_game/config_local_notifications.pb.h"
#include "data/localization/localization_manager.h"
#include "engine/scene/object.h"
#include "frame/locator/di.h"
#include "frame/storage/app_storage.h"
#include "frame/utils/parse_int.h"
#include "frame/utils/split.h"
#include "platform/clock.h"
#include "platform/folders.h"

namespace Orvane {
namespace {

using namespace std::chrono;
using enum OperatingMode;
using MSConfigGame::LocalPushNotification;

// A time of day that is closer than this is tomorrow's.
constexpr minutes cShortestLead{1};

LocalDateTime Now() {
    return floor<milliseconds>(Platform::Get<Platform::IClock>().LocalNow());
}

// The mask clears the high bits, so the id lies between 0 and INT_MAX. It is made once and stored
// in the notification, so nothing needs to work it out again.
int IdFromTime() {
    const auto now = floor<microseconds>(Platform::Get<Platform::IClock>().LocalNow());
    // The clock's reading is local already, so gmtime merely splits it into fields; a local
    // conversion would add the zone offset a second time. 5 March 2024, 19:00:07 and 42
    // microseconds gives "240305190007000042".
    const std::string stamp =
        fmt::format("{0:%y%m%d%H%M%S}{1:06}", fmt::gmtime(floor<seconds>(now).time_since_epoch().count()),
                    (now - floor<seconds>(now)).count());
    return static_cast<int>(std::hash<std::string>()(stamp) & INT_MAX);
}

// Each call moves on to the next.
int NextTextIndex(const std::string& eventName, int textCount) {
    const std::string key = PlayerPrefsKeys::KeyLocalPushNotification + eventName;
    const int last = AppStorage::Get(key, -1);
    // With three texts the stored index runs from -1 (nothing stored) to 0, 1, 2 and back to 0. An
    // index left over from a longer list also starts again at 0. There must be at least one text,
    // which the caller checks.
    const int index = last >= 0 && last < textCount - 1 ? last + 1 : 0;
    AppStorage::Add(key, index);
    return index;
}

// "19:00:00"
std::optional<seconds> ParseTimeOfDay(const std::string& text) {
    const auto parts = Split(text, ':');
    if (parts.size() != 3) return std::nullopt;
    // A part that is no number becomes -1, so the range check below rejects it together with
    // values such as 24 hours or 60 minutes.
    const hours hour(ParseInt(parts[0]).value_or(-1));
    const minutes minute(ParseInt(parts[1]).value_or(-1));
    const seconds second(ParseInt(parts[2]).value_or(-1));
    if (hour < 0h || hour >= 24h || minute < 0min || minute >= 1h || second < 0s || second >= 1min)
        return std::nullopt;
    return hour + minute + second;
}

LocalDateTime DeliveryTimeOf(const LocalPushNotification& entry) {
    const LocalDateTime now = Now();
    const auto timeOfDay = ParseTimeOfDay(entry.exacttime());
    // Without a usable time of day the period counts from now, so the same field serves as the
    // first delay and as the repeat interval.
    if (!timeOfDay) return now + seconds(entry.periodinseconds());
    const LocalDateTime today = floor<days>(now) + *timeOfDay;
    // For "19:00:00", a call at 18:59:30 gives tomorrow at 19:00, as only 30 seconds are left. At
    // 18:59:00 a full minute is left and it stays today.
    return today < now + cShortestLead ? today + days(1) : today;
}

}  // namespace

void LocalPushNotificationsManager::OnCreate() {
    DI::Bind<ILocalPushNotificationsManager>(*this);
    GetObject().KeepAcrossScenes();
}

void LocalPushNotificationsManager::OnDestroy() {
    DI::Unbind<ILocalPushNotificationsManager>(*this);
    // Initialized() is false from here on, so focus changes are ignored and the methods that
    // require initialization throw.
    _platform.reset();
}

void LocalPushNotificationsManager::Initialize() {
    if (Initialized()) return;
    _platform.emplace(Platform::NotificationSetup{.showsBadge = true,
                                                  .playsSound = true,
                                                  .vibrates = true,
                                                  .channelId = cChannel,
                                                  .channelName = cChannel,
                                                  .channelDescription = cChannel});
    Keep(_platform->NotificationReceived.Subscribe(
        std::bind_front(&LocalPushNotificationsManager::OnNotificationReceived, this)));
    _serializer =
        std::make_unique<DefaultSerializer>(Platform::Get<Platform::Folders>().data / DefaultFilename);
    // Comes last because it uses both the platform and the serializer. It picks up what an earlier
    // run saved, just as a return to the foreground does.
    OnForegrounding();
}

GameNotification LocalPushNotificationsManager::CreateNotification() const {
    RequireInitialized();
    return {};
}

PendingNotification& LocalPushNotificationsManager::ScheduleNotification(GameNotification notification,
                                                                         LocalDateTime deliveryTime,
                                                                         bool isRepeated,
                                                                         seconds repeatInterval) {
    RequireInitialized();
    // Outside queue mode the platform gets it at once and fills in the id. A queued one has not
    // met the platform yet, so it needs an id of its own here, or it could not be found or
    // cancelled while it waits.
    if (!Has(Queue)) {
        _platform->ScheduleNotification(notification, deliveryTime, isRepeated, repeatInterval);
    } else if (!notification.Id) {
        notification.Id = IdFromTime();
    }
    // Scheduled records whether the platform has it already, which keeps HandQueueToPlatform from
    // handing it over twice.
    _pending.push_back(
        {std::move(notification), deliveryTime, isRepeated, repeatInterval, /*Scheduled=*/!Has(Queue)});
    return _pending.back();
}

void LocalPushNotificationsManager::CancelNotification(int notificationId) {
    RequireInitialized();
    _platform->CancelNotification(notificationId);
    // The platform is told even when no entry here has the id. At most one entry goes, the first
    // that matches.
    if (const auto found = FindPending(notificationId); found != _pending.end()) _pending.erase(found);
}

void LocalPushNotificationsManager::CancelAllNotifications() {
    RequireInitialized();
    _platform->CancelAllScheduledNotifications();
    _pending.clear();
}

void LocalPushNotificationsManager::DismissNotification(int notificationId) {
    RequireInitialized();
    _platform->DismissNotification(notificationId);
}

void LocalPushNotificationsManager::DismissAllNotifications() {
    RequireInitialized();
    _platform->DismissAllDisplayedNotifications();
}

std::optional<GameNotification> LocalPushNotificationsManager::GetLastNotification() const {
    RequireInitialized();
    return _platform->GetLastNotification();
}

void LocalPushNotificationsManager::ScheduleSpecificNotification(const std::string& eventName,
                                                                 const Table& table) {
    const auto found = table.find(eventName);
    if (found == table.end() || !found->second->isenabled() || found->second->texts().empty()) return;
    const LocalPushNotification& entry = *found->second;
    // The text moves on before the duplicate check below, so an event that is then skipped has
    // used up its turn as well.
    const auto& text = entry.texts(NextTextIndex(eventName, entry.texts_size()));

    const auto id = static_cast<int>(entry.id());
    // Whatever the field is called, it settles what happens to duplicates. 2 cancels the earlier
    // one on the platform and in the list, 1 keeps it and adds nothing, and other values add
    // another entry with the same id.
    const auto behaviour = static_cast<DuplicateBehaviour>(entry.badgebehaviour());
    if (behaviour == DuplicateBehaviour::Replace) CancelNotification(id);
    if (behaviour == DuplicateBehaviour::Skip && FindPending(id) != _pending.end()) return;

    // The nonzero badge has a side effect: while this entry is pending, HandQueueToPlatform does
    // not number the badges of the others.
    ScheduleNotification({.Id = id,
                          .Title = LocalizationManager::GetText(text.title()),
                          .Body = LocalizationManager::GetText(text.body()),
                          .BadgeNumber = 1},
                         DeliveryTimeOf(entry), entry.isrepeated(), seconds(entry.periodinseconds()));
}

void LocalPushNotificationsManager::AskForNotificationPermission(std::function<void(bool)> onResult) {
    Start(AskAsync(std::move(onResult), {}));
}

Engine::Task<> LocalPushNotificationsManager::AskForNotificationPermissionV2Async(
    Engine::CancellationToken token) {
    return AskAsync(nullptr, token);
}

// Serves both public ways of asking. The V2 one passes no callback, so its caller learns the
// answer from CheckIfPermissionGranted.
Engine::Task<> LocalPushNotificationsManager::AskAsync(std::function<void(bool)> onResult,
                                                       Engine::CancellationToken token) {
    if (!Initialized()) co_return;
    const bool isGranted = co_await _platform->RequestNotificationPermission(token);
    if (onResult) onResult(isGranted);
}

void LocalPushNotificationsManager::OnUpdate() {
    if (_pending.empty() || !Has(Queue)) return;
    // The time is taken once, so that the copy and the erasure below pick the same entries.
    const auto hasExpired = [now = Now()](const PendingNotification& each) {
        return !each.IsRepeated && each.DeliveryTime < now;
    };
    // The expired ones are copied out and erased before the event is raised. A handler may
    // schedule or cancel, which changes _pending and would invalidate a loop over it. They are
    // reported last entry first.
    std::vector<PendingNotification> expired;
    std::copy_if(_pending.rbegin(), _pending.rend(), std::back_inserter(expired), hasExpired);
    std::erase_if(_pending, hasExpired);
    for (const PendingNotification& each : expired) LocalNotificationExpired.Raise(each);
}

void LocalPushNotificationsManager::OnFocusChanged(bool hasFocus) {
    if (!Initialized()) return;
    _inForeground = hasFocus;
    if (hasFocus) return OnForegrounding();
    // The hand-over has to precede Save, which keeps only entries marked Scheduled; in the other
    // order, what was still queued would not reach the file.
    if (Has(Queue)) HandQueueToPlatform();
    Save();
}

void LocalPushNotificationsManager::OnForegrounding() {
    // The list is rebuilt from the file, so whatever was in it before is dropped.
    _pending.clear();
    _platform->OnForeground();
    auto saved = _serializer->Deserialize();
    // One-time notifications that have come due are past and are left out. Repeated ones stay
    // whatever their delivery time.
    std::erase_if(saved, [now = Now()](const PendingNotification& each) {
        return !each.IsRepeated && each.DeliveryTime <= now;
    });
    if (!Has(ClearOnForegrounding)) {
        _pending = std::move(saved);
        return;
    }
    _platform->CancelAllScheduledNotifications();
    if (!Has(RescheduleAfterClearing)) return;
    // In queue mode this merely puts them back in the list with their old ids, to wait for the
    // next loss of focus; otherwise they go straight to the platform. The mark is what lets Save
    // write them again.
    for (PendingNotification& each : saved)
        ScheduleNotification(std::move(each.Notification), each.DeliveryTime, each.IsRepeated,
                             each.RepeatInterval)
            .Reschedule = true;
}

void LocalPushNotificationsManager::HandQueueToPlatform() {
    // With the two-second minimum, a one-time entry due in 1.5 seconds or already overdue is
    // dropped, and one due in exactly 2 seconds is handed over. Entries that the platform already
    // has are left alone.
    std::erase_if(_pending, [now = Now()](const PendingNotification& each) {
        return !each.Scheduled && !each.IsRepeated && each.DeliveryTime - now < MinimumNotificationTime;
    });

    // A single badge set by the caller turns automatic numbering off for the whole list, so that
    // the two kinds do not mix.
    const bool numbersBadges = AutoBadging() && std::ranges::all_of(_pending, [](const auto& each) {
                                   return each.Notification.BadgeNumber == 0;
                               });
    if (numbersBadges) {
        std::ranges::stable_sort(_pending, {}, &PendingNotification::DeliveryTime);
        int badge = 0;
        // Numbers follow the delivery times: entries queued for 10:00, 9:00 and 11:00 get 2, 1 and
        // 3, so the badge grows as they arrive. Those already scheduled use up no number.
        for (PendingNotification& each : _pending)
            each.Notification.BadgeNumber = each.Scheduled ? 0 : ++badge;
    }
    for (PendingNotification& each : _pending | std::views::reverse) {
        // The exchange tests the flag and sets it in one step, so each entry is marked as it goes.
        if (!std::exchange(each.Scheduled, true))
            _platform->ScheduleNotification(each.Notification, each.DeliveryTime, each.IsRepeated,
                                            each.RepeatInterval);
        // The number was meant for the platform alone. Left in place, it would look like a
        // caller's badge at the next hand-over and switch the numbering off.
        if (numbersBadges) each.Notification.BadgeNumber = 0;
    }
}

void LocalPushNotificationsManager::Save() {
    std::vector<PendingNotification> kept;
    std::ranges::copy_if(_pending, std::back_inserter(kept), [this](const PendingNotification& each) {
        // If foregrounding does not clear the platform, every scheduled entry is kept. If it
        // clears and reschedules, an entry also needs its Reschedule mark. If it clears without
        // rescheduling, nothing qualifies and an empty list is written.
        return each.Scheduled &&
               (!Has(ClearOnForegrounding) || (each.Reschedule && Has(RescheduleAfterClearing)));
    });
    _serializer->Serialize(kept);
}

void LocalPushNotificationsManager::OnNotificationReceived(const GameNotification& notification) {
    const auto found = FindPending(notification.Id);
    // Outside the foreground the entry stays in the list and no event is raised.
    if (!_inForeground || found == _pending.end()) return;
    // Moved out and erased before the event, because a handler may change _pending and so
    // invalidate the iterator.
    const PendingNotification delivered = std::move(*found);
    _pending.erase(found);
    LocalNotificationDelivered.Raise(delivered);
}

void LocalPushNotificationsManager::RequireInitialized() const {
    if (!Initialized()) throw std::logic_error("Must call Initialize() first.");
}

std::vector<PendingNotification>::iterator LocalPushNotificationsManager::FindPending(std::optional<int> id) {
    return std::ranges::find_if(_pending,
                                [id](const PendingNotification& each) { return each.Notification.Id == id; });
}

}  // namespace Orvane
