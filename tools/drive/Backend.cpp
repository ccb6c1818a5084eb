#include "tools/drive/Backend.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "net/chat/TQChatHandler.h"
#include "net/connection/MyHttpConnection.h"
#include "server/core/GameSession.h"
#include "tools/drive/Script.h"

namespace {

// Only a fault takes this long, however busy the machine.
constexpr std::chrono::seconds kLongestSettling{60};

std::string withoutSecrets(const std::string& text, server::Json command) {
  bool masked = false;
  for (const char* key : {"thirdId", "pwd", "cipher", "validateCode"}) {
    if (!command.has(key)) continue;
    command.set(key, "***");
    masked = true;
  }
  return masked ? command.text() : text;
}

// The journeys of ./check run side by side and keep the same routes: a sample is written beside its place and renamed
// into it, so that a fuzzer never reads half of one. A sample that cannot be kept fails the step that sent it.
void keepSample(const std::filesystem::path& folder, std::string_view message) {
  const std::filesystem::path route = server::Json::parse(message).value_or(server::Json())["cmd"].asString();
  // A message without a plain route names no file of the folder.
  if (route.empty() || route != route.filename() || route == "." || route == "..") return;
  const std::filesystem::path place = folder / route;
  std::filesystem::path scratch = place;
  scratch += "." + std::to_string(getpid()) + ".part";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  std::ofstream file(scratch, std::ios::binary);
  file << message;
  file.close();
  if (file) std::filesystem::rename(scratch, place, error);
  if (!file || error) {
    std::filesystem::remove(scratch, error);
    throw StepFailure("could not keep a sample of " + route.string() + " in " + folder.string());
  }
}

std::set<wire::Traffic> clientTraffic() {
  std::set<wire::Traffic> all;
  for (SocketChannel* channel :
       {&MyHttpConnection::getInstance()->channel(), &TQChatHandler::getInstance()->channel()}) {
    if (const auto traffic = channel->traffic()) all.insert(*traffic);
  }
  return all;
}

}  // namespace

Backend::Backend(server::GameOptions options, const std::string& sampleFolder) : server_(std::move(options)) {
  const auto onCommand = [this, sampleFolder](const std::string& command) {
    uncounted_.push_back(server::Json::parse(command).value_or(server::Json()));
    commands_.push_back(withoutSecrets(command, uncounted_.back()));
    if (!sampleFolder.empty()) keepSample(sampleFolder + "/commands", commands_.back());
  };
  const auto onFrame = [sampleFolder](std::string_view frame) {
    if (!sampleFolder.empty()) keepSample(sampleFolder + "/replies", frame.substr(frame.find('{')));
  };
  server_.observe({onCommand, onFrame});
}

void Backend::prepare(const std::string& account, const std::string& file) {
  server_.game().prepare(account, server::readJsonFile(file));
}

void Backend::settle(bool withClient) {
  const auto deadline = std::chrono::steady_clock::now() + kLongestSettling;
  // A connect runs on a thread of its own, and the next frame tells its outcome: it must be over by then.
  const auto isQuiet = [&] {
    return SocketChannel::areAllConnectsOver() &&
           server_.traffic() == (withClient ? clientTraffic() : std::set<wire::Traffic>());
  };
  for (server_.poll(); !isQuiet(); server_.poll()) {
    if (std::chrono::steady_clock::now() > deadline) throw StepFailure("the sockets never fell quiet");
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
}

server::Json Backend::parseObject(const std::string& text) {
  auto json = server::Json::parse(others_.withIds(text));
  if (!json || !json->isObject()) throw StepFailure("not a JSON object: " + text);
  return *json;
}

void Backend::push(const std::string& envelope) {
  const std::string frame = server::frameOf(server::fromJson<server::Envelope>(parseObject(envelope)));
  if (isDeserted()) throw StepFailure("nobody is logged in");
  for (const auto& [player, session] : server_.game().sessions()) session->send(frame);
}

bool Backend::takeCommand(const std::string& members) {
  const server::Json pattern = parseObject(members);
  const auto command = std::ranges::find_if(uncounted_, [&](const auto& json) { return json.holds(pattern); });
  if (command == uncounted_.end()) return false;
  uncounted_.erase(command);
  return true;
}
