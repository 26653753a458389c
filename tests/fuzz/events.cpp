// The frames that the server pushes to a signed-in hub, and the diffs of each profile.
#include "fuzz/entrance.h"
#include "online/services/pdata_wrapper.h"
#include "pdata/pdata_game_base.pb.h"
#include "pdata/pdata_shared.pb.h"
#include "pdata/pdata_wallet.pb.h"
#include "support/data/online_fixture.h"

namespace Fuzz {
namespace {

using namespace Orvane;
using google::protobuf::FieldDescriptor;

// A hub is replaced after this many frames, which bounds what it can pile up over a long run.
constexpr int cFramesPerHub = 200;
// Message types may contain themselves, so filling has to stop at some depth.
constexpr int cSampleDepth = 4;

class Hub : public Testing::OnlineFixture {
public:
    // Delivers one event as if the socket had received it and turns an exception that the game
    // caught and logged into one that the fuzzer sees. The hub lives on between inputs, so a
    // finding may depend on the frames that came before it.
    void Receive(const MSEvents::Event& event) {
        // A hub collects what it is sent.
        if (_received++ % cFramesPerHub == 0) {
            // The counter starts at 0, so the very first frame sets up a hub as well, and then
            // frames 200, 400 and so on.
            RenewHub();
            GetReady();
        }
        // Cleared after the set-up and before the event, so that what is found below comes from
        // this frame alone.
        log.Clear();
        const_cast<IWebSocket&>(online->Socket()).OnMessage.Raise(event);
        // Handlers may finish their work in a later frame, so the log is read only after two.
        Testing::StepFrames(2);
        if (log.Contains("Unhandled exception")) throw std::logic_error(log.Problems().back());
    }

private:
    int _received = 0;
};

// Gives every text, number and message a value, so that the fuzzer need not guess the fields.
void Fill(ProtoMessage& message, int depth) {
    const auto& reflection = *message.GetReflection();
    // At depth 0 a message is left empty. Starting from 4, the top message is filled at 4 and
    // those nested in it at 3, 2 and 1. In a oneof each value set clears the one before, so the
    // last field that gets a value stays.
    for (int i = 0; i < message.GetDescriptor()->field_count() && depth > 0; ++i) {
        const FieldDescriptor* field = message.GetDescriptor()->field(i);
        // A repeated field gets one element. Asking for a mutable single message marks it as
        // present even if nothing is put into it.
        if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            Fill(field->is_repeated() ? *reflection.AddMessage(&message, field)
                                      : *reflection.MutableMessage(&message, field),
                 depth - 1);
        } else if (field->cpp_type() == FieldDescriptor::CPPTYPE_UINT32) {
            // Of the numbers only uint32 is filled, and of the texts only single ones. Fields of
            // other kinds keep their defaults.
            field->is_repeated() ? reflection.AddUInt32(&message, field, 2)
                                 : reflection.SetUInt32(&message, field, 1);
        } else if (field->cpp_type() == FieldDescriptor::CPPTYPE_STRING && !field->is_repeated()) {
            reflection.SetString(&message, field, "a");
        }
    }
}

// One of each message in that file, filled.
std::vector<std::string> SamplesOf(const char* schema) {
    std::vector<std::string> samples;
    const auto* file = google::protobuf::DescriptorPool::generated_pool()->FindFileByName(schema);
    // The pool knows only schemas whose generated code is linked in. A wrong name stops the target
    // at its start instead of leaving it without samples.
    if (!file) throw std::logic_error(fmt::format("{} is not linked in", schema));
    for (int i = 0; i < file->message_type_count(); ++i) {
        // The factory owns the prototype, but New() hands its copy to the caller, hence the
        // unique_ptr.
        const std::unique_ptr<ProtoMessage> message(google::protobuf::MessageFactory::generated_factory()
                                                        ->GetPrototype(file->message_type(i))
                                                        ->New());
        Fill(*message, cSampleDepth);
        samples.push_back(MessageToBytes(*message));
    }
    return samples;
}

MSEvents::Event Push(MSEvents::EventType type, std::string_view payload) {
    MSEvents::Event event;
    event.set_type(type);
    event.set_payload(std::string(payload));
    return event;
}

Entrance Pushes(MSEvents::EventType type, const char* schema) {
    // The type is fixed and the input is the payload alone, so changes to the bytes cannot turn it
    // into another kind of event. Every message of the schema serves as a sample, whether or not
    // this type carries it.
    return {SamplesOf(schema),
            [type](std::string_view payload) { Stand<Hub>().Receive(Push(type, payload)); }};
}

// Applies the input as a diff to a filled profile. Each run starts from its own copy at version 1
// and offers the diff as version 2. If the diff is refused, the version has to be 1 still. Bytes
// that do not parse are skipped.
template <class Profile>
Entrance Diffs() {
    Profile whole;
    Fill(whole, cSampleDepth);
    return {{MessageToBytes(whole)}, [whole](std::string_view bytes) {
                PDataWrapper<Profile> held;
                held.Set(whole, 1);
                const auto diff = MessageFromBytes<Profile>(bytes);
                if (diff && !held.TryApply(*diff, 2, true) && held.Version != 1)
                    throw std::logic_error("a refused diff changed the profile");
            }};
}

}  // namespace

std::vector<Entrance> MakeEntrances() {
    using namespace MSEvents;
    std::vector<std::string> frames;
    // Goes through every number in the range, including any that the enum leaves unnamed.
    for (int type = EventType_MIN; type <= EventType_MAX; ++type)
        frames.push_back(MessageToBytes(Push(static_cast<EventType>(type), "\n\1a")));
    return {
        {frames,
         [](std::string_view bytes) {
             // Here the input is the whole frame, so its type can change along with its payload.
             if (const auto event = MessageFromBytes<Event>(bytes)) Stand<Hub>().Receive(*event);
         }},
        Pushes(ETProfilesPDataDiff, "events/base_events.proto"),
        Pushes(ETGLPDataDiff, "events/base_events.proto"),
        Pushes(ETNotifications, "notifications/notifications.proto"),
        Pushes(ETChatMessage, "chats/chats.proto"),
        Pushes(ETChatPresence, "chats/chats.proto"),
        Pushes(ETInvoices, "invoices/invoices.proto"),
        Pushes(ETLadderRoomScores, "ladder/ladder.proto"),
        Pushes(ETChatStatus, "events/base_events.proto"),
        Pushes(ETAdsPDataDiff, "events/base_events.proto"),
        Diffs<MSPData::PDataShared>(),
        Diffs<MSPData::PDataGameBase>(),
        Diffs<MSPData::PDataWallet>(),
    };
}

}  // namespace Fuzz
