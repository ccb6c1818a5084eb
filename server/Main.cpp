// bridgehead-server: the local server on its own, so that several clients can meet.

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "server/LocalServer.h"

int main(int argc, char** argv) try {
  server::GameOptions options{.database = "bridgehead.db"};
  uint16_t port = 7100;

  CLI::App app(
      "The game and chat server of Bridgehead, on 127.0.0.1.\n"
      "Once it listens it prints its server list, which the game takes with --servers FILE.");
  app.add_option("--port", port, "The first of the ports it listens on; 0 for any free ones")->capture_default_str();
  app.add_option("--database", options.database, "The saved game")->capture_default_str();
  app.add_option("--content", options.content, "The folder of data files")->check(CLI::ExistingDirectory);
  CLI11_PARSE(app, argc, argv);

  // Blocked before the server's thread exists, so that they come to this one.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGINT);
  sigaddset(&endings, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  server::LocalServer localServer(std::move(options), port);
  std::cout << localServer.serverList() << '\n' << std::flush;
  localServer.start();
  int received = 0;
  sigwait(&endings, &received);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "bridgehead-server: " << error.what() << '\n';
  return 1;
}
