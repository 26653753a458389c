/*
 * Saves the pending notifications as one binary file and reads them back. The whole list is
 * encoded in memory before it is written, and the whole file is read before it is decoded. `Write`
 * and `Read` must handle the fields in the same order, since the file holds no names or tags.
 * Damage found while decoding throws, and the public methods turn exceptions into log messages, so
 * callers get an empty list instead of a partial one.
 */
#include "data/notifications/default_serializer.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include "engine/log/logger.h"
#include "engine/storage/files.h"

// The file is a version byte, a count and the records. Integers are little-endian; a text follows its length,
// which is an unsigned LEB128.

namespace Orvane {
namespace {

using namespace std::chrono;
using namespace google::protobuf::io;

const Engine::Logger cLog{"DefaultSerializer"};

// A time is stored as these, since the beginning of the year 1.
using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
constexpr local_days cFirstDay{1y / January / 1};
// The longest repeat accepted from a file, 4,294,967,295 seconds.
constexpr seconds cLongestInterval{std::numeric_limits<std::uint32_t>::max()};

// Appends to the caller's string, which has its final length only after the writer is destroyed.
class Writer final {
public:
    explicit Writer(std::string& bytes) : _bytes(&bytes) {}

    void Byte(std::uint8_t value) { _stream.WriteRaw(&value, 1); }
    void Int32(std::int32_t value) { _stream.WriteLittleEndian32(static_cast<std::uint32_t>(value)); }
    void Int64(std::int64_t value) { _stream.WriteLittleEndian64(static_cast<std::uint64_t>(value)); }
    void Text(const std::string& text) {
        _stream.WriteVarint64(text.size());
        _stream.WriteString(text);
    }

private:
    // Declared before `_stream`, which points to it: members are destroyed in reverse order, and
    // the coded stream still uses this one when it ends.
    StringOutputStream _bytes;
    CodedOutputStream _stream{&_bytes};
};

void Require(bool isSound) {
    if (!isSound) throw std::runtime_error("the file is damaged");
}

// Throws rather than read past the end.
class Reader final {
public:
    // The stream reads the caller's bytes in place, so they must outlive the reader. Its size is
    // an int, hence the limit.
    explicit Reader(const std::string& bytes)
        : _stream(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                  static_cast<int>(std::min<std::size_t>(bytes.size(), INT_MAX))) {}

    std::uint8_t Byte() {
        std::uint8_t value = 0;
        Require(_stream.ReadRaw(&value, 1));
        return value;
    }
    std::int32_t Int32() {
        std::uint32_t value = 0;
        Require(_stream.ReadLittleEndian32(&value));
        return static_cast<std::int32_t>(value);
    }
    std::int64_t Int64() {
        std::uint64_t value = 0;
        Require(_stream.ReadLittleEndian64(&value));
        return static_cast<std::int64_t>(value);
    }
    std::string Text() {
        int length = 0;
        std::string text;
        // The length is compared with the bytes left before the text is read, so a damaged length
        // is refused at once.
        Require(_stream.ReadVarintSizeAsInt(&length) && length <= _stream.BytesUntilLimit() &&
                _stream.ReadString(&text, length));
        return text;
    }

private:
    CodedInputStream _stream;
};

void Write(Writer& file, const PendingNotification& pending) {
    const GameNotification& notification = pending.Notification;
    // A byte tells whether an id follows, so a notification without one takes no further space for
    // it.
    file.Byte(notification.Id.has_value());
    if (notification.Id) file.Int32(*notification.Id);
    file.Text(notification.Title);
    file.Text(notification.Body);
    file.Text(notification.Data);
    file.Int32(notification.BadgeNumber);
    // Counted from the first day of year 1, so one second after it is stored as 10,000,000.
    file.Int64(Ticks(pending.DeliveryTime - cFirstDay).count());
    file.Byte(pending.IsRepeated);
    file.Int64(pending.RepeatInterval.count());
}

// `hasData` is false for files of version 0, whose records go straight from the body to the badge
// number.
PendingNotification Read(Reader& file, bool hasData) {
    PendingNotification pending;
    GameNotification& notification = pending.Notification;
    if (file.Byte() != 0) notification.Id = file.Int32();
    notification.Title = file.Text();
    notification.Body = file.Text();
    if (hasData) notification.Data = file.Text();
    notification.BadgeNumber = file.Int32();
    const Ticks deliveryTime(file.Int64());
    pending.IsRepeated = file.Byte() != 0;
    pending.RepeatInterval = seconds(file.Int64());
    // The ranges are checked before the time is added to the first day, so a negative value counts
    // as damage and not as an earlier date.
    Require(deliveryTime >= 0s && pending.RepeatInterval >= 0s && pending.RepeatInterval <= cLongestInterval);
    // A tick is a ten-thousandth of a millisecond, and the rest is rounded down: 15,000 ticks
    // become 1 millisecond.
    pending.DeliveryTime = cFirstDay + floor<milliseconds>(deliveryTime);
    return pending;
}

std::string Encode(const std::vector<PendingNotification>& notifications) {
    std::string bytes;
    {
        // The block ends the writer before the return. The coded stream gives back its unused
        // buffer space when it is destroyed, and until then the string may have surplus bytes at
        // its end.
        Writer file(bytes);
        file.Byte(DefaultSerializer::Version);
        file.Int32(static_cast<std::int32_t>(notifications.size()));
        for (const PendingNotification& pending : notifications) Write(file, pending);
    }
    return bytes;
}

std::vector<PendingNotification> Decode(const std::string& bytes) {
    Reader file(bytes);
    // The version byte: any value but zero means that the records have the data text.
    const bool hasData = file.Byte() != 0;
    const std::int32_t count = file.Int32();
    Require(count >= 0);
    // No space is reserved from the count, which may be damaged. If it is too large, the reader
    // runs out of bytes and throws.
    std::vector<PendingNotification> notifications;
    while (std::ssize(notifications) < count) notifications.push_back(Read(file, hasData));
    return notifications;
}

}  // namespace

// A failed save is logged and the caller is not told.
void DefaultSerializer::Serialize(const std::vector<PendingNotification>& notifications) {
    try {
        Engine::WriteFile(_filename, Encode(notifications));
    } catch (const std::exception& error) {
        cLog.Error(error, "failed to save {0}", _filename);
    }
}

std::vector<PendingNotification> DefaultSerializer::Deserialize() {
    try {
        // When there are no bytes to decode, the result is an empty list without a warning from
        // here.
        if (const auto bytes = Engine::ReadFile(_filename)) return Decode(*bytes);
    } catch (const std::exception& error) {
        cLog.Warn(error, "failed to read {0}", _filename);
    }
    return {};
}

}  // namespace Orvane
