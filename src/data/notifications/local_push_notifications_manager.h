// Owns the local notifications for the whole run: it holds them while the game has the focus, and hands them
// to the device when the player leaves.
#pragma once

#include "data/notifications/default_serializer.h"
#include "data/notifications/game_notifications_platform.h"
#include "data/notifications/local_push_notifications_manager_interface.h"
#include "engine/scene/component.h"

namespace Orvane {

// Flags.
enum class OperatingMode {
    NoQueue = 0,
    Queue = 1,                    // the platform gets them only when the focus is lost
    ClearOnForegrounding = 2,     // and loses them when it returns
    RescheduleAfterClearing = 4,  // whereupon the saved ones are scheduled again
    QueueAndClear = 3,
    QueueClearAndReschedule = 7,
};

// What becomes of a pending notification with the same id.
enum class DuplicateBehaviour : std::uint32_t { Duplicate = 0, Skip = 1, Replace = 2 };

// It binds itself in the locator.
class LocalPushNotificationsManager final : public Engine::Component, public ILocalPushNotificationsManager {
public:
    static constexpr const char* DefaultFilename = "notifications.bin";
    static constexpr const char* cChannel = "palvo_notifications";
    // One that is due sooner is not handed over.
    static constexpr std::chrono::seconds MinimumNotificationTime{2};

    explicit LocalPushNotificationsManager(OperatingMode mode = OperatingMode::QueueClearAndReschedule,
                                           bool autoBadging = true)
        : _mode(mode), _autoBadging(autoBadging) {}

    OperatingMode Mode() const { return _mode; }
    bool AutoBadging() const { return _autoBadging; }
    bool Initialized() const { return _platform.has_value(); }
    const std::vector<PendingNotification>& PendingNotifications() const { return _pending; }

    void Initialize() override;
    GameNotification CreateNotification() const override;
    PendingNotification& ScheduleNotification(GameNotification notification, LocalDateTime deliveryTime,
                                              bool isRepeated, std::chrono::seconds repeatInterval) override;
    void CancelNotification(int notificationId) override;
    void CancelAllNotifications() override;
    void DismissNotification(int notificationId) override;
    void DismissAllNotifications() override;
    std::optional<GameNotification> GetLastNotification() const override;
    void ScheduleSpecificNotification(const std::string& eventName, const Table& table) override;

    void AskForNotificationPermission(std::function<void(bool granted)> onResult) override;
    Engine::Task<> AskForNotificationPermissionV2Async(Engine::CancellationToken token) override;
    bool CheckIfPermissionGranted() const override {
        return _platform && _platform->CheckIfPermissionGranted();
    }

    // A pending one was shown while the game had the focus.
    Engine::Event<const PendingNotification&> LocalNotificationDelivered;
    // Its time passed while it was queued.
    Engine::Event<const PendingNotification&> LocalNotificationExpired;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnDestroy() override;

    bool Has(OperatingMode flag) const { return (static_cast<int>(Mode()) & static_cast<int>(flag)) != 0; }
    void RequireInitialized() const;
    std::vector<PendingNotification>::iterator FindPending(std::optional<int> id);

    void OnForegrounding();
    void HandQueueToPlatform();
    void Save();
    void OnNotificationReceived(const GameNotification& notification);
    Engine::Task<> AskAsync(std::function<void(bool)> onResult, Engine::CancellationToken token);

    OperatingMode _mode;
    bool _autoBadging;
    bool _inForeground = true;
    std::optional<GameNotificationsPlatform> _platform;
    std::unique_ptr<IPendingNotificationsSerializer> _serializer;
    std::vector<PendingNotification> _pending;
};

}  // namespace Orvane
