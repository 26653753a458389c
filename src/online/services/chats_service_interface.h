// The client of the backend's chats: between two players, in a named room or in a group.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "online/transport/response_callback.h"
#include "protocol/namespaces.h"

namespace chats {
class GetPresencesRequest_Entry;
class GetPresencesResponse;
class StatusInfo;
class TopicMessage;
class TopicMessageSendResponse;
class TopicMessagesListResponse;
class TopicPresence;
class TopicsJoinResponse;
class TopicsLeaveResponse;
class TopicsListResponse;
}  // namespace chats

namespace Orvane {

class IChatsService {
public:
    virtual ~IChatsService() = default;

    // The other user decides the kind of topic, else the group, else the room. With none of them it is
    // refused.
    virtual void TopicsJoin(const std::string& groupID, const std::string& otherUserID,
                            const std::string& roomName,
                            ResponseCallback<MSChats::TopicsJoinResponse> callback) = 0;
    virtual void TopicsLeave(const std::string& topicID,
                             ResponseCallback<MSChats::TopicsLeaveResponse> callback) = 0;
    virtual void TopicsList(ResponseCallback<MSChats::TopicsListResponse> callback) = 0;
    virtual void TopicMessageSend(const std::string& topicID, const std::string& message,
                                  ResponseCallback<MSChats::TopicMessageSendResponse> callback) = 0;
    virtual void TopicMessagesList(const std::string& topicID,
                                   ResponseCallback<MSChats::TopicMessagesListResponse> callback) = 0;
    virtual void GetPresences(const std::vector<MSChats::GetPresencesRequest_Entry>& users,
                              ResponseCallback<MSChats::GetPresencesResponse> callback) = 0;

    Engine::Event<const MSChats::TopicMessage&> OnNewTopicMessage;
    Engine::Event<const MSChats::TopicPresence&> OnNewTopicPresence;
    Engine::Event<const MSChats::StatusInfo&> OnNewStatusInfo;
};

}  // namespace Orvane
