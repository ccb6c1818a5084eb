#include "shell/LoadingScene.h"

#include "data/MyGameInfo.h"
#include "data/replies/BuildingReplies.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "engine/platform/Settings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/text/Label.h"
#include "framework/bus/MyMessageManage.h"
#include "framework/util/Sounds.h"
#include "framework/util/TQUtil.h"
#include "net/ThirdServerScene.h"
#include "progression/Tutorial.h"
#include "shell/resources/ResourceUtil.h"

namespace {

constexpr int kLayerTag = 1000;
constexpr int kStatusTag = 1001;
constexpr char kBackground[] = "loading.jpg";
constexpr char kLogo[] = "logo.png";

constexpr std::array kTips = {
    "小提示：抓小偷每隔30分钟会翻一倍\n倍数可以累计至等级上限",
    "小提示：反坦克炮和碉堡混合使用\n才能发挥出最大的防御力。",
    "小提示：击垮敌军基地即可获得胜利\n寻找敌人最薄弱的位子猛烈攻击。",
    "小提示：不同兵种对应不同的防御\n配合才是王道。",
    "小提示：虽然干扰发射器只有两个\n但是效果十分明显",
    "小提示：点击外交进入论坛\n可以切换账号，修改昵称。",
    "小提示：修复破损的联络中心\n就可以加入各大联盟，或者自立门户。",
    "小提示：建造回收中心，\n回收敌方进攻者的资源。",
    "小提示：防守战每隔30分钟提升一级，\n击败满级敌军敌人就会更强",
    "小提示：点击外交，论坛，进入官网\n新手指南,游戏资料,应有尽有",
    "小提示：点击头像可以查看自己的个人信息",
    "小提示：双手滑动可以放大缩小地图",
};

// They stay for the whole run.
constexpr std::pair<const char*, const char*> kSharedSheets[] = {
    {"dialog.plist", "dialog.pvr.ccz"},
    {"createui.plist", "createui.pvr.ccz"},
    {"avatar.plist", "avatar.pvr.ccz"},
    {"rank.plist", "rank.pvr.ccz"},
    {"uiDialogCommon.plist", "uiDialogCommon.png"},
    {"chardialog.plist", "chardialog.pvr.ccz"},
    {"unionEmblem.plist", "unionEmblem.pvr.ccz"},
};

struct Launch {
  std::optional<Weak<LoadingScene>> infoInstance;
  bool isLoaded = false;
};

void applySoundSwitches() {
  auto* player = MyGameInfo::getInstance();
  player->musicOn = Settings::getBool(Sound::kMusicSwitch, true);
  player->effectsOn = Settings::getBool(Sound::kEffectsSwitch, true);
  if (!player->musicOn) Audio::setMusicVolume(0);
  if (!player->effectsOn) Audio::setEffectsVolume(0);
}

}  // namespace

LoadingScene* LoadingScene::create() { return make<LoadingScene>(); }

LoadingScene* LoadingScene::getInstance() {
  auto& instance = singleton<Launch>()->infoInstance;
  if (!instance) instance = create();
  return *instance;
}

LoadingScene::LoadingScene() {
  MyJsonUtil::loadBuiltInCatalogue();
  applySoundSwitches();
  buildScreen();
  MyMessageManage::getInstance();
}

LoadingScene::~LoadingScene() { releaseResource(); }

void LoadingScene::buildScreen() {
  const auto [width, height] = winSize();
  auto* layer = add(Layer::create(), {}, 0, kLayerTag);

  auto* background = layer->add(Sprite::create(kBackground), winCenter());
  if (background->getHeight() > 0) background->setScale(height / background->getHeight());

  layer->addAnchored(Label::create("初始化系统...", 30), Anchor::Right, {width - 100, 30})->setTag(kStatusTag);

  auto* tip = Label::create(kTips[Random::below(kTips.size())], 35);
  auto* backing = layer->add(Sprite::create("ui/whiteImage.jpg"), {width / 2, 100});
  backing->setColor(Color::Black);
  backing->setOpacity(150);
  backing->stretchTo({tip->getWidth() + 20, tip->getHeight() + 20});
  layer->add(tip, {width / 2, 100});

  layer->add(Sprite::create(kLogo), {width / 2, height - 200});
}

void LoadingScene::setStatus(std::string_view text) {
  getChildByTag(kLayerTag)->getChildByTag<Label>(kStatusTag)->setString(text);
}

void LoadingScene::onEnterTransitionFinished() {
  Scene::onEnterTransitionFinished();
  schedule(&LoadingScene::loadPublicResource);
}

void LoadingScene::loadPublicResource() {
  if (singleton<Launch>()->isLoaded) return loadingReplace();

  switch (stage_) {
    case Stage::QueueSheets:
      setStatus("载入UI资源...");
      for (const auto& [sheet, texture] : kSharedSheets) {
        ResourceUtil::getInstance()->addResourceName("ui", sheet, texture, false);
      }
      ResourceUtil::getInstance()->loadResourceFrameByFrame(this, guarded(this, &LoadingScene::isLoadResourceCallback));
      stage_ = Stage::LoadSounds;
      break;
    case Stage::LoadSounds:
      if (!sheetsLoaded_) break;
      setStatus("载入音效...");
      for (const char* music : {Sound::kBattleMusic, Sound::kHomeMusic}) Audio::preloadMusic(music);
      for (const char* effect : {Sound::kWin, Sound::kLose, Sound::kClick}) Audio::preloadEffect(effect);
      stage_ = Stage::KeepFrames;
      break;
    case Stage::KeepFrames:
      setStatus("处理资源...");
      for (const char* frame : {"wait.png", "warn.png"}) SpriteFrameCache::getInstance()->pin(frame);
      for (const auto& [sheet, texture] : kSharedSheets) TQUtil::retainSpriteFramesFromFile("ui", sheet);
      stage_ = Stage::Finish;
      break;
    case Stage::Finish:
      stage_ = Stage::Done;
      singleton<Launch>()->isLoaded = true;
      break;
    case Stage::Done: break;
  }
}

void LoadingScene::startNextScence() {
  logDebug("LoadingScene::startNextScence() is called !");
  if (!as<LoadingScene>(runningScene())) return;
  schedule(&LoadingScene::inquiryLoadPublicResourceCompleted, 0.05F, kForever, 0.05F);
}

void LoadingScene::inquiryLoadPublicResourceCompleted() {
  if (stage_ != Stage::Done) return;
  logDebug("公共资源已经加载完成");
  unschedule(&LoadingScene::inquiryLoadPublicResourceCompleted);
  logDebug("OKKK!!!!!!");
  scheduleOnce(&LoadingScene::loadingReplace, 0.2F);
}

void LoadingScene::loadingReplace() {
  logDebug("LoadingScene::loadingReplace()");
  // The loader and the host's signal both lead here; the next scene is built once.
  unscheduleAll();
  if (Settings::getBool(Tutorial::kDoneKey)) {
    logDebug("This is not new user !!!");
    logDebug("To ThirdServerScene");
    Director::getInstance()->replaceScene(ThirdServerScene::create());
  } else {
    logDebug("This is new user !!!");
    Director::getInstance()->replaceScene(Tutorial::createScriptedScene(Tutorial::kBaseScript, Tutorial::kHomeKind));
  }
}

void LoadingScene::releaseResource() {
  for (const char* texture : {kBackground, kLogo}) TextureCache::getInstance()->remove(texture);
}
