// Pins what the backend and the stored files see: field numbers, types and JSON names.
#include <memory>
#include <sstream>

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include "protocol/message_json.h"

namespace Orvane {
namespace {

// One message in both its forms. The converters must turn either form into exactly the other, so a
// row fails when a field's number, type or JSON name changes, and also when just spacing or order
// differs. The loops unpack rows by position, so keep the order of these three fields.
struct Example {
    const char* type;
    // Must match the writer's text to the character: a space inside the braces, `{ }` for an empty
    // record, 64-bit integers in quotes ("5") but 32-bit ones bare (50), and bytes as base64,
    // where "/w==" is the single byte FF. An enum value goes by its name if it has one: `State` 1
    // is "RewardReady", while 5 stays a number.
    const char* json;
    // Two hex digits a byte, parted by spaces. A field opens with its number times 8 plus its wire
    // type: 10 is field 2 as a varint (0), 0A is field 1 with a length (2). From field 16 on this
    // takes two bytes: 82 01 is 2 + 128 = 130, or 16 * 8 + 2.
    const char* hex;
};

// Varints hold seven bits a byte, lowest first: AC 02 is 44 + 2 * 128 = 300. Negative integers
// here take ten bytes, as a plain int32 or int64 is widened to 64 bits; a zigzag type would write
// -1 as 01. An empty record that is set still leaves bytes, as in 12 00. A map entry is a record
// with the key in field 1 and the value in field 2, so 4A 04 08 02 12 00 maps 2 to an empty
// record. A map gets one entry per row, since protobuf promises no order among entries.
constexpr Example cExamples[] = {
    {"pdata.Version", R"({ })", ""},
    {"pdata.Version", R"({ "DataVer": "5" })", "10 05"},
    {"pdata.Version", R"({ "Ver": 1, "DataVer": "7" })", "08 01 10 07"},
    {"pdata.ChangedFields", R"({ "ChangedFields": [ 3, 10 ] })", "0A 02 03 0A"},
    {"pdata.PDataGameBase", R"({ "ChangedFields": { "ChangedFields": [ 3, 4 ] } })", "0A 04 0A 02 03 04"},
    {"pdata.MatchProgress", R"({ "ColoredRegions": [ 3, 1, 200 ] })", "42 04 03 01 C8 01"},
    {"pdata.MatchProgress",
     R"({ "MatchID": "m1", "SpentTime": 95, "LastTryAt": "86400", "ColoredRegions": [ 3, 1 ] })",
     "0A 02 6D 31 18 5F 28 80 A3 05 42 02 03 01"},
    {"pdata.MatchProgress", R"({ "DifficultyLevel": -1 })", "50 FF FF FF FF FF FF FF FF FF 01"},
    {"pdata.MatchInfo", R"({ "Progress": [ { } ] })", "12 00"},
    {"pdata.Entity", R"({ "Reward": { } })", "22 00"},
    {"pdata.PDataWallet", R"({ "WalletInfo": { }, "Tutorial": { } })", "1A 00 5A 00"},
    {"pdata.CampaignInfo", R"({ "Payload": "/w==" })", "32 01 FF"},
    {"pdata.LinksToSocialNetworksData", R"({ "SteamURL": "a", "GooglePlayerURL": "b" })",
     "82 01 01 61 AA 01 01 62"},
    {"pdata.Competition", R"({ "Room": "5", "RoomSize": 50, "RewardByDivision": { "2": { } } })",
     "18 05 20 32 4A 04 08 02 12 00"},
    {"pdata.RewardInfo", R"({ "State": "RewardReady" })", "08 01"},
    {"pdata.RewardInfo", R"({ "State": 5 })", "08 05"},
    {"pdata.InvoiceContentExtendedInfo", R"({ "InvoiceType": "InvoiceContentTypeAppRewardUpdate" })",
     "08 01"},
    {"client_configs_crc.ClientSavedPdata", R"({ "version": 1, "PdataStream": "{ }" })",
     "08 01 12 03 7B 20 7D"},
    {"client_config_crc.ConfigCrcEntry", R"({ "Crc": 4294967295 })", "08 FF FF FF FF 0F"},
    {"events.Event", R"({ "Type": "ETRequest", "Path": "a" })", "10 0E 22 01 61"},
    {"diru.GetProfileCSRequest", R"({ "ProfileID": [ 3 ] })", "0A 01 03"},
    {"diru.StartMatchRequest", R"({ "MatchID": "abc", "Level": 1 })", "0A 03 61 62 63 10 01"},
    {"diru.Group", R"({ "Profiles": { "1": { } } })", "72 04 08 01 12 00"},
    {"login.AuthRequest", R"({ "DeviceInfo": { } })", "12 00"},
    {"profiles.ChangeUTCOffsetRequest", R"({ "UTCOffsetMin": -300 })", "08 D4 FD FF FF FF FF FF FF FF 01"},
    {"profiles.ChangeUTCOffsetRequest", R"({ "UTCOffsetMin": 840 })", "08 C8 06"},
    {"profiles.ChangeNameRequest", R"({ "Name": "abcd", "MakeUnique": true })", "0A 04 61 62 63 64 10 01"},
    {"profiles.GetUsersSettingsRequest", R"({ "Users": [ { "UserID": "a" } ], "IgnoreUnknownUsers": true })",
     "0A 03 0A 01 61 10 01"},
    {"profiles.GetUsersSettingsResponse.Entry",
     R"({ "CreatedAt": "1", "Group": { }, "DisplayName": "a", "ExtraExtendedInfo": { } })",
     "80 01 01 8A 01 00 92 01 01 61 AA 01 00"},
    {"profiles.ExtendedInfo.Entry", R"({ "Values": [ 1, 2, 300 ] })", "0A 04 01 02 AC 02"},
    {"ads.OnImpressionRequest", R"({ "AdsInfo": { "segmentId": "a" } })", "0A 04 82 01 01 61"},
    {"logz.SaveFinLogRequest", R"({ "Events": [ { }, { } ] })", "0A 00 0A 00"},
    {"logz.FinLogEntry", R"({ "ValueAmount": -1 })", "38 FF FF FF FF FF FF FF FF FF 01"},
    {"geodata.GetGeoDataByIPResponse", R"({ "Latitude": 1, "Longitude": -0.5 })",
     "3D 00 00 80 3F 45 00 00 00 BF"},
    {"invoices.Invoice", R"({ "OperationType": 2, "GroupID": "g" })", "58 02 82 01 01 67"},
    {"invoices.GetInvoicesResponse", R"({ "Invoices": [ { "ID": "5" } ], "GlobalInvoices": [ { } ] })",
     "0A 02 08 05 12 00"},
    {"invoices.ConfirmInvoiceRequest", R"({ "InvoiceID": "a", "IsGlobal": true })", "0A 01 61 10 01"},
    {"invites.ActivateInviteCodeRequest", R"({ "InviteCode": "a" })", "0A 01 61"},
    {"invites.GetUserIDByInviteCodeRequest", R"({ "InviteCode": "a" })", "12 01 61"},
    {"invites.GetProfileResponse", R"({ "ProfileEntry": { } })", "0A 00"},
    {"invites.ProfileEntry", R"({ "Version": "18446744073709551615" })", "10 FF FF FF FF FF FF FF FF FF 01"},
    {"invites.GetReferralRewardRequest", R"({ "Type": 7 })", "08 07"},
    {"notifications.Notification", R"({ "GroupID": "g" })", "82 01 01 67"},
    {"notifications.GetNotificationsRequest", R"({ "PushNotifications": true })", "08 01"},
    {"playmates.FriendsListRequest", R"({ "InDetails": true })", "08 01"},
    {"playmates.FriendsBlockRequest", R"({ "User": { "UserID": "a" } })", "0A 03 0A 01 61"},
    {"playmates.Friend.ExtraInfo", R"({ "CreatedAt": "1", "DisplayName": "a", "ExtraExtendedInfo": { } })",
     "80 01 01 8A 01 01 61 A2 01 00"},
    {"chats.TopicsJoinRequest.Entry", R"({ "Type": "TTGroup" })", "20 02"},
    {"chats.TopicsListResponse.Entry", R"({ "Self": { } })", "1A 00"},
    {"chats.TopicMessageSendRequest", R"({ "TopicID": "t", "Data": "abc" })", "0A 01 74 1A 03 61 62 63"},
    {"chats.TopicMessage", R"({ "Type": "TMTGroupJoin", "Data": "a", "AvatarFrameURL": "b" })",
     "50 01 5A 01 61 62 01 62"},
    {"chats.TopicMessagesListResponse", R"({ "Users": { "a": { } } })", "12 05 0A 01 61 12 00"},
    {"ladder.TestBuildRatingRequest", R"({ "RatingTypes": [ 1, 2, 300 ] })", "0A 04 01 02 AC 02"},
    {"ladder.GetRoomRecordsRequest", R"({ "Room": "5", "StartedAt": "7" })", "08 05 20 07"},
    {"ladder.GetRoomsRecordsRequest", R"({ "Rooms": [ { "Room": "5", "StartedAt": "7" } ] })",
     "0A 04 08 05 10 07"},
    {"ladder.UpdateUserRoomScoreRequest", R"({ "Score": 3, "Room": "5", "StartedAt": "7" })",
     "08 03 10 05 18 07"},
    {"ladder.RoomScoresInfo", R"({ "Room": "5", "StartedAt": "7", "Scores": [ { "Score": 2 } ] })",
     "08 05 10 07 1A 02 10 02"},
    {"ladder.GetRoomsRecordsResponse.Room", R"({ "Records": [ { } ], "Room": "5", "StartedAt": "7" })",
     "0A 00 10 05 18 07"},
    {"ladder.GetBoardOverviewRequest", R"({ "Limit": 10, "SkipDynamicBoards": true })", "10 0A 20 01"},
    {"ladder.GetBoardOverviewResponse", R"({ "Me": { } })", "12 00"},
    {"ladder.GetUserLastBoardsRequest", R"({ "Limit": 2 })", "08 02"},
    {"clans.Group", R"({ "ExtendedInfo": { } })", "7A 00"},
    {"clans.UpdateUserStateRequest", R"({ "State": "MemberTypeAdmin" })", "18 01"},
    {"clans.GroupUpdateRequest", R"({ "JoinType": "GroupJoinTypePrivate", "ExtendedInfo": { } })",
     "10 01 3A 00"},
    {"offers.Content", R"({ "Placeholders": { }, "IsGift": true, "PromotionContent": { } })",
     "82 01 00 88 01 01 E2 01 00"},
    {"offers.DiscoPartyContent", R"({ "SkipTime": "-1", "RemoveSkipTimer": true })",
     "18 FF FF FF FF FF FF FF FF FF 01 30 01"},
    {"offers.HUD", R"({ "EntryPointIndex": 5 })", "10 05"},
    {"offers.LotInfo", R"({ "IsNew": true, "IgnoreMaxPurchasesCount": true })", "80 01 01 88 01 01"},
    {"offers.OfferInfo", R"({ "LotNames": [ "" ] })", "92 01 00"},
    {"sololadder.GetCompetitionDataRequest", R"({ "Division": 1, "Level": 1 })", "10 01 18 01"},
    {"violations.GetUserBannedActionsResponse.BannedAction",
     R"({ "BannedActionType": 7, "ExpiresAt": "-1" })", "08 07 10 FF FF FF FF FF FF FF FF FF 01"},
    {"gdpr.TestDeleteUserRequest", R"({ "DeleteTime": 300 })", "08 AC 02"},
    {"gdpr.SendUserInfoResponse", R"({ "ReportURL": "a" })", "12 01 61"},
    {"deeplinks.DeepLink",
     R"({ "Parameters": [ { "Key": "k", "Value": "x" }, { "Key": "k", "Value": "y" } ], "State": "1" })",
     "22 06 0A 01 6B 12 01 78 22 06 0A 01 6B 12 01 79 28 01"},
    {"config_common.QueryParameters", R"({ "Parameters": { "v": { "Values": [ "1" ] } } })",
     "0A 08 0A 01 76 12 03 12 01 31"},
    {"config_common.ServiceConfigRequest", R"({ "Types": [ 1, 300 ] })", "12 03 01 AC 02"},
    {"config_common.ConfigInfo", R"({ "SyncDeadlineTime": "-1" })", "18 FF FF FF FF FF FF FF FF FF 01"},
    {"config_game.ConfigGlobal", R"({ "ClansSettings": { }, "DisableEqualOffsetsValidation": true })",
     "1A 00 68 01"},
    {"config_game.DiscoPartyContent", R"({ "RemoveSkipTimer": true })", "38 01"},
    {"config_game.AvatarFrame", R"({ "requirementLocaleId": "a", "canHide": true })", "1A 01 61 28 01"},
    {"config_game.Avatar", R"({ "tokenRequirement": { } })", "32 00"},
    {"config_game.ConfigClanTypes", R"({ "CompetitionParams": { } })", "1A 00"},
    {"config_game.GraphicTier", R"({ "DeviceModels": [ "" ] })", "12 00"},
    {"config_game.CompetitionRewardByPlaceEntry", R"({ "MinPlace": 1, "MaxPlace": 3, "Reward": { } })",
     "08 01 10 03 1A 00"},
    {"config_game.CompetitionContentLayoutEntry", R"({ "IconTrophyDX": -1 })",
     "18 FF FF FF FF FF FF FF FF FF 01"},
    {"config_game.CompetitionTaskEntry", R"({ "Maps": [ "a", "", "b" ] })", "32 01 61 32 00 32 01 62"},
    {"config_game.CompetitionCohortInternalEntry", R"({ "Division": 5 })", "20 05"},
    {"config_game.CompetitionEntry", R"({ "Invoice": { }, "LaunchCount": 1, "Segments": [ "" ] })",
     "5A 00 80 01 01 9A 01 00"},
    {"config_game.SuperCupCompetitionEntry", R"({ "Segments": [ "" ], "Invoice": { }, "MinLevel": 1 })",
     "12 00 52 00 70 01"},
    {"config_game.EventEntry", R"({ "finishDate": 1, "segments": [ "" ] })", "10 01 22 00"},
    {"config_game.InvitesRewardEntry", R"({ "Reward": { }, "RequiredLevel": 3 })", "0A 00 18 03"},
    {"config_game.ConfigInvites",
     R"({ "Referrers": { "RequiredLevel": 5 }, "WindowAutoAppearPeriod": 3600 })", "12 02 18 05 20 90 1C"},
    {"config_game.ConfigInvites", R"({ "ReferrersGrade": [ { "GradeID": 1, "Threshold": 10 } ] })",
     "1A 04 08 01 10 0A"},
    {"config_game.DivisionEntry",
     R"({ "Division": 1, "Percents": 10, "MinPlayersCount": 50, "Reward": { } })", "08 01 10 0A 18 32 2A 00"},
    {"config_game.ConfigLadderDivisions", R"({ "InitialRatingTypes": { "2": { "SortOrder": 1 } } })",
     "12 06 08 02 12 02 08 01"},
    {"config_game.ConfigUserAnalyticsLogBQSchema",
     R"({ "Schema": [ { "Schema": [ { "Schema": [ { "Required": true } ] } ] } ] })",
     "0A 06 32 04 32 02 20 01"},
    {"config_game.PushNotificationsTrigger",
     R"({ "trigger": "ENERGY", "minLevel": 5, "maxLevel": 10, "thresholdValue": 20 })",
     "08 01 10 05 18 0A 20 14"},
    {"config_game.PushNotificationsTriggers",
     R"({ "cooldownTime": [ 60, 300 ], "isNewWindow": true, "locKeys": { } })", "2A 03 3C AC 02 48 01 52 00"},
    {"config_game.PushSettings", R"({ "isEnabled": true, "cleanSoonThreshold": 3, "arrayValue": [ 1, 2 ] })",
     "08 01 10 03 22 02 01 02"},
    {"config_game.ConfigPushSettings", R"({ "pushSettings": { "a": { "isEnabled": true } } })",
     "0A 07 0A 01 61 12 02 08 01"},
    {"config_game.RateUsRecord",
     R"({ "value": 5, "duration": "3600", "triggerTokenTypeId": "t", "triggerTokenCount": 2, "dialogId": "d" })",
     "08 05 10 90 1C 1A 01 74 20 02 2A 01 64"},
    {"config_game.RatingBoard", R"({ "ID": "a", "ExpirationSec": "60", "LeadersFetchLimit": "100" })",
     "0A 01 61 10 3C 20 64"},
    {"config_game.ConfigRatingBoards",
     R"({ "WaitingRatingsToBeCollectedMs": "1000", "DefaultRatingBoard": { "ID": "d" } })",
     "10 E8 07 1A 03 0A 01 64"},
    {"config_game.QuestStateChanged", R"({ "Condition": "AllStarted", "QuestIds": [ "q" ] })",
     "08 03 12 01 71"},
    {"config_game.AdFinished", R"({ "RewardTypes": [ "Energy", "Other" ], "PlacemenTypes": [ "Default" ] })",
     "0A 02 00 02 12 01 00"},
    {"config_game.SituationalConfig.TriggerConfig", R"({ "OnFetchOffersFirstTime": { } })", "82 01 00"},
    {"config_game.SituationalConfig", R"({ "WaitForEnergyMsg": { }, "Triggers": [ { } ], "ShowPeriod": -1 })",
     "0A 00 1A 00 28 FF FF FF FF FF FF FF FF FF 01"},
    {"config_game.TripleOffersConfig",
     R"({ "Type": "Gift", "Layout": "Six", "UnlockedArrow2": "a", "WithoutLocks": true })",
     "08 03 50 01 82 01 01 61 A8 01 01"},
    {"config_game.BannedActionType", R"({ "BannedActionTypeID": 1, "DurationTime": 3600 })",
     "08 01 10 90 1C"},
    {"config_game.StrikeData", R"({ "Violation": { "ViolationTypeID": 5 } })", "12 02 08 05"},
    {"config_game.StrikeGroup", R"({ "MinLTV": 1.5 })", "09 00 00 00 00 00 00 F8 3F"},
    {"config_game.LabelType", R"({ "ExpiredAfter": 86400 })", "18 80 A3 05"},
};

// Valid bytes that our writer would not produce, and what it does produce once they are read. They
// cannot stand among the examples above, where the bytes must come back unchanged.
struct Rewrite {
    const char* type;
    const char* read;
    // Known fields come first by rising number, then the ones kept as unknown, in the order they
    // arrived.
    const char* written;
};

// Three rows traced. 08 01 08 02 0A 01 03 mixes single and packed numbers, and they join in order
// of arrival: 0A 03 01 02 03. 1A 03 0A 01 61 1A 02 10 05 brings field 3 twice, once with "a" in
// its field 1 and once with 5 in its field 2; the merged record has both, in 3 + 2 = 5 bytes. A0
// 06 is 32 + 6 * 128 = 800, so field 100 as a varint, which moves behind the known 08 05.
constexpr Rewrite cRewrites[] = {
    // Unpacked numbers are read, and written packed.
    {"pdata.ChangedFields", "08 03 08 0A", "0A 02 03 0A"},
    {"pdata.MatchProgress", "40 03 40 01 40 C8 01", "42 04 03 01 C8 01"},
    {"config_game.ExpandMatchesNewsType", "50 01 50 02", "52 02 01 02"},
    {"config_game.LadderEntry", "08 01 08 02 0A 01 03", "0A 03 01 02 03"},
    // A later value wins, a later record merges, and another member of a oneof replaces.
    {"invoices.Invoice", "08 01 08 02", "08 02"},
    {"config_game.ConfigRatingBoards", "1A 03 0A 01 61 1A 02 10 05", "1A 05 0A 01 61 10 05"},
    {"config_game.StrikeData", "12 02 08 05 0A 00", "0A 00"},
    {"config_common.Condition", "0A 00 12 00", "12 00"},
    // A later map entry replaces the earlier one whole.
    {"config_game.ConfigRateUs", "0A 07 0A 01 61 12 02 08 01 0A 07 0A 01 61 12 02 20 02",
     "0A 07 0A 01 61 12 02 20 02"},
    // Gaps in the numbering, and known numbers of another wire type, are kept and written last.
    {"invoices.Invoice", "A0 06 01 08 05", "08 05 A0 06 01"},
    {"invoices.Invoice", "0A 00 10 01 08 05", "08 05 0A 00 10 01"},
    {"pdata.Invites", "30 01 38 02", "38 02 30 01"},
    {"ladder.GetRoomRecordsRequest", "08 05 10 07 20 01", "08 05 20 01 10 07"},
    {"config_game.DiscoPartyContent", "30 01 38 01", "38 01 30 01"},
    {"config_game.PushNotificationsTriggers", "10 07 1A 01 78", "1A 01 78 10 07"},
};

// Turns the tables' hex text into raw bytes. An empty text gives an empty string, which is how a
// message with no field set is encoded. The result may hold zero bytes, as in 12 00, so go by its
// length and do not pass it on as a C string.
std::string Bytes(const char* hex) {
    std::istringstream stream(hex);
    std::string bytes;
    // Reading into an int takes a whole number up to the next space; a char would take a single
    // letter. The cast keeps the low eight bits, so C8 becomes one byte even where char is signed.
    // The failed read at the end of the text stops the loop.
    for (int byte = 0; stream >> std::hex >> byte;) bytes += static_cast<char>(byte);
    return bytes;
}

// Makes an empty message of a type known only by name, so the tables can list types without their
// headers. The descriptor leads to the type's prototype, and the prototype to a new object, which
// the caller owns. Only types whose generated code is linked into this test can be found.
std::unique_ptr<ProtoMessage> NewMessage(const std::string& typeName) {
    const auto* type = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(typeName);
    // The lookup gives null for an unknown name, and the factory needs a real descriptor. The
    // exception fails the running test and ends it, so later rows are not tried.
    if (!type) throw std::invalid_argument("no message is named " + typeName);
    // The factory keeps the prototype and shares it, so only the object from `New` may be changed
    // or deleted.
    return std::unique_ptr<ProtoMessage>(
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
}

// Takes each row around the whole circle: JSON to message to bytes, then bytes to message to JSON.
// Both halves share one message, so reading bytes has to replace what was there. Were it to merge,
// ChangedFields [ 3, 10 ] would come back as [ 3, 10, 3, 10 ] and the last check would fail.
TEST(WireFormat, JsonAndBytesTurnIntoEachOther) {
    for (const auto& [type, json, hex] : cExamples) {
        // Failures in a loop look alike, so this adds the row to their text. The checks do not
        // stop the test, and one run shows all the rows that differ.
        SCOPED_TRACE(std::string(type) + " " + json);
        const auto message = NewMessage(type);
        EXPECT_TRUE(ReadMessageJson(json, *message));
        EXPECT_EQ(MessageToBytes(*message), Bytes(hex));
        EXPECT_TRUE(ReadMessageBytes(Bytes(hex), *message));
        EXPECT_EQ(MessageToJson(*message), json);
    }
}

// Without its last byte, the last field of a row is incomplete. 10 05 becomes a tag with no value;
// 0A 02 03 0A promises two bytes and brings one; a ten-byte varint that loses its 01 ends in FF,
// whose top bit says that more follows. The reader must report this and not pass the rest off as a
// whole message.
TEST(WireFormat, EveryExampleCutShortIsRefused) {
    for (const auto& [type, json, hex] : cExamples) {
        const std::string bytes = Bytes(hex);
        // Just the first row has no bytes. For it `size() - 1` would wrap around and `substr`
        // would give the empty string again, which is a valid message, so the check for a refusal
        // would fail.
        if (bytes.empty()) continue;
        EXPECT_FALSE(ReadMessageBytes(bytes.substr(0, bytes.size() - 1), *NewMessage(type)))
            << type << " " << json;
    }
}

// Goes one way, from bytes through a message to bytes, since the two sides of a row differ by
// design. It pins that fields this schema does not know survive a read and a write, and that an
// unexpected wire type is no error.
TEST(WireFormat, OtherEncodingsAreWrittenBackInTheUsualForm) {
    for (const auto& [type, read, written] : cRewrites) {
        SCOPED_TRACE(std::string(type) + " " + read);
        const auto message = NewMessage(type);
        EXPECT_TRUE(ReadMessageBytes(Bytes(read), *message));
        EXPECT_EQ(MessageToBytes(*message), Bytes(written));
    }
}

}  // namespace
}  // namespace Orvane
