// A component of the main screen that is handed the game's data when the scene starts.
#pragma once

namespace Tindra {

class IAppDataProvider;

class IDataLinked {
public:
    virtual ~IDataLinked() = default;
    virtual void LinkWithProvider(IAppDataProvider& provider) = 0;
};

}  // namespace Tindra
