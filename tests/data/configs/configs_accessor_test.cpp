/*
 * Registers a few tables with a sample accessor, feeds it JSON turned into message bytes, and
 * checks which targets are filled. Registration ties a table id to a descriptor and to the fields
 * that Init later writes. The descriptor also converts JSON, from text or from a file.
 */
#include "data/configs/configs_accessor.h"

#include "client_config_crc/config_crc.pb.h"
#include "client_config_tokens/config_tokens.pb.h"
#include "engine/storage/files.h"
#include "frame/storage/crc_generate_utils.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace Orvane {
namespace {

using ClientProto::ViewData_Token;
using ClientProto::ViewDataTokensCollection;

// Two map registrations share id 1 and both are filled, the second through a function that builds
// its values. Of the two single registrations for id 3, only the first receives data.
struct SampleAccessor final : ConfigsAccessor {
    SampleAccessor() {
        RegisterConfig(1, "tokens", &ViewDataTokensCollection::tokensdata, tokens);
        RegisterConfig(
            1, "ignored", &ViewDataTokensCollection::tokensdata,
            [](const std::string& key, const auto& token) { return key + token->textname(); }, names);
        RegisterSingleConfig(2, "icons", &ViewData_Token::iconsdata, icons);
        RegisterSingleConfig(3, "whole", whole);
        RegisterSingleConfig(3, "again", never);
    }

    void Load(int id, std::string_view json) {
        ConfigEntries entries;
        // An entry whose id was never registered must be logged and skipped, without stopping the
        // others.
        entries[99];
        entries[id].set_configdata(MessageToBytes(*GetConfigDescriptor(id)->ParseJson(json)));
        Init(entries);
    }

    ConfigMap<ViewData_Token> tokens;
    Engine::OrderedMap<std::string, std::string> names;
    ConfigPtr<ClientProto::ViewData_Icons> icons;
    ConfigPtr<ViewData_Token> whole;
    ConfigPtr<ViewData_Token> never;
};

TEST(ConfigsAccessorTest, EveryKindOfRegistrationIsFilledAndMapsNeverLoseAKey) {
    Testing::LogCapture log;
    SampleAccessor accessor;
    accessor.Load(1, R"({"TokensData":{"a":{"TextName":"1"},"b":{"TextName":"2"}}})");
    // This table no longer has the key a, yet a keeps its old value, while b is updated to 3 and
    // its derived name to b3.
    accessor.Load(1, R"({"TokensData":{"b":{"TextName":"3"}}})");
    accessor.Load(2, R"({"IconsData":{"small_icon":"s"}})");
    accessor.Load(3, R"({"TextName":"w"})");

    EXPECT_EQ(accessor.tokens.at("a")->textname(), "1");
    EXPECT_EQ(accessor.names.at("b"), "b3");
    EXPECT_EQ(accessor.icons->small_icon(), "s");
    EXPECT_EQ(accessor.whole->textname(), "w");
    EXPECT_FALSE(accessor.never);
    EXPECT_EQ(accessor.ConfigNameToIdMap().size(), 3u);
    EXPECT_TRUE(log.Contains("Not found descriptor for config: 99"));
}

TEST(ConfigsAccessorTest, AJsonFileBecomesBytesWithTheChecksumOfItsText) {
    Testing::LogCapture log;
    const Testing::TempFolder folder;
    const std::string json = R"({"TextName":"w"})";
    Engine::WriteFile(folder.Path() / "table.json", json);
    const SampleAccessor accessor;

    const auto stream =
        accessor.GetConfigDescriptor(3)->GetBinaryStreamFromFile(folder.Path() / "table.json");
    EXPECT_EQ(MessageFromBytes<ViewData_Token>(stream.value().bytes).value().textname(), "w");
    // The checksum covers the JSON text as it stands in the file, not the message bytes made from
    // it.
    EXPECT_EQ(stream->crc, CrcGenerateUtils::Compute(json));
    // A missing file is logged as fatal but still returns an empty result rather than throwing.
    EXPECT_FALSE(accessor.GetConfigDescriptor(3)->GetBinaryStreamFromFile(folder.Path() / "missing"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Fatal, "Error in reading config data for 'whole'"));
}

}  // namespace
}  // namespace Orvane
