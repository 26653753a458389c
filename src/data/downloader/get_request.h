// One file to fetch from the content server, as the downloader sees it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Orvane {

// A file's bytes, or none when there is no file.
using FileData = std::optional<std::string>;

class IGetRequest {
public:
    virtual ~IGetRequest() = default;

    // Asked each time the request leaves a queue. False ends it without data.
    virtual bool IsRequired() = 0;
    // For the request itself to call, when it is made or from `IsRequired`.
    virtual void MakeAddresses() = 0;
    virtual void DecRetriesCount() = 0;
    // After each read from the disk and each attempt on the web.
    virtual void SetResult(std::uint32_t code, bool isSuccess, FileData data) = 0;

    virtual const std::string& FullWebAddress() const = 0;
    // A built-in copy that callers try first; the downloader never does.
    virtual const std::filesystem::path& FullLocalPath() const = 0;
    // Empty for a file that is never cached.
    virtual const std::filesystem::path& FullCachePath() const = 0;
    virtual const std::filesystem::path& FullEmbeddedPath() const = 0;

    // The largest is served first.
    virtual float Priority() const = 0;
    // The attempts on the web that are left.
    virtual int LostRetriesCount() const = 0;
    // The cached file is scrambled. If also versioned it is wrapped as a record, which only text survives.
    virtual bool IsHidden() const = 0;
    virtual bool IsVersioned() const = 0;
    // A shipped copy may lie at `FullEmbeddedPath`.
    virtual bool IsEmbedded() const = 0;
    virtual const FileData& Data() const = 0;
};

// A file that is always wanted, tried twice and cached as it comes. A subclass fills in `_addresses`.
class PlainGetRequest : public IGetRequest {
public:
    explicit PlainGetRequest(float priority) : _priority(priority) {}

    bool IsRequired() override { return true; }
    void DecRetriesCount() override { --_lostRetriesCount; }
    void SetResult(std::uint32_t, bool, FileData data) override { _data = std::move(data); }

    const std::string& FullWebAddress() const override { return _addresses.web; }
    const std::filesystem::path& FullLocalPath() const override { return _addresses.local; }
    const std::filesystem::path& FullCachePath() const override { return _addresses.cache; }
    const std::filesystem::path& FullEmbeddedPath() const override { return _addresses.embedded; }

    float Priority() const override { return _priority; }
    int LostRetriesCount() const override { return _lostRetriesCount; }
    bool IsHidden() const override { return false; }
    bool IsVersioned() const override { return false; }
    bool IsEmbedded() const override { return false; }
    const FileData& Data() const override { return _data; }

protected:
    struct Addresses {
        std::string web;
        std::filesystem::path local;
        std::filesystem::path cache;
        std::filesystem::path embedded;
    };

    Addresses _addresses;

private:
    float _priority;
    int _lostRetriesCount = 2;
    FileData _data;
};

}  // namespace Orvane
