#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

// One argument of strf. It exists so that the formatting library stays out of every other file.
struct FormatArgument {
  enum class Kind { Integer, Unsigned, Real, Text };

  FormatArgument(std::signed_integral auto value) : kind(Kind::Integer), integer(value) {}
  FormatArgument(std::unsigned_integral auto value) : kind(Kind::Unsigned), integer(static_cast<long long>(value)) {}
  FormatArgument(std::floating_point auto value) : kind(Kind::Real), real(value) {}
  FormatArgument(std::string_view value) : kind(Kind::Text), text(value) {}
  FormatArgument(const std::string& value) : kind(Kind::Text), text(value) {}
  FormatArgument(const char* value) : kind(Kind::Text), text(value ? value : "") {}

  Kind kind;
  long long integer = 0;
  double real = 0;
  std::string_view text;
};

std::string formatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments);

// printf into a string, safely: "%s" takes any kind of string and "%d" any width of integer (not a float). A format
// that does not fit its arguments is reported and comes back as it is.
template <class... Args>
std::string strf(std::string_view format, const Args&... args) {
  return formatArguments(format, {FormatArgument(args)...});
}
