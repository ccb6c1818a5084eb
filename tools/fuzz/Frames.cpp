// Any bytes as the game protocol's stream, in both directions. How they were split must make no difference.

#include "net/wire/GameFraming.h"
#include "net/wire/JsonNode.h"
#include "tools/fuzz/Fuzzer.h"

namespace {

template <class Reader>
void read(std::string_view bytes) {
  const auto texts = readInPieces<Reader>(bytes, bytes.size());
  if (texts != readInPieces<Reader>(bytes, 3)) std::abort();
  for (const std::string& text : texts) JsonDocument(text)["cmd"].asString();
}

}  // namespace

void fuzz(std::string_view input) {
  read<wire::CommandReader>(input);
  read<wire::ReplyReader>(input);

  const auto commands = readInPieces<wire::CommandReader>(wire::frameCommand(input), 100);
  if (!input.empty() && (commands.size() != 1 || commands.front() != input)) std::abort();
}
