/*
 * Gets the texts in two stages. Loading takes a stored set from the cache file or the built-in
 * resources and remembers its checksum; saving sends that checksum to the server and returns at
 * once. The answer comes later to a callback, which unpacks the set, stores it for the next start
 * and puts it into the table of texts. Load before saving, or the request carries the checksum's
 * starting value.
 */
#include "data/localization/i18n_loader_repository.h"

#include "client_config_crc/config_crc.pb.h"
#include "data/localization/localization_manager.h"
#include "data/localization/localization_utils.h"
#include "engine/log/logger.h"
#include "engine/tasks/waits.h"
#include "frame/app/app_settings.h"
#include "frame/storage/compression_utils.h"
#include "frame/storage/io_utils.h"
#include "frame/storage/resources_utils.h"
#include "loc/loc.pb.h"
#include "platform/folders.h"
#include "protocol/utf8_repair.h"

namespace Orvane {
namespace {

using ClientProto::LocalizationCacheEntry;
using LocalizationManager::DefaultLanguageCode;

const Engine::Logger cLog{"Ci18NLoaderRepository"};

constexpr const char* cLocalizationsDataSubPath = "Localizations/General/";

struct TranslationSet {
    std::uint32_t crc = 0;
    std::vector<JsonLocalizationEntry> texts;
};

// The same name goes into the request and then finds the set in the response and its checksum in
// the metadata.
std::string ServerSetName() {
    return "Client:" + DefaultLanguageCode();
}

std::filesystem::path CacheFile() {
    return Platform::Get<Platform::Folders>().data / cLocalizationsDataSubPath /
           (DefaultLanguageCode() + ".bytes");
}

// No entry gives no set, but malformed JSON throws, so callers need a try block around this.
std::optional<TranslationSet> Parse(const std::optional<LocalizationCacheEntry>& entry) {
    if (!entry) return std::nullopt;
    return TranslationSet{entry->crc(), LocalizationUtils::ParseLocalization(entry->utf8data())};
}

// Each source has its own try block, so a damaged cache file is logged and the built-in set still
// gets its turn.
std::optional<TranslationSet> LoadLanguageData() {
    const std::string& code = DefaultLanguageCode();
    try {
        if (AppSettings::Instance().TransportType == eTransportTypes::Online) {
            if (auto cached = Parse(IOUtils::ReadBinaryObject<LocalizationCacheEntry>(CacheFile())))
                return cached;
        }
    } catch (const std::exception& error) {
        cLog.Info("error when try load external cached localization data for language {0}: {1}", code,
                  error.what());
    }
    try {
        return Parse(
            ResourcesUtils::ReadBinaryObject<LocalizationCacheEntry>(cLocalizationsDataSubPath + code));
    } catch (const std::exception& error) {
        cLog.Error(error, "error when try load embedded localization data for language {0}", code);
        return std::nullopt;
    }
}

void SaveToCache(const LocalizationCacheEntry& entry) {
    try {
        IOUtils::WriteBinaryObject(CacheFile(), entry, Engine::Durability::CacheOnly);
    } catch (const std::exception& error) {
        cLog.Error(error, "error when try save cached localization data for language {0}",
                   DefaultLanguageCode());
    }
}

}  // namespace

Engine::Task<> Ci18NLoaderRepository::LoadAsync(Engine::CancellationToken token) {
    if (const auto set = LoadLanguageData()) {
        // If neither source gave a set, this stays at `cNoCrc` and the request is sent with that.
        _localLoadedLangCrc = set->crc;
        LocalizationUtils::SetupLocalizedData(set->texts);
    } else {
        cLog.Warn("failed to load localizations for {0}", DefaultLanguageCode());
    }
    co_await Engine::NextFrame(token);
}

Engine::Task<> Ci18NLoaderRepository::SaveAsync(Engine::CancellationToken) {
    _online->LocService().GetLatestTranslationsViaCDN(
        {{ServerSetName(), _localLoadedLangCrc}},
        _tasks.Guard(std::bind_front(&Ci18NLoaderRepository::OnTranslationsReceived, this)),
        /*isCsvFormat=*/false);
    return {};
}

void Ci18NLoaderRepository::OnTranslationsReceived(int code, const MSLoc::GetTranslationsResponse* response) {
    // Set before the checks, so a failed answer also ends the wait of whoever polls `IsReady`.
    _isReady = true;
    if (!ResponseCode::IsSuccessStatusCode(code) || !response) {
        cLog.Error("error response code {0} on request GetLatestTranslationsViaCDN.", code);
        return;
    }
    const std::string setName = ServerSetName();
    // An answer without this set leaves the texts, the checksum and the cache file as they are.
    if (!response->locales().contains(setName)) return;
    try {
        LocalizationCacheEntry entry;
        // `at` throws when the metadata lacks the set; the handler below logs it, and nothing has
        // been changed by then.
        entry.set_crc(_online->LocService().LastCrcFromMetadata().at(setName));
        // The repair comes before parsing because the JSON parser rejects invalid UTF-8.
        entry.set_utf8data(RepairUtf8(CompressionUtils::DecompressFromZip(response->locales().at(setName))));
        // Parsing comes before saving, so a set that cannot be read does not replace a usable
        // cache file.
        const auto texts = LocalizationUtils::ParseLocalization(entry.utf8data());
        // A failed write is logged inside and does not throw, so the new texts are still used in
        // this session.
        SaveToCache(entry);
        _localLoadedLangCrc = entry.crc();
        LocalizationUtils::SetupLocalizedData(texts);
    } catch (const std::exception& error) {
        cLog.Error(error, "error when try import localization data for language {0}", DefaultLanguageCode());
    }
}

}  // namespace Orvane
