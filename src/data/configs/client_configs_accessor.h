// The one table that exists only on the device: how each kind of token is shown.
#pragma once

#include "data/configs/configs_accessor.h"
#include "frame/singletons/singleton_custom_created.h"

namespace Orvane {

class ClientConfigsAccessor final : public ConfigsAccessor,
                                    public SingletonCustomCreated<ClientConfigsAccessor> {
public:
    // The client's own id: the server never hears of it.
    static constexpr int cViewDataTokensId = 3;

    ClientConfigsAccessor();

    const ConfigMap<ClientProto::ViewData_Token>& TokensData() const { return _tokensData; }

private:
    ConfigMap<ClientProto::ViewData_Token> _tokensData;
};

}  // namespace Orvane
