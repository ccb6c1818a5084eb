/*
 * Splits "host:port" at the first colon and gives nothing when the host is empty.
 */
#include "net/wire/Address.h"

#include "net/wire/Decimal.h"

namespace wire {

std::optional<Address> Address::parse(std::string_view text) {
  const size_t colon = text.find(':');
  if (colon == 0 || colon == std::string_view::npos) return std::nullopt;
  const int port = Decimal::toInt(text.substr(colon + 1));
  // Checked before the cast, which would turn 65537 into port 1.
  if (port <= 0 || port > UINT16_MAX) return std::nullopt;
  return Address{std::string(text.substr(0, colon)), static_cast<uint16_t>(port)};
}

}  // namespace wire
