/*
 * Shows and closes desktop notifications by calling the notification service on the session bus.
 * Each method goes through Call, which opens a connection, lets the caller append its arguments,
 * blocks for the reply and hangs up. Failures arrive as a null reply, which the methods turn into
 * false or an empty result, or ignore.
 */
#include "platform/desktop/notifications/dbus_notification_display.h"

#include <functional>
#include <memory>

#include <dbus/dbus.h>

#include "engine/core/scope_guard.h"

namespace Platform {
namespace {

using Message = std::unique_ptr<DBusMessage, void (*)(DBusMessage*)>;

// Serves as both the bus name and the interface name in Call.
constexpr const char* cService = "org.freedesktop.Notifications";
constexpr const char* cObject = "/org/freedesktop/Notifications";
constexpr int cTimeoutMs = 1000;

// Null when there is no bus, no service or no answer.
Message Call(const char* method, const std::function<void(DBusMessageIter&)>& addArguments) {
    // A private connection, because libdbus does not allow a shared one to be closed by its user.
    DBusConnection* bus = dbus_bus_get_private(DBUS_BUS_SESSION, nullptr);
    if (!bus) return {nullptr, dbus_message_unref};
    // By default libdbus ends the whole process when a bus connection is lost.
    dbus_connection_set_exit_on_disconnect(bus, FALSE);
    // Declared before the message, so it runs after the message is released and the reply has been
    // received. A private connection needs both the close and the unref.
    const Engine::ScopeGuard hangUp([bus] {
        dbus_connection_close(bus);
        dbus_connection_unref(bus);
    });

    const Message call(dbus_message_new_method_call(cService, cObject, cService, method), dbus_message_unref);
    DBusMessageIter arguments;
    dbus_message_iter_init_append(call.get(), &arguments);
    addArguments(arguments);
    return {dbus_connection_send_with_reply_and_block(bus, call.get(), cTimeoutMs, nullptr),
            dbus_message_unref};
}

// The library aborts on text that is not UTF-8.
void Add(DBusMessageIter& arguments, const char* text) {
    if (!dbus_validate_utf8(text, nullptr)) text = "";
    // For a string the library wants the address of the pointer, not the pointer itself.
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, static_cast<const void*>(&text));
}

void Add(DBusMessageIter& arguments, dbus_uint32_t number) {
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &number);
}

// Even an empty array must state its element type, or the call's signature would not match.
void AddEmptyArray(DBusMessageIter& arguments, const char* signature) {
    DBusMessageIter array;
    dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, signature, &array);
    dbus_message_iter_close_container(&arguments, &array);
}

}  // namespace

// Any answer will do; the capabilities themselves are not read.
bool DbusNotificationDisplay::IsAvailable() {
    return Call("GetCapabilities", [](DBusMessageIter&) {}) != nullptr;
}

std::optional<INotificationDisplay::Ticket> DbusNotificationDisplay::Show(const std::string& title,
                                                                          const std::string& body) {
    // The order and types of these arguments form the signature that Notify expects, so none can
    // be left out or moved.
    const Message reply = Call("Notify", [&](DBusMessageIter& arguments) {
        constexpr Ticket cReplacesNone = 0;
        constexpr dbus_int32_t cUsualLifetime = -1;
        Add(arguments, "Tindra");
        Add(arguments, cReplacesNone);
        Add(arguments, "");  // icon
        Add(arguments, title.c_str());
        Add(arguments, body.c_str());
        AddEmptyArray(arguments, "s");     // actions
        AddEmptyArray(arguments, "{sv}");  // hints
        dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &cUsualLifetime);
    });
    // The library writes a 32-bit unsigned number through this address, so Ticket must be exactly
    // that type.
    Ticket ticket = 0;
    if (!reply || !dbus_message_get_args(reply.get(), nullptr, DBUS_TYPE_UINT32, &ticket, DBUS_TYPE_INVALID))
        return std::nullopt;
    return ticket;
}

void DbusNotificationDisplay::Close(Ticket ticket) {
    Call("CloseNotification", [ticket](DBusMessageIter& arguments) { Add(arguments, ticket); });
}

}  // namespace Platform
