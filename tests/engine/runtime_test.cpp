/*
 * Checks the ground the engine stands on: number conversion, events and signals, timers, idling
 * and the life of singletons. Signals are tested on their own, with listeners that change or
 * destroy the signal while it is calling them. The later tests use a host, whose turns and waits
 * decide when timers fire.
 */
#include <gmock/gmock.h>

#include "engine/display/display_tree.hpp"
#include "engine/runtime/numbers.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/runtime/timers.hpp"
#include "support/host_fixture.hpp"

namespace qm::test {
namespace {

using testing::ElementsAre;

TEST(Numbers, RoundAndCutTheSameWayForEveryInput) {
  // Halves go up, so -2.5 gives -2. Adding 0.5 to 0.49999999999999994 already rounds to 1 in a
  // double, so a plain floor(value + 0.5) would fail here.
  for (const auto& [value, rounded] : {std::pair{2.5, 3.0}, {-2.5, -2.0}, {0.49999999999999994, 0.0}, {1e90, 1e90}}) {
    EXPECT_EQ(round_half_up(value), rounded) << value;
  }
  // The fraction is dropped towards zero and the rest wraps modulo 2^32: 2^31 becomes INT32_MIN,
  // and 1e99, a multiple of 2^32 as a double, becomes 0.
  for (const auto& [value, cut] :
       {std::pair{-1.9, -1}, {2147483648.0, INT32_MIN}, {1e99, 0}, {NAN, 0}, {HUGE_VAL, 0}}) {
    EXPECT_EQ(to_int32(value), cut) << value;
  }
}

TEST(Events, ReachOnlyListenersOfThatNameAndPayload) {
  constexpr event<int> NUMBERED{"refresh"};
  constexpr event<> PLAIN{"refresh"};
  event_dispatcher source;
  std::vector<int> heard;
  const connections listening{source.on(NUMBERED, [&](int number) { heard.push_back(number); }),
                              source.on(PLAIN, [&] { heard.push_back(0); })};
  source.dispatch(NUMBERED, 7);
  source.dispatch(PLAIN);
  source.dispatch(event<int>{"other"}, 8);
  EXPECT_THAT(heard, ElementsAre(7, 0));
}

TEST(Signal, LetsListenersComeAndGoDuringADispatch) {
  signal<> source;
  std::string heard;
  connection first, second, joined;
  // The listener cancels itself and then reads its captured string, so its closure must outlive
  // the cancel. The string is 40 long to need memory of its own. The cancelled second listener is
  // skipped at once, while the joined one waits for the next emit.
  first = source.connect([&, name = std::string(40, 'a')] {
    first.cancel();
    second.cancel();
    joined = source.connect([&] { heard += 'c'; });
    heard += name[0];
  });
  second = source.connect([&] { heard += 'b'; });
  source.emit();
  EXPECT_EQ(heard, "a");
  source.emit();
  EXPECT_EQ(heard, "ac");
}

TEST(Signal, StopsWhenAListenerDestroysIt) {
  auto source = std::make_unique<signal<>>();
  const connections listening{source->connect([&] { source.reset(); }), source->connect([] { ADD_FAILURE(); })};
  source->emit();
}

class Runtime : public host_fixture {};

TEST_F(Runtime, TimersRunInOrderAndNeverInsideTheTurnThatSetThem) {
  std::string order;
  connection chained;
  const connections timers{delay(10, [&] { order += 'b'; }), delay(10, [&] { order += 'c'; }), delay(0, [&] {
                             order += 'a';
                             chained = delay(0, [&] { order += 'n'; });
                           })};
  delay(5, [] { ADD_FAILURE(); }).cancel();
  // One turn runs "a" but not the zero delay set inside it. That one comes next, then "b" and "c",
  // which are due together and keep the order they were set in.
  runtime::current().turn();
  EXPECT_EQ(order, "a");
  host.wait(0.1);
  EXPECT_EQ(order, "anbc");
  EXPECT_EQ(take_census().timers, 0);
}

TEST_F(Runtime, ARepeatingTimerKeepsItsBeatButDoesNotMakeUpForSleep) {
  int beats = 0;
  const connection timer = every(1000, [&] { ++beats; });
  host.wait(60.01);
  EXPECT_EQ(beats, 60);
  // An hour away would owe 3600 beats; at most five may come.
  host.away(3600);
  EXPECT_LE(beats, 65);
}

TEST_F(Runtime, MayIdleOnlyWhenNothingMoves) {
  EXPECT_LE(runtime::current().idle_ms().value(), FRAME_MS);
  display_tree::getInstance().stop();
  EXPECT_FALSE(runtime::current().idle_ms());
  const connection timer = delay(500, [] {});
  EXPECT_NEAR(runtime::current().idle_ms().value(), 500, 1);
}

template <char NAME>
struct mortal : singleton<mortal<NAME>> {
  // Writes through the pointer, so deaths must be set before the singleton dies.
  ~mortal() { *deaths += NAME; }
  std::string* deaths = nullptr;
};

TEST_F(Runtime, SingletonsDieNewestFirstAndAreMadeAfreshInTheNextRun) {
  std::string deaths;
  mortal<'a'>::getInstance().deaths = &deaths;
  mortal<'b'>::getInstance().deaths = &deaths;
  host.restart();
  EXPECT_EQ(deaths, "ba");
  EXPECT_EQ(mortal<'a'>::existing(), nullptr);
}

}  // namespace
}  // namespace qm::test
