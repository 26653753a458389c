/*
 * Checks how messages are read from and written to bytes and JSON, and how they are compared,
 * hashed and patched. Reading is all or nothing: a failed read leaves the target untouched, and a
 * successful one replaces all it held. Many tests compare the JSON text of a message, since it
 * shows exactly which fields are set. The last test covers the repair of invalid UTF-8.
 */
#include "protocol/message.h"

#include <gtest/gtest.h>

#include "config_common/conditions.pb.h"
#include "config_game/config_categories_catalog.pb.h"
#include "config_game/config_constants.pb.h"
#include "config_game/config_levels.pb.h"
#include "events/base_events.pb.h"
#include "login/login.pb.h"
#include "pdata/pdata_shared.pb.h"
#include "pdata/pdata_wallet.pb.h"
#include "protocol/message_json.h"
#include "protocol/utf8_repair.h"

namespace Orvane {
namespace {

using namespace std::string_literals;

// Puts the two counts in different lists of the same record, so swapping them gives a different
// wallet with the same numbers.
MSPData::PDataWallet WalletWith(int hints, int wands) {
    MSPData::PDataWallet wallet;
    auto& tokens = *wallet.mutable_walletinfo()->mutable_tokens();
    tokens.add_actualtokens()->set_count(hints);
    tokens.add_historytokens()->set_count(wands);
    return wallet;
}

TEST(Message, UnknownFieldsSurviveBytesButNotJson) {
    // The first pair is field 2 with the value 5. The second, 0x78, is field 15, which the type
    // does not know.
    const std::string bytes = "\x10\x05\x78\x01";
    const auto version = MessageFromBytes<Pdata::Version>(bytes).value();
    EXPECT_EQ(MessageToBytes(version), bytes);
    EXPECT_EQ(MessageToJson(version), R"({ "DataVer": "5" })");

    // The trip through JSON loses field 15. Equality and hash both notice, so unknown fields count
    // in them.
    const auto stripped = MessageFromJson<Pdata::Version>(MessageToJson(version)).value();
    EXPECT_FALSE(MessagesEqual(version, stripped));
    EXPECT_NE(MessageHash(version), MessageHash(stripped));
}

TEST(Message, MalformedBytesLeaveTheMessageAsItWas) {
    // In order: a length of 5 with only two bytes left, a number cut short, field number 0, an
    // invalid wire type, and a field whose one byte is not UTF-8. The third needs the s suffix
    // because it contains a zero byte.
    const std::string cases[] = {"\x10\x07\x0A\x05xy", "\x10\x80", "\x10\x07\x00\x01"s, "\x0F",
                                 "\x0A\x01\xFF"};
    for (const std::string& bytes : cases) {
        Pdata::TokenEntry entry;
        entry.set_count(3);
        EXPECT_FALSE(ReadMessageBytes(bytes, entry)) << testing::PrintToString(bytes);
        EXPECT_EQ(MessageToJson(entry), R"({ "Count": 3 })");
    }
    // No bytes at all are a valid message with no fields set.
    EXPECT_TRUE(MessageFromBytes<Pdata::TokenEntry>({}));
}

TEST(Message, ReadingReplacesRatherThanMerges) {
    auto wallet = WalletWith(1, 2);
    ASSERT_TRUE(ReadMessageJson(R"({"Version": {"Ver": 1}})", wallet));
    EXPECT_FALSE(wallet.has_walletinfo());
    ASSERT_TRUE(ReadMessageBytes("", wallet));
    EXPECT_FALSE(wallet.has_version());
}

TEST(Message, HashSeesChangesThatWouldCancelOut) {
    EXPECT_EQ(MessageHash(WalletWith(1, 2)), MessageHash(WalletWith(1, 2)));
    EXPECT_NE(MessageHash(WalletWith(1, 2)), MessageHash(WalletWith(2, 1)));
    // A hash that combined equal parts by exclusive or would lose both pairs and make these two
    // wallets the same.
    EXPECT_NE(MessageHash(WalletWith(3, 3)), MessageHash(WalletWith(4, 4)));

    // A record that is present but empty is not the same as an absent one.
    MSPData::PDataWallet withEmptyRecord;
    withEmptyRecord.mutable_walletinfo();
    EXPECT_NE(MessageHash(withEmptyRecord), MessageHash(MSPData::PDataWallet{}));
}

TEST(Message, EqualityIgnoresMapOrderButNotType) {
    MSEvents::Event forwards;
    MSEvents::Event backwards;
    for (int i = 0; i < 20; ++i) {
        (*forwards.mutable_headers())[std::to_string(i)] = "x";
        (*backwards.mutable_headers())[std::to_string(19 - i)] = "x";
    }
    EXPECT_TRUE(MessagesEqual(forwards, backwards));
    EXPECT_EQ(MessageToJson(forwards), MessageToJson(backwards));
    // Both messages are empty, so only their types can tell them apart.
    EXPECT_FALSE(MessagesEqual(Pdata::Version{}, Pdata::Tokens{}));
}

TEST(Message, ReplaceFieldTakesTheWholeFieldOrItsAbsence) {
    using Shared = MSPData::PDataShared;
    auto held = MessageFromJson<Shared>(
                    R"({"Version": {"Ver": 1}, "Settings": {"NameData": {}}, "ClientSettings": {}})")
                    .value();
    const auto diff = MessageFromJson<Shared>(R"({"Settings": {"RegionData": {}}})").value();
    // Settings is taken whole, so NameData disappears instead of being merged with RegionData.
    // ClientSettings is missing from the diff and is therefore cleared, while Version, which is
    // not named, stays.
    EXPECT_TRUE(ReplaceField(held, diff, Shared::kSettingsFieldNumber));
    EXPECT_TRUE(ReplaceField(held, diff, Shared::kClientSettingsFieldNumber));
    // A field number the type does not have is reported and changes nothing.
    EXPECT_FALSE(ReplaceField(held, diff, 99));
    EXPECT_EQ(MessageToJson(held), R"({ "Version": { "Ver": 1 }, "Settings": { "RegionData": { } } })");
}

TEST(Message, AppendedMapEntriesKeepTheirOrderInANestedMessage) {
    MSLogin::AuthRequest request;
    // The keys are neither ascending nor descending, so sorted output would show. The value 0xFF
    // is not UTF-8 and has to be repaired, or the read below would refuse the bytes.
    for (const char* key : {"z", "a", "m"}) {
        AppendMapEntry(*request.mutable_deviceinfo(), MSLogin::DeviceInfo::kDeviceInfoFieldNumber, key,
                       "\xFF");
    }
    EXPECT_EQ(MessageToJson(request),
              R"({ "DeviceInfo": { "DeviceInfo": { "z": "�", "a": "�", "m": "�" } } })");
    const auto received = MessageFromBytes<MSLogin::AuthRequest>(MessageToBytes(request)).value();
    EXPECT_EQ(received.deviceinfo().deviceinfo().size(), 3u);
}

TEST(MessageJson, SpacingLeavesTheInsideOfStringsAlone) {
    MSConfigGame::ConstantSet set;
    // Holds brackets, commas, an escaped quote and a final backslash, each of which could mislead
    // code that adds spaces by looking for punctuation or the end of a string.
    set.set_value(R"({"a":[1,"\"]}\)");
    set.add_segments("Żółć 🎨 ");
    const std::string text = MessageToJson(set);
    EXPECT_TRUE(text.starts_with(R"({ "Value": "{\"a\":[1,\"\\\"]}\\", "Segments": [ ")")) << text;
    EXPECT_TRUE(MessagesEqual(MessageFromJson<MSConfigGame::ConstantSet>(text).value(), set));
}

TEST(MessageJson, AcceptsEverySpellingOfTheMapping) {
    // Whole numbers may be quoted or written as 12.0, and 4294967295 is the largest that 32 bits
    // hold. A null leaves its field unset, so the last entry prints as an empty record.
    const auto category = MessageFromJson<MSConfigGame::ExternalCategoryType>(
        R"( {"Matches": [{"Order": "12"}, {"Order": 12.0}, {"Order": 4294967295}, {"Order": null}], "Hash": null} )");
    EXPECT_EQ(MessageToJson(category.value()),
              R"({ "Matches": [ { "Order": 12 }, { "Order": 12 }, { "Order": 4294967295 }, { } ] })");
    EXPECT_TRUE(MessageFromJson<MSConfigGame::ExternalCategoryType>(R"({"Matches": null})"));
    EXPECT_EQ(MessageFromJson<Pdata::Version>(R"({"DataVer": 12})").value().dataver(), 12u);
    EXPECT_EQ(MessageFromJson<MSEvents::Event>(R"({"Type": 14})").value().type(), MSEvents::ETRequest);
}

TEST(MessageJson, AnythingElseLeavesTheMessageAsItWas) {
    // Covers broken syntax, unknown or differently cased names, wrong types and numbers out of
    // range. An unknown name is refused even when its value is null, and 4294967296 is one more
    // than the field can hold.
    for (const char* text :
         {"", "null", "[]", "{", "{} x", R"({Name: "a"})", R"({'Name': 'a'})", R"({"Name": "a",})",
          R"({"Name": "a", "Title": "b"})", R"({"Title": null})", R"({"name": "a"})", R"({"Name": 5})",
          "{\"Name\": \"\xFF\"}", R"({"Matches": {}})", R"({"Matches": [null]})", R"({"Matches": [[{}]]})",
          R"({"Matches": [{"Order": 12.5}]})", R"({"Matches": [{"Order": -1}]})",
          R"({"Matches": [{"Order": 4294967296}]})"}) {
        MSConfigGame::ExternalCategoryType category;
        category.set_name("kept");
        EXPECT_FALSE(ReadMessageJson(text, category)) << text;
        EXPECT_EQ(MessageToJson(category), R"({ "Name": "kept" })") << text;
    }
    EXPECT_FALSE(MessageFromJson<MSEvents::Event>(R"({"Type": "ETNoSuchThing"})"));
    EXPECT_FALSE(MessageFromJson<MSConfigGame::ConstantSet>(R"({"IsDefault": "true"})"));
}

TEST(MessageJson, NumbersBeyondTheirFieldsAreRefused) {
    // 2147483648 is one above the largest signed 32-bit number, and 1e39 is beyond the range of a
    // float, which ends near 3.4e38. NaN and the infinities are refused even in quotes.
    for (const char* text :
         {R"({"Health": 5555555555555555555555555555555555555555555555555555555555555555550})",
          R"({"Health": 2147483648})", R"({"Health": 1.5})", R"({"ItemsCount": -1})", R"({"SizeX": 1e39})",
          R"({"SizeX": "NaN"})", R"({"SizeY": "Infinity"})", R"({"SizeY": "-Infinity"})"}) {
        EXPECT_FALSE(MessageFromJson<MSConfigGame::LevelType>(text)) << text;
    }
    EXPECT_EQ(MessageFromJson<MSConfigGame::LevelType>(R"({"Health": -1.0, "SizeX": "1.5", "SizeY": 3.4e38})")
                  .value()
                  .sizex(),
              1.5f);
}

TEST(MessageJson, EndlessNestingIsRefused) {
    constexpr int cDepth = 50'000;
    std::string text;
    for (int i = 0; i < cDepth; ++i) text += R"({"CompoundCondition1":)";
    // The braces are balanced, so depth is the only reason to refuse the text. A parser recursing
    // 50,000 levels could run out of stack.
    text += "{}" + std::string(cDepth, '}');
    EXPECT_FALSE(MessageFromJson<ConfigCommon::CompoundCondition>(text));
}

TEST(Utf8Repair, KeepsValidTextAndMakesTheRestReadable) {
    // Each byte that cannot be part of valid text becomes one replacement character: two for the
    // cut sequence, three for an encoded surrogate, four for a code point above U+10FFFF. A zero
    // byte is valid and stays.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"Żółć 🎨\0!"s, "Żółć 🎨\0!"s},
        {"caf\xE9!", "caf�!"},
        {"cut\xE2\x82", "cut��"},
        {"\xC0\x80", "��"},
        {"\xED\xA0\x80", "���"},
        {"\xF4\x90\x80\x80", "����"},
    };
    for (const auto& [text, repaired] : cases) EXPECT_EQ(RepairUtf8(text), repaired);
}

}  // namespace
}  // namespace Orvane
