// What the game reads back from its data folder.
#include "client_config_crc/config_crc.pb.h"
#include "data/configs/config_files.h"
#include "data/localization/localization_utils.h"
#include "data/notifications/default_serializer.h"
#include "data/profiles/pdata_file.h"
#include "data/profiles/records/local_match_copy.h"
#include "frame/storage/app_storage.h"
#include "frame/storage/hidden_helpers.h"
#include "frame/storage/text_encoding.h"
#include "fuzz/entrance.h"
#include "game/critterhunt/goals/goal_records.h"
#include "game/shared/critterhunt/hog_player_progress_data.h"
#include "online/logging/shipper.h"
#include "pdata/pdata_wallet.pb.h"
#include "protocol/message_json.h"
#include "support/game_services_fixture.h"

namespace Fuzz {
namespace {

using namespace Orvane;
using namespace Tindra;
using Path = std::filesystem::path;

// One device serves all entrances, so its folder and log carry over from input to input. Each
// entrance has to put back or clear what would disturb the next.
class Device : public Testing::GameServicesFixture {
public:
    Path Folder() const { return platform.folders.data; }
    void ForgetLog() { log.Clear(); }

    // As the start-up and the library do.
    static void UsePlayerData() {
        // Loading comes first, so that everything after it works on what was just read from the
        // folder.
        ProfilesManager& profiles = Testing::LoadPlayerData();
        profiles.InitNewWalletPDataFromConfig();
        profiles.OnTick();
        profiles.GetInProgressMatches();
        profiles.GetFinishedMatches();
        profiles.GetBonusMatches();
        profiles.GetAllTokens();
        profiles.CanShowAds("interstitial_start_match", true);
        Testing::PaintPicture(Testing::PictureId("plain"), 2, 8);
    }
};

// The file as it is now is the sample.
Entrance File(const Path& file, std::function<void()> read) {
    // The sample is read when the entrance is made, so the file has to exist by then. Each input
    // then overwrites it in full before the reader runs.
    return {{Engine::ReadFile(file).value()}, [=](std::string_view bytes) {
                Engine::WriteFile(file, bytes, Engine::Durability::CacheOnly);
                read();
                // A file that cannot be read may be set aside under this name, and it would
                // otherwise stay for the next input. Removing a file that is not there is no
                // error. The path is copied because concat changes the path it is called on.
                std::filesystem::remove(Path(file).concat(".unreadable-1"));
                Stand<Device>().ForgetLog();
            }};
}

template <class Record>
Entrance JsonRecord(std::vector<std::string> samples) {
    return {std::move(samples), [](std::string_view bytes) {
                // Writing the record out again also checks that whatever was accepted can be
                // saved. Any standard exception counts as a refusal.
                Tolerate([&] { Record::FromJson(TextEncoding::Decode(bytes)).ToJson(); });
            }};
}

Entrance WalletContents(const Path& file) {
    // The sample is the bare message, not the file. The input is written through PdataFile, so
    // changed contents arrive in a well-formed file and reach the code that uses the wallet, which
    // changes to the file's own bytes may not.
    MSPData::PDataWallet saved;
    PdataFile::Read(file, saved);
    return {{MessageToBytes(saved)}, [file](std::string_view bytes) {
                const auto wallet = MessageFromBytes<MSPData::PDataWallet>(bytes);
                if (!wallet) return;
                PdataFile::Write(file, *wallet);
                Device::UsePlayerData();
                Stand<Device>().ForgetLog();
            }};
}

Entrance LocalCopy(const MSPData::MatchProgress& progress, const Path& walletFile) {
    // The progress and the wallet are captured by value, as they were when the entrances were
    // made.
    return {{MessageToJson(progress)},
            [=, wallet = Engine::ReadFile(walletFile).value()](std::string_view text) {
                // Other entrances overwrite this same file, so the good wallet is put back before
                // each input.
                Engine::WriteFile(walletFile, wallet, Engine::Durability::CacheOnly);
                AppStorage::Add(PlayerPrefsKeys::MatchProgressData + progress.matchid(), std::string(text));
                // Player data is loaded only if the copy could be read. The copy is then removed
                // either way, so that the next input does not meet it.
                if (LocalMatchCopy::Read(progress.matchid())) Device::UsePlayerData();
                LocalMatchCopy::Remove(progress.matchid());
                Stand<Device>().ForgetLog();
            }};
}

}  // namespace

std::vector<Entrance> MakeEntrances() {
    const Path folder = Stand<Device>().Folder();
    // From here to the return the order matters: the player data has to be loaded, a picture
    // painted and the result saved before the wallet's file can be read as a sample.
    Device::UsePlayerData();
    const auto progress = Testing::PaintPicture(Testing::PictureId("tall"), 3, 18);
    Testing::SavePlayerData();
    const Path wallet = folder / CurrentAppData().UserID() / "pdata/wallet.bytes";
    const Path reminders = folder / "reminders";
    // Reminders and the log queue are written here for the same reason, to give their entrances a
    // file to start from.
    DefaultSerializer(reminders).Serialize({{.Notification = {.Id = 1, .Title = "Title", .Body = "Body"}}});
    const Path logQueue = folder / "log_queue";
    Engine::WriteFile(logQueue, R"([{"message": "text", "level": "INFO"}])");
    // This table's encoded form is unhidden to make the sample, and the reader hides each input
    // again before decoding it. The fuzzer's changes thus fall on the text beneath the hiding.
    ClientProto::ConfigCrcEntry table;
    table.set_configdata("table");

    // The list is built from top to bottom before any entrance runs, so all samples come from
    // files that no input has touched.
    return {
        File(wallet, [wallet] { PdataFile::Read(wallet, *std::make_unique<MSPData::PDataWallet>()); }),
        WalletContents(wallet),
        LocalCopy(*progress, wallet),
        File(reminders, [reminders] { DefaultSerializer(reminders).Deserialize(); }),
        File(logQueue,
             [logQueue] {
                 // A new shipper for each input takes up the queue just written, with nothing
                 // remembered from the last one.
                 Shipper shipper(logQueue);
                 shipper.Init({});
                 shipper.Flush({});
             }),
        {{HiddenHelpers::Unhide(ConfigFiles::Encode(table))},
         [](std::string_view text) { Tolerate([&] { ConfigFiles::Decode(HiddenHelpers::Hide(text)); }); }},
        {{R"([{"id": "greeting", "translation": "Hello %s, %02i"}])"},
         [](std::string_view text) { Tolerate([&] { LocalizationUtils::ParseLocalization(text); }); }},
        JsonRecord<HogPlayerProgressData>(
            {HogPlayerProgressData{.HogLevelData = {.ProgressData = {.FoundPetIds = {1, 2}}}}.ToJson()}),
        // The second holds a count beyond the range of an int.
        JsonRecord<HogDailyProgressData>(
            {HogDailyProgressData().ToJson(),
             "\xEF\xBB\xBF"
             R"({"DayIndex":0,"FinishTimestamp":0,"CurrentItemsCount":)"
             R"(5555555555555555555555555555555555555555555555555555555555555555550,"IsFinished":false})"}),
        JsonRecord<HogProgressData>({HogProgressData().ToJson()}),
    };
}

}  // namespace Fuzz
