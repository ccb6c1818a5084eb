/*
 * Formats printf-style text by handing each argument to the fmt library in the type its kind
 * names, and falls back to the bare format when the two do not fit.
 */
#include "engine/core/Format.h"

#include <fmt/args.h>
#include <fmt/printf.h>

#include "engine/core/Log.h"

std::string formatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments) {
  fmt::dynamic_format_arg_store<fmt::printf_context> store;
  for (const FormatArgument& argument : arguments) {
    switch (argument.kind) {
      case FormatArgument::Kind::Integer: store.push_back(argument.integer); break;
      // Undoes the cast in FormatArgument: the largest 64-bit value is held as -1 and comes back
      // whole.
      case FormatArgument::Kind::Unsigned: store.push_back(static_cast<unsigned long long>(argument.integer)); break;
      case FormatArgument::Kind::Real: store.push_back(argument.real); break;
      case FormatArgument::Kind::Text: store.push_back(fmt::string_view(argument.text)); break;
    }
  }
  try {
    return fmt::vsprintf(fmt::string_view(format), fmt::printf_args(store));
  } catch (const fmt::format_error&) {
    reportMissing("fitting arguments for the format", format);
    return std::string(format);
  }
}
