#pragma once

#include <string>

// A random id kept in a private file, made on first use. The platform account is one: whoever knows it can log in as
// this player. Throws a std::runtime_error when the file can be neither read nor written.
std::string loadIdentity(const std::string& path);
