/*
 * Ties the token table to its map at construction, so that filling the accessor fills the map.
 */
#include "data/configs/client_configs_accessor.h"

#include "client_config_tokens/config_tokens.pb.h"

namespace Orvane {

ClientConfigsAccessor::ClientConfigsAccessor() {
    RegisterConfig(cViewDataTokensId, "view_data_tokens", &ClientProto::ViewDataTokensCollection::tokensdata,
                   _tokensData);
}

}  // namespace Orvane
