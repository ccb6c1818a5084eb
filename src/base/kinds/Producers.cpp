// The oil refinery, the steel mill and the super form of each. At home they fill a store; in battle it is robbed.

#include "base/kinds/Producers.h"

#include "base/CollectState.h"
#include "base/KindPage.h"
#include "base/MyBuilding.h"
#include "base/kinds/Kinds.h"
#include "battle/MyBattleBuilding.h"
#include "battle/ResourceStates.h"
#include "data/MyGameInfo.h"
#include "data/rules/ProducerTable.h"

namespace {

struct Resource {
  int type;
  const char* capacityIcon;
  const char* outputIcon;
  // A pointer to the member of MyGameInfo that sums up the loot of this resource, so that one
  // battle hook can serve both resources.
  float MyGameInfo::*loot;
  const char* introduction;
};

constexpr Resource kOil{ResourceType::kOil, "oilCapacity.png", "OilcollectSpeedIcon.png", &MyGameInfo::robberOil,
                        "简介：\n        石油是重要的军需物资，关于征战的任何方面都离不开石油，\n"
                        "二战时德国每年大约消耗800-1000万吨成品油,大部份直接用于军\n"
                        "用，1941年6月22日至1945年8月15日苏军共消耗成品油1956万\n"
                        "吨,每年约500万吨."};
constexpr Resource kIron{ResourceType::kIron, "ironCapacity.png", "ironCollectSpeedIcon.png", &MyGameInfo::robberIron,
                         "简介：\n　　钢铁是重要的建造物资，关于建造的任何方面都离不开钢铁，\n"
                         "二战期间，德国及其占领国生产钢3180万吨，生铁2430万吨，德\n"
                         "国自己生产了钢1900万吨生铁1400万吨，二战期间，仅德国空军\n"
                         "一个月就生产几百架甚至几千架飞机，而陆军二战期间制造了几\n"
                         "千辆虎式坦克，几万辆普通坦克。"};

// Whatever is not oil is presented as iron, so a third resource would need a case of its own here.
const Resource& presentationOf(const Producer& producer) {
  return producer.resource == ResourceType::kOil ? kOil : kIron;
}

// For the home state and the battle state alike.
template <class State, class Building>
void applyLevel(Building& building, ProducerGrade grade) {
  // The working state may be missing or of another type; then there is nothing to set and the
  // building is left as it is.
  const ServerBuilding& row = building.getKind().getServerBuilding();
  if (auto* state = building.template getState<State>(BuildingStateId::kWorking)) {
    state->setMaxCapacity(grade.capacity(row, building.getLevel()));
    state->setOutputPsecond(grade.output(row, building.getLevel()));
  }
}

}  // namespace

// Builds the home form from three hooks: one creates the store, one fits it to the level, and one
// restores what it held. They copy the resource and the grade out of the producer, so they do not
// depend on the reference once this returns.
BuildingKind::Home kinds::createProducerHome(const Producer& producer) {
  BuildingKind::Home home{.buttons = {BuildingInput::kUpgrade, BuildingInput::kCollect, BuildingInput::kInfo}};
  home.createState = [resource = producer.resource](const KindSetup& setup) {
    // The store starts with the row's base figures; applyLevel then puts the level's capacity and
    // output in their place.
    return CollectState::create(BuildingStateId::kWorking, setup.kind.picture.create(), setup.row.baseAttackSpeed,
                                setup.row.baseDamage, resource);
  };
  home.setNormalLevel = [grade = producer.grade](MyBuilding& building) { applyLevel<CollectState>(building, grade); };
  home.finish = [](MyBuilding& building, const KindSetup& setup) {
    // A scaffold, or a copy being placed, has produced nothing, and starts counting when it starts working.
    if (!setup.placing && setup.record.sid != BuildingStateId::kUnbuilt) {
      auto* store = building.getState<CollectState>(BuildingStateId::kWorking);
      // What is called capacity here is the stock, not the limit, which goes through
      // setMaxCapacity. The saved amount is handed over together with the seconds that have passed
      // since, so the time away can count.
      store->setCapacity(setup.record.arg0, setup.elapsedSeconds);
      store->countFrom(MyGameInfo::getInstance()->lastTime, setup.elapsedSeconds);
    }
    // Stands outside the condition on purpose of order: a scaffold and a copy being placed get the
    // interval too, though they restore no stock.
    building.setDoStateInterval(1);
  };
  return home;
}

