#include <gmock/gmock.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Assets.h"
#include "engine/core/Callback.h"
#include "engine/core/Format.h"
#include "engine/core/InlineList.h"
#include "engine/core/LinePool.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Node.h"
#include "tests/support/Paths.h"

using testing::ElementsAre;

namespace {

struct Counter : TimerOwner {
  void tick() { ++ticks; }
  void add(int amount) { ticks += amount; }
  int ticks = 0;
};

void runTimers(int frames) {
  for (int i = 0; i < frames; ++i) {
    Scheduler::getInstance()->update(1.F / 60);
    ReleasePool::drain();
  }
}

TEST(Object, LivesToTheEndOfTheFrameUnlessKept) {
  const Weak<Counter> dropped = make<Counter>();
  Ref<Counter> kept = make<Counter>();
  const Weak<Counter> link = kept;
  EXPECT_TRUE(dropped);
  ReleasePool::drain();
  EXPECT_FALSE(dropped);
  EXPECT_TRUE(link);
  kept.reset();
  EXPECT_FALSE(link);
}

TEST(Callback, GuardedCallsEndWithTheirOwner) {
  Ref<Counter> counter = makeRef<Counter>();
  int closureCalls = 0;
  const std::vector<SenderCallback<int>> callbacks = {guarded(counter.get(), &Counter::tick),
                                                      guarded(counter.get(), &Counter::add),
                                                      guarded(counter.get(), [&] { ++closureCalls; }), Callback()};
  for (const auto& callback : callbacks) callback(10);
  EXPECT_EQ(counter->ticks, 11);
  counter.reset();
  for (const auto& callback : callbacks) callback(10);
  EXPECT_EQ(closureCalls, 1);
}

bool onLine(const void* memory) { return reinterpret_cast<uintptr_t>(memory) % LinePool::kLine == 0; }

TEST(LinePool, ReusesASlotOnlyForObjectsOfItsSize) {
  LinePool pool;
  void* first = pool.take(100);
  void* second = pool.take(100);
  pool.give(first, 100);
  // Sizes of the same whole lines share slots; others do not.
  void* other = pool.take(200);
  EXPECT_NE(other, first);
  EXPECT_EQ(pool.take(128), first);
  pool.give(second, 100);
  pool.give(first, 128);
  EXPECT_EQ(pool.take(65), first);
  EXPECT_EQ(pool.take(90), second);
  pool.give(first, 65);
  pool.give(second, 90);
  pool.give(other, 200);
  EXPECT_EQ(pool.blockCount(), 1U);
}

TEST(LinePool, PutsEverySlotOnALineAndApart) {
  LinePool pool;
  struct Taken {
    unsigned char* memory;
    size_t size;
  };
  std::vector<Taken> taken;
  // Each size, the ends of the pooled ones and past the largest, several times, each filled with its own byte.
  for (const size_t size : {1, 8, 63, 64, 65, 127, 640, 4095, 4096, 4097, 10000}) {
    for (int copy = 0; copy < 3; ++copy) {
      auto* memory = static_cast<unsigned char*>(pool.take(size));
      EXPECT_TRUE(onLine(memory)) << size;
      std::memset(memory, static_cast<int>(taken.size()), size);
      taken.push_back({memory, size});
    }
  }
  for (size_t i = 0; i < taken.size(); ++i) {
    const auto& [memory, size] = taken[i];
    EXPECT_TRUE(std::all_of(memory, memory + size, [&](unsigned char byte) { return byte == i; })) << size;
    pool.give(memory, size);
  }
}

TEST(LinePool, GrowsByBlocksAndReusesThemAllBeforeAnother) {
  LinePool pool;
  constexpr size_t kSize = LinePool::kLargest;
  constexpr size_t kInBlock = LinePool::kBlock / kSize;
  std::vector<void*> taken;
  for (size_t i = 0; i < 3 * kInBlock + 1; ++i) taken.push_back(pool.take(kSize));
  EXPECT_EQ(pool.blockCount(), 4U);
  std::vector<void*> sorted = taken;
  std::ranges::sort(sorted);
  const auto overlap = [](void* a, void* b) {
    return static_cast<char*>(b) - static_cast<char*>(a) < ptrdiff_t{kSize};
  };
  EXPECT_EQ(std::ranges::adjacent_find(sorted, overlap), sorted.end());
  for (void* memory : taken) pool.give(memory, kSize);
  for (size_t i = 0; i < taken.size(); ++i) pool.take(kSize);
  EXPECT_EQ(pool.blockCount(), 4U);
}

TEST(LinePool, KeepsEachSizesRunsInsideTheirBlocks) {
  LinePool pool;
  // The first slot starts the first block, which lies on a huge page of its own.
  void* first = pool.take(1);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(first) % LinePool::kBlock, 0U);
  pool.give(first, 1);
  // Sizes whose slots do not fill a run exactly, taken in turn, nine runs of each: two blocks' worth of runs.
  struct Taken {
    uintptr_t start;
    size_t slot;
  };
  std::vector<Taken> taken;
  constexpr size_t kSizes[] = {100, 1000, 4032, LinePool::kLargest};
  constexpr size_t kRuns = 9;
  for (size_t round = 0; round < kRuns * LinePool::kRun / LinePool::kLine; ++round) {
    for (const size_t size : kSizes) {
      const size_t slot = (size + LinePool::kLine - 1) / LinePool::kLine * LinePool::kLine;
      if (round < kRuns * (LinePool::kRun / slot)) {
        taken.push_back({reinterpret_cast<uintptr_t>(pool.take(size)), slot});
      }
    }
  }
  EXPECT_EQ(pool.blockCount(), 2U);
  std::ranges::sort(taken, {}, &Taken::start);
  for (size_t i = 0; i < taken.size(); ++i) {
    const auto& [start, slot] = taken[i];
    EXPECT_EQ(start / LinePool::kBlock, (start + slot - 1) / LinePool::kBlock) << "a slot across two blocks";
    if (i > 0) {
      EXPECT_LE(taken[i - 1].start + taken[i - 1].slot, start) << "two slots overlap";
    }
  }
  for (const auto& [start, slot] : taken) pool.give(reinterpret_cast<void*>(start), slot);
}

