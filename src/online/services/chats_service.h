// Joins and leaves topics, sends and lists their messages, and passes on what the server pushes.
#pragma once

#include "online/services/chats_service_interface.h"
#include "online/transport/service_abstract.h"

namespace Orvane {

class ChatsService final : public ServiceAbstract, public IChatsService {
public:
    static constexpr const char* TopicsJoinMethod = "/chats/TopicsJoin";
    static constexpr const char* TopicsListMethod = "/chats/TopicsList";
    static constexpr const char* TopicsLeaveMethod = "/chats/TopicsLeave";
    static constexpr const char* TopicsMessageSendMethod = "/chats/MessageSend";
    static constexpr const char* TopicsMessagesListMethod = "/chats/MessagesList";
    static constexpr const char* TopicsGetPresencesMethod = "/chats/GetPresences";

    explicit ChatsService(const ServiceContext& context);

    void TopicsJoin(const std::string& groupID, const std::string& otherUserID, const std::string& roomName,
                    ResponseCallback<MSChats::TopicsJoinResponse> callback) override;
    void TopicsLeave(const std::string& topicID,
                     ResponseCallback<MSChats::TopicsLeaveResponse> callback) override;
    void TopicsList(ResponseCallback<MSChats::TopicsListResponse> callback) override;
    void TopicMessageSend(const std::string& topicID, const std::string& message,
                          ResponseCallback<MSChats::TopicMessageSendResponse> callback) override;
    void TopicMessagesList(const std::string& topicID,
                           ResponseCallback<MSChats::TopicMessagesListResponse> callback) override;
    void GetPresences(const std::vector<MSChats::GetPresencesRequest_Entry>& users,
                      ResponseCallback<MSChats::GetPresencesResponse> callback) override;

    using ServiceAbstract::Notify;
    void Notify(const MSEvents::Event& serverEvent) override;
};

}  // namespace Orvane
