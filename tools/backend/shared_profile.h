// A user's shared profile with its version, as the server keeps and changes it.
#pragma once

#include <set>

#include "backend/accounts.h"
#include "pdata/pdata_shared.pb.h"

namespace Tindra::Backend {

class SharedProfile final {
public:
    // A user who has changed nothing has a made-up name.
    SharedProfile(Accounts& accounts, std::string userId);

    std::uint64_t Version() const { return _version; }
    const pdata::PDataShared& Data() const { return _data; }

    // Each marks its field as changed.
    pdata::Settings& ChangeSettings();
    pdata::ClientSettings& ChangeClientSettings();
    // Saves the changes as the next version, and gives them as a serialized diff.
    std::string Commit();

private:
    Accounts& _accounts;
    std::string _userId;
    std::uint64_t _version = 1;
    pdata::PDataShared _data;
    std::set<int> _changedFields;
};

}  // namespace Tindra::Backend
