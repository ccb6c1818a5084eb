#pragma once

#include <string>

// An own account, as its login and registration forms give it.
struct UserBean {
  std::string movraId;
  std::string password;
  std::string nickname;
  std::string qq;
  std::string signature;
  std::string avatar;
};
