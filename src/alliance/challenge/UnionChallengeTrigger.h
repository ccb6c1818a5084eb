#pragma once

#include "framework/bus/MyBaseTrigger.h"

class UnionChallengeScene;
struct TQMessage;

// Reads every message of the alliance challenge, and consumes none. The battle's stream needs its scene.
class UnionChallengeTrigger : public MyBaseTrigger {
 public:
  explicit UnionChallengeTrigger(UnionChallengeScene* scene);

  bool excuteMsg(MyBaseMessage* message) override;

 private:
  void onStream(const TQMessage& message) const;

  Weak<UnionChallengeScene> scene_;
};
