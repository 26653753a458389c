// The online core, as the rest of the game reaches it through the locator.
#pragma once

namespace Orvane {

class IConfigsService;
class ILocService;

class IOnline {
public:
    virtual ~IOnline() = default;

    virtual bool IsOfflineMode() const = 0;
    // The shared profile, the game base and the wallet have all come from the server.
    virtual bool IsReady() const = 0;

    virtual IConfigsService& ConfigsService() = 0;
    virtual ILocService& LocService() = 0;
};

}  // namespace Orvane
