#include "online/services/chats_service.h"

#include "chats/chats.pb.h"
#include "events/base_events.pb.h"
#include "protocol/utf8_repair.h"

namespace Orvane {
namespace {

using namespace MSChats;

const Engine::Logger cLog{"ChatsService"};

}  // namespace

ChatsService::ChatsService(const ServiceContext& context) : ServiceAbstract(context, cLog) {}

void ChatsService::TopicsJoin(const std::string& groupID, const std::string& otherUserID,
                              const std::string& roomName, ResponseCallback<TopicsJoinResponse> callback) {
    if (groupID.empty() && otherUserID.empty() && roomName.empty() && !IsRunning(TopicsJoinMethod)) {
        if (callback) callback(ResponseCode::RUNNING, nullptr);
        return cLog.Error("invalid chats join parameters");
    }
    TopicsJoinRequest request;
    auto& topic = *request.add_topics();
    topic.set_type(!otherUserID.empty() ? TTDirect : !groupID.empty() ? TTGroup : TTRoom);
    topic.set_groupid(groupID);
    topic.set_userid(otherUserID);
    topic.set_name(RepairUtf8(roomName));
    Call({.request = {.MethodPath = TopicsJoinMethod},
          .debug = "chats join",
          .running = "chats join is already running"},
         request, std::move(callback));
}

void ChatsService::TopicsLeave(const std::string& topicID, ResponseCallback<TopicsLeaveResponse> callback) {
    TopicsLeaveRequest request;
    request.add_topics()->set_topicid(topicID);
    Call({.request = {.MethodPath = TopicsLeaveMethod},
          .debug = "chats leave",
          .running = "chats leave is already running"},
         request, std::move(callback));
}

void ChatsService::TopicsList(ResponseCallback<TopicsListResponse> callback) {
    Call({.request = {.MethodPath = TopicsListMethod},
          .debug = "chats list",
          .running = "chats list is already running"},
         TopicsListRequest(), std::move(callback));
}

void ChatsService::TopicMessageSend(const std::string& topicID, const std::string& message,
                                    ResponseCallback<TopicMessageSendResponse> callback) {
    TopicMessageSendRequest request;
    request.set_topicid(topicID);
    request.set_data(RepairUtf8(message));
    Call({.request = {.MethodPath = TopicsMessageSendMethod},
          .debug = "topic message send",
          .running = "topic message send is already running"},
         request, std::move(callback));
}

void ChatsService::TopicMessagesList(const std::string& topicID,
                                     ResponseCallback<TopicMessagesListResponse> callback) {
    TopicMessagesListRequest request;
    request.set_topicid(topicID);
    Call({.request = {.MethodPath = TopicsMessagesListMethod},
          .debug = "topic messages list",
          .running = "topic messages list is already running"},
         request, std::move(callback));
}

void ChatsService::GetPresences(const std::vector<GetPresencesRequest::Entry>& users,
                                ResponseCallback<GetPresencesResponse> callback) {
    GetPresencesRequest request;
    request.mutable_users()->Assign(users.begin(), users.end());
    Call({.request = {.MethodPath = TopicsGetPresencesMethod},
          .debug = "topic get presence",
          .running = "topic get presence is already running"},
         request, std::move(callback));
}

void ChatsService::Notify(const MSEvents::Event& serverEvent) {
    const std::string& payload = serverEvent.payload();
    switch (serverEvent.type()) {
        case MSEvents::ETChatMessage: return Relay(payload, OnNewTopicMessage);
        case MSEvents::ETChatPresence: return Relay(payload, OnNewTopicPresence);
        case MSEvents::ETChatStatus:
            if (const auto status = Read<MSEvents::TopicStatus>(payload))
                Relay(status->statusinfo(), OnNewStatusInfo);
            return;
        default: LogUnsupportedEvent(cLog, serverEvent);
    }
}

}  // namespace Orvane
