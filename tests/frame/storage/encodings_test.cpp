/*
 * Checks the encodings behind the storage against outside references: the output of openssl and
 * gzip, the standard CRC-32 check value and bytes written out by hand. Both programs must
 * therefore be installed where the tests run. The other half of the checks is about refusal, since
 * damaged or shortened input has to throw.
 */
#include <cstdio>

#include "frame/storage/base64.h"
#include "frame/storage/compression_utils.h"
#include "frame/storage/crc_generate_utils.h"
#include "frame/storage/hidden_helpers.h"
#include "frame/storage/text_encoding.h"

using namespace Orvane;
using namespace std::string_literals;

namespace {

// Runs the command in a shell and returns what it prints, at most 4096 bytes. The length comes
// from fread, so zero bytes in binary output are kept.
std::string Output(const std::string& command) {
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output(4096, '\0');
    output.resize(std::fread(output.data(), 1, output.size(), pipe.get()));
    return output;
}

class HiddenHelpersTest : public testing::Test {
    void SetUp() override { HiddenHelpers::Configure({.unique = "abcd1234", .xorKey = 1}); }
    // The configuration is shared by the whole process, so each test puts the defaults back.
    void TearDown() override { HiddenHelpers::Configure({}); }
};

TEST_F(HiddenHelpersTest, AgreesWithOpenSsl) {
    // The cipher works on blocks of 8 bytes: the empty text becomes one block of padding, and the
    // 8 characters need a second block for theirs. The last text has characters of several bytes.
    for (const std::string text : {"", "12345678", R"({"name":"Zoë Ёжик","count":3})"}) {
        // Key and start vector are both the configured text in hex, with "a" as 61 and "1" as 31.
        // The options -a -A ask for base64 on a single line.
        const std::string expected =
            Output(fmt::format("printf %s '{}' | openssl enc -des-cbc -provider legacy -provider default "
                               "-K 6162636431323334 -iv 6162636431323334 -a -A",
                               text));
        EXPECT_EQ(HiddenHelpers::Hide(text), expected);
        EXPECT_EQ(HiddenHelpers::Unhide(expected), text);
    }
}

TEST_F(HiddenHelpersTest, RefusesDamagedTextAndOtherKeys) {
    const std::string hidden = HiddenHelpers::Hide("the player's wallet");
    // The last one is valid base64, but its 16 characters hold 12 bytes, which is not a whole
    // number of blocks.
    for (const std::string& bad : {""s, "not base64!"s, "QQ==QQ=="s, hidden.substr(0, 16)}) {
        EXPECT_THROW(HiddenHelpers::Unhide(bad), std::runtime_error) << bad;
    }
    HiddenHelpers::Configure({});
    EXPECT_THROW(HiddenHelpers::Unhide(hidden), std::runtime_error);
    EXPECT_THROW(HiddenHelpers::Configure({.unique = "short"}), std::invalid_argument);
}

TEST_F(HiddenHelpersTest, XorChangesOnlyTheFirstTwentyBytes) {
    std::string small(5, 'b');
    std::string large(100, 'b');
    // With the key 1, "b" (0x62) becomes "c" (0x63). Text shorter than twenty bytes is changed
    // throughout and keeps its length.
    EXPECT_EQ(HiddenHelpers::XorBytes(small), "ccccc");
    EXPECT_EQ(HiddenHelpers::XorBytes(large), std::string(20, 'c') + std::string(80, 'b'));
}

TEST(Crc, GivesTheStandardCheckValueInOneStepOrMany) {
    EXPECT_EQ(CrcGenerateUtils::Compute(""), 0u);
    EXPECT_EQ(CrcGenerateUtils::Compute("123456789"), 0xCBF43926u);

    CrcGenerateUtils crc;
    crc.UpdateByte('1');
    crc.Update({}, 0, 0);
    // Offset 2 and count 8 cut "23456789" out of the dots, which completes the check text begun
    // with '1'.
    crc.Update("..23456789..", 2, 8);
    EXPECT_EQ(crc.Value(), 0xCBF43926u);
    EXPECT_THROW(crc.Update("abc", 0, -1), std::out_of_range);
    // Two bytes from offset 2 would end at 4, past the three that are there.
    EXPECT_THROW(crc.Update("abc", 2, 2), std::out_of_range);
}

TEST(Compression, SpeaksGzipAndRefusesWhatIsCutShort) {
    // A gzip stream may consist of several members, and all of them have to be unpacked, not just
    // the first.
    EXPECT_EQ(CompressionUtils::DecompressFromZip(Output("printf one | gzip; printf two | gzip")), "onetwo");

    const std::string text(100'000, 'x');
    const std::string zipped = CompressionUtils::CompressToZip(text);
    EXPECT_EQ(CompressionUtils::DecompressFromZip(zipped), text);
    // The missing byte belongs to the trailer, so all the text could be unpacked and the input
    // must be refused all the same.
    EXPECT_THROW(CompressionUtils::DecompressFromZip(zipped.substr(0, zipped.size() - 1)),
                 std::runtime_error);
    EXPECT_THROW(CompressionUtils::DecompressFromZip("plain text"), std::runtime_error);
}

TEST(Compression, UnicodeBase64CarriesUtf16) {
    const std::string packed = CompressionUtils::ToUnicodeBase64("aé🦊");
    // UTF-16 with the low byte first and no mark: é is E9 00, and the fox, beyond 16 bits, takes
    // the pair D83E DD8A. The suffix s keeps the zero bytes in the literal.
    EXPECT_EQ(CompressionUtils::DecompressFromZip(FromBase64(packed)), "a\0\xE9\0\x3E\xD8\x8A\xDD"s);
    EXPECT_EQ(CompressionUtils::FromUnicodeBase64(packed), "aé🦊");
    EXPECT_EQ(CompressionUtils::FromUnicodeBase64(CompressionUtils::ToUnicodeBase64("")), "");
}

TEST(TextEncoding, FollowsTheByteOrderMark) {
    // In turn: no mark, read as UTF-8, then the marks of UTF-8, UTF-16 low byte first and UTF-16
    // high byte first.
    for (const std::string& bytes : {"é"s, "\xEF\xBB\xBFé"s, "\xFF\xFE\xE9\0"s, "\xFE\xFF\0\xE9"s}) {
        EXPECT_EQ(TextEncoding::Decode(bytes), "é");
    }
}

}  // namespace
