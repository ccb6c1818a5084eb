/*
 * Turns the exception that stopped the launch into a text for the player and shows it in the
 * game's window, in a small scene with an event loop of its own. The exception's dynamic type
 * picks the text. The loop runs until the player quits, then ends the director and destroys the
 * singletons, so the caller has only to leave afterwards.
 */
#include "desktop/StartupFailure.h"

#include <SDL.h>

#include <filesystem>
#include <limits>

#include "desktop/Identity.h"
#include "desktop/Window.h"
#include "engine/core/Format.h"
#include "engine/core/Singleton.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/Label.h"
#include "server/core/Database.h"
#include "shell/Application.h"

namespace {

constexpr Color kInk{240, 232, 208};
constexpr Color kBrass{255, 204, 92};
constexpr Color kSlate{24, 27, 24};

std::string explainDatabase(const server::DatabaseError& error) {
  using enum server::DatabaseError::Kind;
  switch (error.kind) {
    case Damaged:
      return strf("存档已损坏：\n%s\n\n它保持原样。请从备份中恢复它；\n若要重新开始，请先把它移走。", error.file);
    case Foreign:
      return strf("这个文件不是本游戏的存档：\n%s\n\n它保持原样。请用 --data-dir 另选数据文件夹，\n或先把它移走。",
                  error.file);
    case Unreachable: return strf("无法打开或写入存档：\n%s\n\n请检查数据文件夹能否写入，磁盘是否已满。", error.file);
    // No advice fits this kind, so it leaves the switch for the text below, which carries the
    // error's own message.
    case Other: break;
  }
  return strf("存档无法使用：\n%s", error.what());
}

}  // namespace

std::string StartupFailure::explain(const std::exception& error) {
  if (const auto* damaged = dynamic_cast<const DamagedFile*>(&error)) {
    // Only the last part of the path counts: "/data/account" gets the account wording,
    // "/data/device" the general one.
    const bool account = std::filesystem::path(damaged->path).filename() == "account";
    return strf("%s已损坏：\n%s\n\n它保持原样。请从备份中恢复它；\n若要%s，请先把它移走。",
                account ? "账号文件" : "文件", damaged->path, account ? "以新账号开始" : "重新开始");
  }
  if (const auto* database = dynamic_cast<const server::DatabaseError*>(&error)) return explainDatabase(*database);
  if (const auto* folder = dynamic_cast<const UnwritableFolder*>(&error)) {
    return strf("数据文件夹无法写入：\n%s\n\n游戏的进度无法保存。请检查它的权限，以及磁盘是否已满。", folder->path);
  }
  return strf("游戏无法启动：\n%s", error.what());
}

Scene* StartupFailure::createScene(std::string_view text, Callback onQuit) {
  Scene* scene = Scene::create();
  scene->add(ColorLayer::create(kSlate, 255, winSize()), {});
  auto* label = Label::create(text, 24, kInk);
  scene->add(label, winCenter() + Point{0, 40});
  scene->add(ColorLayer::create(kBrass, 255, {label->getWidth() + 64, 2}),
             winCenter() + Point{-(label->getWidth() + 64) / 2, 40 + label->getHeight() / 2 + 24});
  auto* button = LabelMenuItem::create(Label::create("【退出游戏】", 26, kBrass),
                                       [onQuit = std::move(onQuit)](MenuItem*) { onQuit(); });
  scene->add(make<Menu>(std::vector<MenuItem*>{button}, std::numeric_limits<int>::min()),
             winCenter() - Point{0, label->getHeight() / 2 + 40});
  return scene;
}

void StartupFailure::show(Window& window, std::string_view text) {
  auto* director = Director::getInstance();
  const PixelSize frame = window.getPixelSize();
  // The frame size comes first, as the design size is worked out from it, and both come before
  // createScene, which lays everything out by the window's size and centre.
  director->setFrameSize({static_cast<float>(frame.width), static_cast<float>(frame.height)});
  director->setDesignSize(Application::designSizeFor(director->getFrameSize()));
  bool done = false;
  director->replaceScene(createScene(text, [&done] { done = true; }));
  while (!done) {
    SDL_Event event;
    // At most one event is taken a pass. With none waiting, the scene still steps and is presented
    // about ten times a second.
    if (SDL_WaitEventTimeout(&event, 100) == 1) {
      if (event.type == SDL_QUIT) done = true;
      if (event.type == SDL_WINDOWEVENT) window.onWindowEvent(event.window);
      if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) done = true;
      if ((event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) &&
          event.button.button == SDL_BUTTON_LEFT) {
        const auto phase =
            event.type == SDL_MOUSEBUTTONDOWN ? TouchDispatcher::Phase::Began : TouchDispatcher::Phase::Ended;
        TouchDispatcher::getInstance()->dispatch(phase, {0, window.toGame(event.button.x, event.button.y)});
      }
    }
    director->step();
    window.present();
  }
  // This must come before the singletons go, as the director is one of them.
  director->end();
  destroySingletons();
}