TEST(LinePool, ServesAListAsItGrowsPastThePool) {
  std::vector<int, LineAllocator<int>> list;
  for (int i = 0; i < 3000; ++i) {
    list.push_back(i);
    EXPECT_TRUE(onLine(list.data())) << list.size();
  }
  EXPECT_GT(list.size() * sizeof(int), LinePool::kLargest);
  for (int i = 0; i < 3000; ++i) ASSERT_EQ(list[i], i);
}

TEST(InlineList, KeepsOrderAndReferencesInPlaceAndOnTheHeap) {
  for (const int count : {0, 1, 2, 3, 5}) {
    SCOPED_TRACE(count);
    std::vector<Ref<Counter>> held;
    for (int i = 0; i < count; ++i) held.push_back(makeRef<Counter>());
    {
      InlineList<Ref<Counter>> list;
      for (int i = 0; i < count; ++i) list.emplace_back(held[i]).get()->ticks = i;
      ASSERT_EQ(list.size(), static_cast<size_t>(count));
      for (int i = 0; i < count; ++i) EXPECT_EQ(list[i].get(), held[i].get());
      for (const Ref<Counter>& one : held) EXPECT_EQ(one->referenceCount(), 2);

      // Every other one goes, and the rest keep their order.
      list.eraseIf([](Counter* counter) { return counter->ticks % 2 == 0; });
      std::vector<int> left;
      for (Counter* counter : list) left.push_back(counter->ticks);
      std::vector<int> odd;
      for (int i = 1; i < count; i += 2) odd.push_back(i);
      EXPECT_EQ(left, odd);
      for (int i = 0; i < count; ++i) EXPECT_EQ(held[i]->referenceCount(), i % 2 == 0 ? 1 : 2) << i;

      list.eraseIf([](Counter* /*counter*/) { return true; });
      EXPECT_TRUE(list.empty());
      for (const Ref<Counter>& one : held) EXPECT_EQ(one->referenceCount(), 1);
      // It grows again after it was emptied, in place or not.
      list.emplace_back(held.empty() ? makeRef<Counter>() : held[0]);
      list.emplace_back(makeRef<Counter>());
      EXPECT_EQ(list.size(), 2U);
    }
    // And lets go of what it held when it goes.
    for (const Ref<Counter>& one : held) EXPECT_EQ(one->referenceCount(), 1);
  }
}

