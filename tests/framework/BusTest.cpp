/*
 * Checks the message bus, the registry of reply callbacks and the state machine. In the bus tests
 * a sent message waits in a queue until the scheduler is stepped, and listeners then append to one
 * shared list, so the order between triggers can be compared. Draining the release pool drops
 * temporary references, which shows whether the object under test holds its own.
 */
#include <gmock/gmock.h>

#include "framework/bus/LocalMessages.h"
#include "framework/bus/MyCallbackUtil.h"
#include "framework/bus/MyMessageManage.h"
#include "framework/fsm/TQFSM.h"

namespace {

using testing::ElementsAre;

// Notes "<name><level>" for every level message.
struct Listener : MyBaseTrigger {
  Listener(std::string label, std::vector<std::string>& notes) : name(std::move(label)), heard(notes) {}

  bool excuteMsg(MyBaseMessage* message) override {
    heard.push_back(name + std::to_string(as<UpLevelMessage>(message)->level));
    // Runs in the middle of a delivery, so a test can change the registrations while the bus is
    // going through them.
    if (action) action();
    return consumes;
  }

  std::string name;
  std::vector<std::string>& heard;
  bool consumes = false;
  Callback action;
};

class Bus : public testing::Test {
 protected:
  Listener* listen(const char* name) {
    auto* listener = make<Listener>(name, heard);
    bus->registerTrigger(listener);
    return listener;
  }

  void deliver(int level) {
    UpLevelMessage::create(level)->sendMsg();
    tick();
  }

  static void tick() { Scheduler::getInstance()->update(0.101f); }

  MyMessageManage* bus = MyMessageManage::getInstance();
  std::vector<std::string> heard;
};

TEST_F(Bus, DeliversOneMessageATickToTheNewestTriggerFirstUntilConsumed) {
  listen("a");
  listen("b")->consumes = true;
  listen("c");
  // Two messages are queued before the first tick, yet only the first is delivered by it. Trigger
  // b consumes it, so a, the oldest, hears nothing.
  UpLevelMessage::create(1)->sendMsg();
  deliver(2);
  EXPECT_THAT(heard, ElementsAre("c1", "b1"));
  tick();
  EXPECT_THAT(heard, ElementsAre("c1", "b1", "c2", "b2"));
}

TEST_F(Bus, ChangesMadeDuringADeliveryWaitForTheNext) {
  Listener* older = listen("a");
  Listener* newer = listen("b");
  newer->action = [&] {
    bus->unRegisterTrigger(newer);
    bus->unRegisterTrigger(older);
    listen("c");
  };
  // After this the registrations are what keeps the triggers alive, so newer unregisters itself
  // while its own method is still running.
  ReleasePool::drain();
  deliver(1);
  deliver(2);
  // The older trigger still hears message 1 although it was removed during it, and c, added during
  // it, starts with message 2.
  EXPECT_THAT(heard, ElementsAre("b1", "a1", "c2"));
}

TEST_F(Bus, ARemovalUndoesOneRegistrationEvenAPendingOne) {
  Listener* twice = listen("a");
  {
    TriggerRegistration registration;
    // The same trigger is now registered twice; leaving the scope takes back one registration and
    // the other still delivers.
    registration.reset(twice);
  }
  bus->unRegisterTrigger(listen("b"));
  deliver(1);
  EXPECT_THAT(heard, ElementsAre("a1"));
}

TEST_F(Bus, AQueuedMessageKeepsWhatItCarries) {
  const Weak<Object> quest = make<Object>();
  QuestUpdateMessage::create(quest.get())->sendMsg();
  ReleasePool::drain();
  // Only the queued message still holds the object, and it lets go once delivered.
  EXPECT_TRUE(quest);
  tick();
  EXPECT_FALSE(quest);
}

TEST(ReplyCallbacks, EachIsCalledOnceAndTheOlderOfTwoWithOneTagGoesFirst) {
  auto* registry = MyCallbackUtil::getInstance();
  std::string calls;
  const auto add = [&](char name) { return registry->addCallback("ask", [&calls, name] { calls += name; }); };
  EXPECT_EQ(add('a'), "ask.O.0");
  EXPECT_EQ(add('b'), "ask.O.1");
  registry->doCallback("ask.O.0", nullptr);
  registry->doCallback("ask.O.0", nullptr);
  // The number follows the callbacks still waiting: with a gone and b left, c gets 1 again. Both
  // now share a tag, and the call reaches b.
  EXPECT_EQ(add('c'), "ask.O.1");
  registry->doCallback("ask.O.1", nullptr);
  EXPECT_EQ(calls, "ab");
}

TEST(StateMachine, LooksUpWithoutSwitchingAndKeepsInputsInOrder) {
  auto* working = TQFSMstate::create(17);
  working->addTransition(9007, 17);
  working->addTransition(9005, 17);
  working->addTransition(9007, 23);
  const Ref<TQFSM> machine = TQFSM::create(working);
  EXPECT_THAT(working->getAllInput(), ElementsAre(9007, 9005));
  // The second transition for 9007 replaces the target but keeps the input's place in the list.
  // Asking for it does not move the machine to 23.
  EXPECT_EQ(machine->stateTransition(9007), 23);
  EXPECT_EQ(machine->stateTransition(1), std::nullopt);

  // Replacing the current state in the table must not destroy it under its owner.
  auto* replacement = TQFSMstate::create(17);
  machine->addState(replacement);
  ReleasePool::drain();
  EXPECT_EQ(machine->getState(17), replacement);
  // The replacement has no transitions, so this answer can only come from the old state, which is
  // still the current one.
  EXPECT_EQ(machine->stateTransition(9005), 17);
}

}  // namespace
