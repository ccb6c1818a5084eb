/*
 * Reads shop, lottery, reward, check-in and activity replies into records that are returned by
 * value, with nothing kept between calls. Keys are mostly read into a record that already holds
 * its defaults, so a missing key keeps them. parseShopCard and parseBuildingCreator do more than
 * read: they also load the sheet that they find named, through MyUtil::addTexture.
 */
#include "data/replies/ShopReplies.h"

#include <utility>

#include "data/Sheets.h"
#include "data/replies/Reading.h"

namespace MyJsonUtil {
namespace {

constexpr const char* kScriptFolder = "json/";

DescInfo parseDescInfo(JsonNode value) { return {value["icon"].asString(), value["label"].asString()}; }

RewardBean parseReward(JsonNode value) {
  RewardBean reward;
  value.read("id", reward.id);
  value.read("type", reward.type);
  value.read("rewardData", reward.rewardData);
  value.read("icon", reward.icon);
  value.read("desc", reward.desc);
  value.read("count", reward.count);
  value.read("texture", reward.texture);
  value.read("price", reward.price);
  value.read("scale", reward.scale);
  value.read("forced", reward.forced);
  return reward;
}

// The label, sprite and button scripts are turned back into JSON text one by one, because the
// activity's document is gone once parseHuodongBean moves on to the next element.
HuodongBean parseActivity(JsonNode value) {
  const auto scripts = [&](std::string_view key) {
    return parseEach(value[key], [](JsonNode script) { return script.toJson(); });
  };
  return {
      .icon = value["icon"].asString(),
      .desc = value["desc"].asString(),
      .width = value["width"].asInt(),
      .height = value["height"].asInt(),
      .labelScripts = scripts("labelArray"),
      .spriteScripts = scripts("spriteArray"),
      .buttonScripts = scripts("buttonArray"),
      .textures = value["textureArray"].as<std::vector<std::string>>(),
  };
}

}  // namespace

// Flattens the lists in reply order. A rejected card leaves no gap: lists of 2 and 3 cards with
// one unknown type among them give 4 offers, so an index here need not match the reply's.
std::vector<ShopOffer> parseShopCards(std::string_view text) {
  const JsonDocument reply(text);
  std::vector<ShopOffer> offers;
  for (const JsonNode list : reply) {
    for (const JsonNode card : list) {
      if (auto offer = parseShopCard(card)) offers.push_back(std::move(*offer));
    }
  }
  return offers;
}

std::optional<ShopOffer> parseShopCard(JsonNode value) {
  int type = -1;
  value.read("type", type);
  // The starting -1 makes a card without a type fail here. The test has to come before the cast
  // and before addTexture, so that a rejected card loads no sheet. It relies on Gift being the
  // last enumerator.
  if (type < 0 || type > static_cast<int>(ShopOffer::Type::Gift)) return std::nullopt;

  ShopOffer offer{.type = static_cast<ShopOffer::Type>(type)};
  value.read("shopTag", offer.shopTag);
  value.read("resourceTag", offer.resourceTag);
  value.read("cost", offer.cost);
  value.read("mode", offer.mode);
  value.read("limitedCount", offer.limitedCount);
  MyUtil::addTexture(value["texture"].asString());

  // A scripted offer ends here with its script path, "json/a.json" for "a.json"; its name, picture
  // and rewards keep their defaults.
  if (offer.type == ShopOffer::Type::Scripted) {
    offer.script = kScriptFolder + value["descBeanStr"].asString();
    return offer;
  }
  value.read("nameStr", offer.name);
  value.read("displaySpriteStr", offer.picture);
  // The test looks at the picture as it was sent, so it runs before the folder is put in front.
  if (offer.pictureIsScript()) offer.picture.insert(0, kScriptFolder);
  if (offer.type == ShopOffer::Type::Gift) {
    value.read("rewardIconList", offer.rewardIcons);
    value.read("rewardDescList", offer.rewardDescs);
    value.read("textures", offer.textures);
    value.read("rewardCount", offer.rewardCount);
    // Makes both lists equally long, so that one index serves both: 3 icons with 2 descriptions
    // get a third, empty one, and 2 icons with 3 descriptions lose the last.
    offer.rewardDescs.resize(offer.rewardIcons.size());
  }
  return offer;
}

BuildingCreator parseBuildingCreator(std::string_view text) {
  const JsonDocument script(text);
  BuildingCreator creator{.descInfo = parseEach(script["descInfo"], parseDescInfo)};
  script.read("cardId", creator.cardId);
  script.read("name", creator.name);
  script.read("spriteFileName", creator.spriteFileName);
  script.read("rarity", creator.rarity);
  script.read("texture", creator.texture);
  MyUtil::addTexture(creator.texture);
  return creator;
}

LotteryBean parseLotteryBean(std::string_view text) {
  const JsonDocument reply(text);
  LotteryBean lottery;
  reply.read("coin", lottery.coin);
  reply.read("icons", lottery.icons);
  reply.read("textures", lottery.textures);
  return lottery;
}

LotteryResultBean parseLotteryResultBean(std::string_view text) {
  const JsonDocument reply(text);
  LotteryResultBean draw;
  // The record's own size sets the number of reels: surplus numbers are ignored and a missing one
  // reads as 0.
  for (std::size_t reel = 0; reel < draw.result.size(); ++reel) draw.result[reel] = reply["result"].at(reel).asInt();
  reply.read("icons", draw.icons);
  reply.read("descs", draw.descs);
  return draw;
}

RegistrationBeanQRN parseRegistrationBean(std::string_view text) {
  const JsonDocument reply(text);
  RegistrationBeanQRN checkIn;
  reply.read("day", checkIn.day);
  reply.read("counts", checkIn.counts);
  reply.read("images", checkIn.images);
  reply.read("textures", checkIn.textures);
  reply.read("desc", checkIn.desc);
  reply.read("descMode", checkIn.descMode);
  return checkIn;
}

std::vector<RewardBean> parseRewardBeanList(std::string_view text) {
  return parseEach(JsonDocument(text).at(0), parseReward);
}

// Each element is a string that itself holds JSON, so it is parsed a second time; one that does
// not hold an object is dropped.
std::vector<HuodongBean> parseHuodongBean(std::string_view text) {
  const JsonDocument reply(text);
  std::vector<HuodongBean> activities;
  for (const JsonNode element : reply.at(0)) {
    if (const JsonDocument activity(element.asString()); activity.isObject()) {
      activities.push_back(parseActivity(activity));
    }
  }
  return activities;
}

}  // namespace MyJsonUtil
