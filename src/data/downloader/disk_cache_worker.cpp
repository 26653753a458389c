#include "data/downloader/disk_cache_worker.h"

#include "client_configs_crc/client_saved_pdata.pb.h"
#include "engine/log/logger.h"
#include "frame/storage/compression_utils.h"
#include "frame/storage/hidden_helpers.h"
#include "frame/storage/io_utils.h"
#include "protocol/message.h"

namespace Orvane {
namespace {

const Engine::Logger cLog{"DiskCacheWorker"};

constexpr std::uint32_t cDiskResultCode = 200;

bool Exists(const std::filesystem::path& file) {
    try {
        return IOUtils::IsFileExist(file);
    } catch (const std::exception& error) {
        cLog.Error(error, "failed to check that file exists: {0}", file);
        return false;
    }
}

std::string Wrap(std::string_view text) {
    ClientProto::ClientSavedPdata record;
    record.set_version(1);
    record.set_pdatastream(HiddenHelpers::Hide(CompressionUtils::ToUnicodeBase64(text)));
    return MessageToBytes(record);
}

std::string Unwrap(std::string_view bytes) {
    const auto record = MessageFromBytes<ClientProto::ClientSavedPdata>(bytes);
    if (!record) throw std::runtime_error("Malformed record");
    return CompressionUtils::FromUnicodeBase64(HiddenHelpers::Unhide(record->pdatastream()));
}

}  // namespace

DiskCacheWorker::Form DiskCacheWorker::CacheForm() const {
    if (!_request.IsHidden()) return Form::Plain;
    return _request.IsVersioned() ? Form::Wrapped : Form::Scrambled;
}

void DiskCacheWorker::HandleRequest() {
    if (Exists(_request.FullCachePath())) Read(_request.FullCachePath(), CacheForm());
    if (_request.Data() || !_request.IsEmbedded() || !Exists(_request.FullEmbeddedPath())) return;
    Read(_request.FullEmbeddedPath(), CacheForm() == Form::Wrapped ? Form::Wrapped : Form::Plain);
    SaveDataToDisk();
}

void DiskCacheWorker::Read(const std::filesystem::path& file, Form form) {
    FileData data;
    try {
        // A power cut can leave a cache file empty.
        if (auto bytes = IOUtils::ReadBinaryFile(file); bytes && !bytes->empty()) {
            if (form == Form::Scrambled) HiddenHelpers::XorBytes(*bytes);
            data = form == Form::Wrapped ? Unwrap(*bytes) : std::move(*bytes);
        }
    } catch (const std::exception& error) {
        cLog.Error(error, "failed to read file: {0}", file);
    }
    const bool isSuccess = data.has_value();
    _request.SetResult(cDiskResultCode, isSuccess, std::move(data));
}

void DiskCacheWorker::SaveDataToDisk() const {
    const FileData& data = _request.Data();
    if (!data || _request.FullCachePath().empty()) return;
    switch (CacheForm()) {
        case Form::Plain: return Write(*data);
        case Form::Wrapped: return Write(Wrap(*data));
        case Form::Scrambled: {
            std::string copy = *data;
            return Write(HiddenHelpers::XorBytes(copy));
        }
    }
}

void DiskCacheWorker::Write(std::string_view bytes) const {
    const auto& file = _request.FullCachePath();
    try {
        IOUtils::CreateDirectory(file.parent_path());
    } catch (const std::exception& error) {
        cLog.Error(error, "failed to create folder: {0}", file);
    }
    try {
        IOUtils::WriteBinaryFile(file, bytes, Engine::Durability::CacheOnly);
    } catch (const std::exception& error) {
        cLog.Error(error, "failed to write data: {0}", file);
    }
}

}  // namespace Orvane
