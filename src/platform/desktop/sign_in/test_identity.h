// The one identity that a desktop can sign in with. Only the local server knows it, and it proves nothing.
#pragma once

namespace Platform::TestIdentity {

constexpr const char* cUserId = "test-identity";
constexpr const char* cName = "Test identity";
// A token is this, followed by the user's id.
constexpr const char* cTokenPrefix = "test-token:";

}  // namespace Platform::TestIdentity