// Builds the battle form on the same pattern as the home form, with the same grade, so a store has
// the same limit and output in both at a given level.
BuildingKind::Battle kinds::createProducerBattle(const Producer& producer) {
  BuildingKind::Battle battle{.targetKind = TargetKind::kResource, .scaffold = kinds::kScaffold3x3};
  battle.createState = [resource = producer.resource](const KindSetup& setup) {
    return ResourceBeAttackState::create(BuildingStateId::kWorking, setup.kind.picture.create(), 0,
                                         setup.row.baseAttackSpeed, setup.row.baseDamage, resource);
  };
  battle.setBattleLevel = [grade = producer.grade](MyBattleBuilding& building) {
    applyLevel<ResourceBeAttackState>(building, grade);
  };
  // The member that collects the loot is chosen once, when the kind is built, and not again for
  // each building.
  battle.finish = [loot = presentationOf(producer).loot](MyBattleBuilding& building, const KindSetup& setup) {
    // Only a building recorded as working can be robbed. With any other recorded state nothing is
    // stocked and the total stays as it was.
    if (setup.record.sid != BuildingStateId::kWorking) return;
    auto* store = building.getState<ResourceBeAttackState>(BuildingStateId::kWorking);
    store->setCapacity(setup.record.arg0, static_cast<float>(setup.elapsedSeconds), setup.robRate);
    // Adds this building's share to what the others have already put in. A stock of 2000 at a rate
    // of 0.25 raises the total by 500.
    MyGameInfo::getInstance()->*loot += store->getCapacity() * setup.robRate;
  };
  return battle;
}

void kinds::addProducerFigures(KindPage& page, const Producer& producer) {
  const Resource& resource = presentationOf(producer);
  const auto capacity = [&](int level) { return producer.grade.capacity(page.row, level); };
  // The grade gives output by the second and the page shows it by the hour: 0.5 a second appears
  // as 1800.
  const auto hourly = [&](int level) { return producer.grade.output(page.row, level) * 3600; };
  page.addLife();
  page.addFigure(resource.capacityIcon, capacity, "最大存储数量:%d", "最大存储数量:%d+%d");
  page.addFigure(resource.outputIcon, hourly, "每小时采集数量:%d", "每小时采集数量:%d+%d");
}

// Puts the whole kind together from the tag's row in the producer table. The tag must have such a
// row, as the result of the search is dereferenced at once. Callers take the result and change
// single fields of it.
BuildingKind kinds::createProducer(int tag, Look picture, const char* upgradeText) {
  const Producer& producer = *Producers::find(tag);
  BuildingKind kind{.tag = tag, .summaryHeight = 108, .picture = picture, .portrait = {picture.frame}};
  kind.life = [grade = producer.grade](const ServerBuilding& row, int level) { return grade.life(row, level); };
  kind.home = createProducerHome(producer);
  kind.battle = createProducerBattle(producer);
  kind.shop = {.category = Economy,
               // The super producers are the largest pictures: at 0.72 they keep within the card's sky.
               .card = {picture.frame, {0.5, 0.6}, producer.ordinary ? 0.8F : 0.72F},
               .preview = picture,
               .cardLimit = Limit::Producer,
               .placingLimit = Limit::Producer,
               .locked = !producer.ordinary};
  // This hook keeps a reference to the table's row, not a copy, so the row has to live as long as
  // the kind does.
  kind.pages = {.figures = [&producer](KindPage& page) { addProducerFigures(page, producer); },
                .introduction = presentationOf(producer).introduction,
                .upgradeText = upgradeText};
  return kind;
}

BuildingKind kinds::YouTian() {
  BuildingKind kind = createProducer(BuildingTag::kOilRefinery, {"yt2.png", {0.5, 0.35}},
                                     "        石油是重要的军需物资，关于征战的任何方\n"
                                     "面都离不开石油，升级油泵来提高石油产量！这\n"
                                     "就可以不断的征战，征战，征战！");
  // Set on the finished kind, because createProducer assigns kind.battle as a whole. The
  // refinery's scaffold reads its life from the row, while the steel mill's has a fixed 100.
  kind.battle.scaffoldLife = [](const KindSetup& setup) { return setup.row.baseDamage; };
  return kind;
}

BuildingKind kinds::KuangChang() {
  BuildingKind kind = createProducer(BuildingTag::kSteelMill, {"kc.png", {0.45, 0.4}},
                                     "        钢铁是重要的建造物资，关于建造的任何方\n"
                                     "面都离不开钢铁，升级钢炉来提高钢铁产量！让\n"
                                     "侵略者在你的钢铁要塞面前颤抖吧！");
  kind.battle.scaffoldLife = fixedLife(100);
  return kind;
}

BuildingKind kinds::SuperYouTian() {
  BuildingKind kind = createProducer(BuildingTag::kSuperOilRefinery, {"superYT.png", {0.38, 0.3}},
                                     "　　超级炼油厂是每一个战争狂人的标志，机械\n"
                                     "化部队已经整装待发，犯我基地者，虽远必诛！");
  // The preview holds its own copy of the look, so moving its anchor leaves the picture on the
  // maps and on the card where it was.
  kind.shop.preview.anchor = {0.4, 0.27};
  return kind;
}

BuildingKind kinds::SuperKuangChang() {
  return createProducer(BuildingTag::kSuperSteelMill, {"superKC.png", {0.38, 0.3}},
                        "　　拥有超级钢铁厂是每一个指挥官的荣耀，从\n"
                        "中间那巨大的钢炉就可以明白，胜利的序幕已经\n"
                        "拉开！");
}