// A node that says when it is destroyed, with `kPadding` bytes more than a plain one.
template <size_t kPadding>
struct WatchedNode : Node {
  explicit WatchedNode(bool& gone) : gone(gone) {}
  ~WatchedNode() override { gone = true; }
  bool& gone;
  std::array<char, kPadding> padding{};
};

template <class Watched>
void expectDestroyedAndTakenAgain(bool fromPool) {
  bool gone = false;
  const Watched* first = make<Watched>(gone);
  EXPECT_TRUE(onLine(first));
  ReleasePool::drain();
  EXPECT_TRUE(gone);
  // Under the address sanitizer the heap holds a freed node's memory back for a while, so that a use after delete is
  // caught. What the heap does with a larger node's is its own affair.
  bool alsoGone = false;
  const Watched* second = make<Watched>(alsoGone);
  EXPECT_TRUE(onLine(second));
  if (fromPool) {
    EXPECT_EQ(second == first, !LinePool::kObjectsFromHeap);
  }
  ReleasePool::drain();
  EXPECT_TRUE(alsoGone);
}

TEST(LinePool, NodesAreDestroyedAndTheirMemoryTakenAgain) {
  SCOPED_TRACE("of a slot's size");
  expectDestroyedAndTakenAgain<WatchedNode<8>>(true);
  SCOPED_TRACE("past the largest slot, from the heap");
  expectDestroyedAndTakenAgain<WatchedNode<LinePool::kLargest>>(false);
}

TEST(Scheduler, FiresOnTheExpectedFrames) {
  struct Case {
    float interval;
    int repeat;
    float delay;
    std::vector<int> frames;
  };
  const Case cases[] = {
      {1, TimerOwner::kForever, 0, {60, 120}},
      {0, 2, 0, {1, 2, 3}},
      {0.02F, 2, 0, {2, 4, 6}},  // the remainder is dropped
      {0.1F, 1, 0.5F, {30, 36}},
  };
  for (const Case& c : cases) {
    const Ref<Counter> owner = makeRef<Counter>();
    std::vector<int> fired;
    int frame = 0;
    owner->schedule(
        "timer", c.interval, [&] { fired.push_back(frame); }, c.repeat, c.delay);
    for (frame = 1; frame <= 130; ++frame) runTimers(1);
    owner->unscheduleAll();
    EXPECT_EQ(fired, c.frames);
  }
}

TEST(Scheduler, SchedulingAgainOnlyChangesTheInterval) {
  const Ref<Counter> counter = makeRef<Counter>();
  counter->schedule(&Counter::tick, 1);
  runTimers(20);
  counter->schedule(&Counter::tick, 0.5F);
  runTimers(10);
  EXPECT_EQ(counter->ticks, 1);
}

// The call may grow the owner's list of timers, and so move the one that runs.
TEST(Scheduler, ATimerThatSchedulesOthersGoesOnAsItWas) {
  const Ref<Counter> counter = makeRef<Counter>();
  std::vector<std::string> names;
  for (int i = 0; i < 3 * 20; ++i) names.push_back("once " + std::to_string(i));
  std::vector<std::string> heard;
  counter->schedule("grows", 0, [&, word = std::string(40, 'w')] {
    heard.push_back(word);
    for (size_t i = 0; i < 20; ++i)
      counter->scheduleOnce(names.at(heard.size() * 20 - 20 + i).c_str(), 0, [&] { counter->tick(); });
  });
  runTimers(3);
  EXPECT_THAT(heard, ElementsAre(std::string(40, 'w'), std::string(40, 'w'), std::string(40, 'w')));
  EXPECT_EQ(counter->ticks, 40);
  counter->unscheduleAll();
}

