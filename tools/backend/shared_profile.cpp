/*
 * Holds a working copy of one user's shared profile, either loaded or made up. The Change methods
 * note a field's number and give a reference for editing it; Commit then saves the whole profile
 * but returns a diff of the noted fields alone. Edits must be made before Commit, and are lost
 * without it.
 */
#include "backend/shared_profile.h"

#include "events/base_events.pb.h"
#include "profiles/profiles.pb.h"

namespace Tindra::Backend {
namespace {

using namespace Orvane;
using pdata::PDataShared;
using Record = profiles::GetProfileResponse::Entry;

constexpr const char* cRecordName = "shared";
constexpr std::size_t cNameSuffixLength = 4;

}  // namespace

SharedProfile::SharedProfile(Accounts& accounts, std::string userId)
    : _accounts(accounts), _userId(std::move(userId)) {
    // A version of 0 means that no record is stored. The made-up profile is not saved here and
    // keeps version 1, so its first Commit makes version 2.
    if (const auto record = accounts.Load<Record>(_userId, cRecordName); record.version() != 0) {
        _version = record.version();
        _data = MessageFromBytes<PDataShared>(record.payload()).value();
        return;
    }
    _data.mutable_version()->set_ver(1);
    _data.mutable_settings()->mutable_commoninfo()->set_userid(_userId);
    // The id "ab12cd34" gives the name "Player ab12".
    _data.mutable_settings()->mutable_namedata()->set_name("Player " + _userId.substr(0, cNameSuffixLength));
}

pdata::Settings& SharedProfile::ChangeSettings() {
    _changedFields.insert(PDataShared::kSettingsFieldNumber);
    return *_data.mutable_settings();
}

pdata::ClientSettings& SharedProfile::ChangeClientSettings() {
    _changedFields.insert(PDataShared::kClientSettingsFieldNumber);
    return *_data.mutable_clientsettings();
}

std::string SharedProfile::Commit() {
    Record record;
    record.set_version(++_version);
    record.set_payload(MessageToBytes(_data));
    _accounts.Save(_userId, cRecordName, record);

    PDataShared changes;
    // The exchange leaves the set empty for the next Commit while the loop runs over the old one.
    // Being a set, it lists a field once however often it was changed.
    for (const int field : std::exchange(_changedFields, {})) {
        changes.mutable_changedfields()->add_changedfields(static_cast<std::uint32_t>(field));
        ReplaceField(changes, _data, field);
    }
    events::PDataDiff diff;
    auto& entry = (*diff.mutable_diffs())[profiles::ProfileTypeOnlineShared];
    entry.set_profileid(profiles::ProfileTypeOnlineShared);
    entry.set_version(_version);
    entry.set_payload(MessageToBytes(changes));
    entry.set_ownerid(_userId);
    return MessageToBytes(diff);
}

}  // namespace Tindra::Backend
