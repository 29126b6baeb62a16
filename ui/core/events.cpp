/*
 * Stores each generator's bindings in one vector sorted by event id, with the newest first within
 * an id. It calls them through member-function pointers on their targets. FireEvent copies the
 * bindings of one id, then checks each copy against the live vector by serial and against its
 * target's life token before calling it, so handlers may change bindings or delete objects while
 * the event runs.
 */
#include "ui/core/events.h"

#include <algorithm>

namespace pirol {

WEventGenerator::~WEventGenerator() = default;

void WEventGenerator::AddEventHandler(int event, WObject* target, WEventHandler handler,
                                      std::uint32_t extra) {
  // A NullEvent binding is never stored, so HandlerCount(NullEvent) is always 0.
  if (!target || !handler || event == NullEvent) return;
  // Ahead of the first binding whose id is not lower: the newest of an id first.
  auto at = std::find_if(bindings_.begin(), bindings_.end(),
                         [event](const Binding& b) { return b.event >= event; });
  // Example: with ids [4, 30, 41], a new 30 goes in at index 1, ahead of the older 30. The fresh
  // serial means a binding that is removed and added again while FireEvent runs counts as new, so
  // that run does not call it.
  bindings_.insert(at, Binding{event, target, target->LifeToken(), handler, extra, nextSerial_++});
}

bool WEventGenerator::RemoveEventHandler(int event, WObject* target, WEventHandler handler) {
  auto it = std::find_if(bindings_.begin(), bindings_.end(), [&](const Binding& b) {
    // The first match is the newest, because AddEventHandler puts each binding ahead of the older
    // ones of its id.
    return b.event == event && b.target == target && b.handler == handler;
  });
  if (it == bindings_.end()) return false;
  bindings_.erase(it);
  return true;
}

void WEventGenerator::AddEventHandlers(WEventGenerator* generator, const EventTableEntry* table,
                                       WObject* defaultTarget) {
  if (!generator || !table) return;
  // The loop stops at the first entry with a null handler, whatever its event; an entry whose
  // target and defaultTarget are both null is dropped by AddEventHandler.
  for (const EventTableEntry* e = table; e->handler; ++e)
    generator->AddEventHandler(e->event, e->target ? e->target : defaultTarget, e->handler,
                               e->extra);
}

void WEventGenerator::RemoveEventHandlers(WEventGenerator* generator, const EventTableEntry* table,
                                          WObject* defaultTarget) {
  if (!generator || !table) return;
  for (const EventTableEntry* e = table; e->handler; ++e)
    generator->RemoveEventHandler(e->event, e->target ? e->target : defaultTarget, e->handler);
}

bool WEventGenerator::FireEvent(int event, WEventData* data) {
  if (!CanDeliver(event)) return false;
  WEventData local;
  if (!data) data = &local;
  data->event = event;

  // A handler may add or remove bindings or even delete this generator, so
  // the bindings of the event are taken first and each is checked again
  // before it is called.
  std::vector<Binding> run;
  for (const Binding& b : bindings_)
    if (b.event == event) run.push_back(b);
  const std::weak_ptr<const char> self = LifeToken();

  for (const Binding& b : run) {
    // Once a handler has deleted this generator, its token has expired and bindings_ must not be
    // read again.
    if (self.expired()) return false;
    const bool stillBound = std::any_of(bindings_.begin(), bindings_.end(),
                                        [&](const Binding& x) { return x.serial == b.serial; });
    if (!stillBound || b.targetLife.expired()) continue;
    if (!CanDeliver(event)) return false;
    data->extra = b.extra;
    // True means the event was handled, and the bindings after this one are not called.
    if ((b.target->*b.handler)(this, data)) return true;
  }
  return false;
}

int WEventGenerator::HandlerCount(int event) const {
  if (event < 0) return static_cast<int>(bindings_.size());
  return static_cast<int>(std::count_if(bindings_.begin(), bindings_.end(),
                                        [event](const Binding& b) { return b.event == event; }));
}

}  // namespace pirol
