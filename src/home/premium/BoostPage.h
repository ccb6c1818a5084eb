#pragma once

class Node;
class StartScene;

namespace PremiumTools {

// What filling every producer's store would bring, and the button that does it for `price` diamonds.
Node* createBoostPage(StartScene* scene, bool free, int price);

}  // namespace PremiumTools