TEST(Scheduler, KeepsAnOwnerAliveUntilItsLastTimerEnds) {
  const Weak<Counter> counter = make<Counter>();
  counter->scheduleOnce("first", 0, [&] { counter->scheduleOnce("first", 0, [&] { counter->tick(); }); });
  runTimers(1);
  ASSERT_TRUE(counter);
  EXPECT_EQ(counter->ticks, 0);
  runTimers(1);
  EXPECT_FALSE(counter);
}

// Owners fire in the order in which they joined, however many leave meanwhile; one that resumes joins at the end. The
// timers of one owner fire in the order in which they were scheduled, when those before them have ended too.
TEST(Scheduler, KeepsTheOrderOfOwnersAndOfTheirTimers) {
  std::vector<std::string> heard;
  std::vector<Ref<Counter>> owners;
  const auto add = [&](const std::string& name) {
    owners.push_back(makeRef<Counter>());
    owners.back()->schedule(name.c_str(), 0, [&heard, name] { heard.push_back(name); });
  };
  for (int i = 0; i < 20; ++i) add(std::to_string(i));
  owners[0]->schedule("0b", 0, [&] { heard.push_back("0b"); });
  owners[0]->schedule("0c", 0, [&] { heard.push_back("0c"); });
  runTimers(1);
  heard.clear();

  owners[0]->unschedule("0");
  for (int i = 1; i < 20; i += 2) owners[static_cast<size_t>(i)]->unscheduleAll();
  owners[2]->pauseTimers();
  add("20");
  owners[2]->resumeTimers();
  owners[4]->schedule("4", 0, [] {});  // already there: no change
  runTimers(2);
  const std::vector<std::string> frame = {"0b", "0c", "4", "6", "8", "10", "12", "14", "16", "18", "20", "2"};
  std::vector<std::string> twice = frame;
  twice.insert(twice.end(), frame.begin(), frame.end());
  EXPECT_EQ(heard, twice);

  // The list has closed its holes by now, and those behind them leave from their new places.
  heard.clear();
  owners[0]->schedule("0", 0, [&] { heard.push_back("0"); });
  owners[0]->unschedule("0b");
  owners[6]->unscheduleAll();
  owners[18]->unscheduleAll();
  runTimers(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"0c", "0", "4", "8", "10", "12", "14", "16", "20", "2"}));
  for (const Ref<Counter>& owner : owners) owner->unscheduleAll();
}

TEST(Assets, NamesCannotLeaveTheFolder) {
  std::filesystem::create_directories(scratchDir() + "/assets/ui");
  std::ofstream(scratchDir() + "/secret") << "secret";
  std::ofstream(scratchDir() + "/assets/ui/a.txt") << "inside";
  Assets::setRoot(scratchDir() + "/assets");
  EXPECT_EQ(Assets::read("ui/a.txt"), "inside");
  for (const std::string& name : {std::string("../secret"), std::string("ui/../../secret"), scratchDir() + "/secret"}) {
    EXPECT_FALSE(Assets::exists(name)) << name;
  }
}

TEST(Text, FormatsAndSurvivesDamage) {
  EXPECT_EQ(strf("%s %02d %lld %.1f%%", std::string("油"), 7, 1LL << 40, 2.25F), "油 07 1099511627776 2.2%");
  EXPECT_EQ(strf("%d and %d", 1), "%d and %d");
  EXPECT_THAT(Utf8::decode("a桥\xE6\xA1"), ElementsAre(U'a', U'桥', Utf8::kReplacement, Utf8::kReplacement));
  EXPECT_EQ(Utf8::truncate("桥头堡", 8), "桥头");
  EXPECT_EQ(Utf8::encode(U'桥') + Utf8::encode(U'é') + Utf8::encode(U'😀'), "桥é😀");
}

}  // namespace
