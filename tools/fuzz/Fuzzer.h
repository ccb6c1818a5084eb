#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

// Each fuzzer defines this, and aborts on whatever must not happen.
void fuzz(std::string_view input);

// NOLINTNEXTLINE(misc-definitions-in-headers): a fuzzer is one source file
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  fuzz({data, size});
  return 0;
}

// What a stream reader makes of the bytes when they arrive in pieces of that size.
template <class Reader>
auto readInPieces(std::string_view bytes, size_t pieceSize) {
  Reader reader;
  std::vector<typename decltype(reader.next())::value_type> items;
  for (size_t at = 0; at < bytes.size(); at += pieceSize) {
    reader.feed(bytes.substr(at, pieceSize));
    while (auto item = reader.next()) items.push_back(std::move(*item));
  }
  return items;
}
