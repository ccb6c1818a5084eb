// Damaged commands from a logged-in player. The server is kept from one input to the next, so that commands meet the
// state that others have left; whatever they did, the player must still be able to load the base.

#include <filesystem>
#include <fstream>
#include <optional>

#include "server/DirectClient.h"
#include "server/chat/ChatService.h"
#include "server/core/Game.h"
#include "tools/fuzz/Fuzzer.h"

namespace {

constexpr int kCommandsPerPlayer = 300;

class Trial {
 public:
  void send(const server::Json& command) {
    if (!client_ || !client_->isOpen() || ++sent_ % kCommandsPerPlayer == 0) changePlayer();
    now_ += 1000;
    game_.runDueTimers();
    command.has("orderId") ? client_->sendOrdered(command) : client_->send(command);
    client_->takeAll();
  }

 private:
  void changePlayer() {
    if (client_ && client_->isOpen() && !client_->send({{"cmd", "gameData.getMyself"}}).succ) std::abort();
    const std::string account = std::to_string(sent_);
    game_.prepare(account, server::readJsonFile(TESTS_DIR "/fixtures/veteran.json"));
    client_.emplace(game_, chat_, game_.worlds().front().id).logIn(account);
  }

  server::Millis now_ = 1'800'000'000'000;
  int sent_ = 0;
  server::Game game_{{.clock = [this] { return now_; }, .seed = 1}};
  server::ChatService chat_{game_};
  std::optional<server::DirectClient> client_;
};

}  // namespace

// The journeys' samples give the commands with their members. Every command that the server knows also gets an input
// of its own, so that none is left out because no journey sends it.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // The first folder named is the corpus, where libFuzzer keeps what it finds.
  for (int i = 1; i < *argc; ++i) {
    const std::filesystem::path folder = (*argv)[i];
    if (folder.string().starts_with('-') || !std::filesystem::is_directory(folder)) continue;
    for (const std::string& command : server::allRoutes().commands()) {
      std::ofstream(folder / ("bare-" + command)) << server::Json({{"cmd", command}}).text();
    }
    break;
  }
  return 0;
}

void fuzz(std::string_view input) {
  static Trial trial;
  if (const auto command = server::Json::parse(input); command && command->isObject()) trial.send(*command);
}
