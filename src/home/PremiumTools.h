#pragma once

#include <string>

class ReplyRoutes;
class StartScene;
class ToggleMenuItem;

// The VIP button's fly-out and its four tools.
namespace PremiumTools {

void displayVip(StartScene* scene, ToggleMenuItem* toggle);
// The tools without their test of the premium level, as reward items use them: collect all, upgrade all, convert,
// boost.
void doYiJainShouKuang(StartScene* scene);
void doOneKeyUpdate(StartScene* scene);
void doChangeConversionResource(StartScene* scene);
void doBoostProduce(StartScene* scene);
void displayBoostProduceView(StartScene* scene, bool free, const std::string& price);

void addRoutes(ReplyRoutes& routes);

}  // namespace PremiumTools
