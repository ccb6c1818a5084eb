/*
 * Returns two texts compiled in from macros that the build must define.
 */
#include "net/wire/BuildSettings.h"

namespace wire {

std::string_view clientPassword() { return BRIDGEHEAD_CLIENT_PASSWORD; }
std::string_view logoutCode() { return BRIDGEHEAD_LOGOUT_CODE; }

}  // namespace wire
