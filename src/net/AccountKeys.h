#pragma once

#include <string>

#include "engine/core/Format.h"

// The settings keys under which a login is remembered.
namespace AccountKeys {

inline constexpr char kChosenServer[] = "serverId";

inline std::string accountId(int serverId) { return strf("s%d_movraId", serverId); }
inline std::string nickname(int serverId) { return strf("s%d_nickname", serverId); }
// The command that reports a battle, until the server has confirmed it.
inline std::string owedBattleResult(int userId) { return strf("u%dCmatch", userId); }

}  // namespace AccountKeys
