// Binding rules: newest first, true stops the rest, tables add and remove
// exactly their entries, and a handler may unbind or delete what fires it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/core/events.h"

namespace pirol {
namespace {

// Each handler appends its own name to the shared log, which the test must set before anything
// fires. B returns stopAtB, so a case can choose whether the chain stops there. C appends the
// extra value from the event data, which shows what a table entry passes on.
class Target : public WObject {
 public:
  std::vector<std::string>* log = nullptr;
  bool stopAtB = false;
  bool A(WObject*, WEventData*) { log->push_back("A"); return false; }
  bool B(WObject*, WEventData*) { log->push_back("B"); return stopAtB; }
  bool C(WObject*, WEventData* d) { log->push_back("C" + std::to_string(d->extra)); return false; }
};

TEST(EventBinding, NewestBindingOfAnIdRunsFirstAndTrueStopsTheRest) {
  struct Case {
    bool stopAtB;
    std::vector<std::string> expected;
  };
  // With stopAtB false, both handlers run, newest first, and FireEvent returns false. With true, B
  // ends the run, A is never called and FireEvent returns true.
  const Case cases[] = {{false, {"B", "A"}}, {true, {"B"}}};
  for (const Case& c : cases) {
    std::vector<std::string> log;
    Target t;
    t.log = &log;
    t.stopAtB = c.stopAtB;
    WEventGenerator g;
    g.AddEventHandler(ClickEvent, &t, WHandler(&Target::A));
    // This binding sits between the two click bindings, yet it never appears in the log, so firing
    // one id skips bindings of every other id.
    g.AddEventHandler(ChangeEvent, &t, WHandler(&Target::C));  // another id: not called
    g.AddEventHandler(ClickEvent, &t, WHandler(&Target::B));
    // FireEvent's result is whether some handler returned true.
    EXPECT_EQ(g.FireEvent(ClickEvent), c.stopAtB);
    EXPECT_EQ(log, c.expected);
  }
}

TEST(EventBinding, EventWithoutBindingIsNotHandled) {
  WEventGenerator g;
  EXPECT_FALSE(g.FireEvent(ClickEvent));
  WEventData d;
  // Even with no binding, the passed data gets the event id stamped into d.event.
  EXPECT_FALSE(g.FireEvent(SelectEvent, &d));
  EXPECT_EQ(d.event, SelectEvent);
}

// Each row holds an id, a handler, an explicit target (nullptr means the target passed to
// AddEventHandlers) and an extra value for the event data. The NullEvent row ends the table.
const EventTableEntry kTable[] = {
    {ClickEvent, WHandler(&Target::A), nullptr, 0},
    {ChangeEvent, WHandler(&Target::C), nullptr, 7},
    {NullEvent, nullptr, nullptr, 0},
};
const EventTableEntry kEmptyTable[] = {{NullEvent, nullptr, nullptr, 0}};

TEST(EventBinding, RemovingAndAddingTablesLeavesOneBindingPerEntry) {
  std::vector<std::string> log;
  Target t;
  t.log = &log;
  WEventGenerator g;
  WEventGenerator::AddEventHandlers(&g, kTable, &t);
  // Each round, the removal clears every binding of the table and the re-add binds each entry
  // again. After three rounds there is still exactly one binding per entry, not one per add.
  for (int round = 0; round < 3; ++round) {
    WEventGenerator::RemoveEventHandlers(&g, kTable, &t);
    EXPECT_EQ(g.HandlerCount(), 0);
    WEventGenerator::AddEventHandlers(&g, kTable, &t);
  }
  EXPECT_EQ(g.HandlerCount(ClickEvent), 1);
  EXPECT_EQ(g.HandlerCount(ChangeEvent), 1);
  g.FireEvent(ChangeEvent);
  g.FireEvent(ClickEvent);
  // ChangeEvent is fired first, so C's entry with extra 7 logs "C7" before "A".
  EXPECT_EQ(log, (std::vector<std::string>{"C7", "A"}));
}

TEST(EventBinding, EmptyTablesAndMissingGeneratorsAddNothing) {
  Target t;
  WEventGenerator g;
  WEventGenerator::AddEventHandlers(&g, kEmptyTable, &t);
  WEventGenerator::AddEventHandlers(&g, nullptr, &t);
  WEventGenerator::AddEventHandlers(nullptr, kTable, &t);
  WEventGenerator::RemoveEventHandlers(nullptr, kTable, &t);
  g.AddEventHandler(ClickEvent, nullptr, WHandler(&Target::A));
  g.AddEventHandler(ClickEvent, &t, nullptr);
  // A null table, generator, target or handler each binds nothing.
  EXPECT_EQ(g.HandlerCount(), 0);
  // Removing what was never bound removes nothing else.
  WEventGenerator::AddEventHandlers(&g, kTable, &t);
  Target other;
  WEventGenerator::RemoveEventHandlers(&g, kTable, &other);
  // Removal matches the target too, so removing the table for another object leaves both of t's
  // bindings.
  EXPECT_EQ(g.HandlerCount(), 2);
}

TEST(EventBinding, ExplicitTargetOfAnEntryWins) {
  std::vector<std::string> log, otherLog;
  Target t, other;
  t.log = &log;
  other.log = &otherLog;
  const EventTableEntry table[] = {{ClickEvent, WHandler(&Target::A), &other, 0},
                                   {NullEvent, nullptr, nullptr, 0}};
  WEventGenerator g;
  WEventGenerator::AddEventHandlers(&g, table, &t);
  g.FireEvent(ClickEvent);
  EXPECT_TRUE(log.empty());
  // The entry's own target gets the call, and the target passed to AddEventHandlers is ignored for
  // it.
  EXPECT_EQ(otherLog, std::vector<std::string>{"A"});
}

// A handler that unbinds the next one, or deletes the generator that fires it.
class Remover : public WObject {
 public:
  WEventGenerator* generator = nullptr;
  std::unique_ptr<WEventGenerator>* owned = nullptr;
  Target* victim = nullptr;
  int calls = 0;
  bool Unbind(WObject*, WEventData*) {
    ++calls;
    generator->RemoveEventHandler(ClickEvent, victim, WHandler(&Target::A));
    return false;
  }
  bool DeleteGenerator(WObject*, WEventData*) {
    ++calls;
    owned->reset();
    return false;
  }
};

TEST(EventBinding, BindingRemovedWhileTheEventRunsIsNotCalled) {
  std::vector<std::string> log;
  Target t;
  t.log = &log;
  Remover r;
  WEventGenerator g;
  r.generator = &g;
  r.victim = &t;
  g.AddEventHandler(ClickEvent, &t, WHandler(&Target::A));
  // Bound last, the remover runs first and unbinds A before A's turn in the same FireEvent, so A
  // is not called.
  g.AddEventHandler(ClickEvent, &r, WHandler(&Remover::Unbind));
  EXPECT_FALSE(g.FireEvent(ClickEvent));
  EXPECT_EQ(r.calls, 1);
  EXPECT_TRUE(log.empty());
}

TEST(EventBinding, GeneratorDeletedByItsHandlerStopsQuietly) {
  std::vector<std::string> log;
  Target t;
  t.log = &log;
  Remover r;
  // DeleteGenerator resets g while g is still firing. The run then ends, returning false and
  // calling A no more.
  auto g = std::make_unique<WEventGenerator>();
  r.owned = &g;
  g->AddEventHandler(ClickEvent, &t, WHandler(&Target::A));
  g->AddEventHandler(ClickEvent, &r, WHandler(&Remover::DeleteGenerator));
  EXPECT_FALSE(g->FireEvent(ClickEvent));
  EXPECT_EQ(g, nullptr);
  EXPECT_EQ(r.calls, 1);
  EXPECT_TRUE(log.empty());
}

TEST(EventBinding, TargetThatNoLongerExistsIsSkipped) {
  std::vector<std::string> log;
  Target survivor;
  survivor.log = &log;
  WEventGenerator g;
  g.AddEventHandler(ClickEvent, &survivor, WHandler(&Target::A));
  {
    Target gone;
    gone.log = &log;
    // B is bound newest and would run first, but its target is destroyed at the end of this block,
    // so firing calls only A.
    g.AddEventHandler(ClickEvent, &gone, WHandler(&Target::B));
  }
  g.FireEvent(ClickEvent);
  EXPECT_EQ(log, std::vector<std::string>{"A"});
}

}  // namespace
}  // namespace pirol
