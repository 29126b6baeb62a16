// Events and their bindings. Every object that raises events (forms,
// controls, menus and their items, toolbars, the application) is a
// WEventGenerator with a list of bindings; a handler is a member function
// of a form (or any WObject) called on its target object.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pirol {

// Event ids.
enum : int {
  GotFocusEvent = 4,
  UpdateEvent = 21,   // a text box about to show changed text
  ChangeEvent = 22,   // a text box whose text changed (typed or set by the program)
  NullEvent = 28,     // never raised; ends a binding table
  ClickEvent = 30,    // button, check box, option button, menu item, toolbar button
  DoubleClickEvent = 31,
  SelectEvent = 41,   // a list box whose selection the user changed; a highlighted menu item
  StartEvent = 57,
  RunEvent = 58,
  EndEvent = 59,
  CancelEvent = 65,   // Escape in a dialog form
  CloseEvent = 84,
  CreateEvent = 87,
  DestroyEvent = 88,
  InitPopupMenuEvent = 96,
};

// The root of every object that raises events or receives them. Its life
// token lets a binding notice that its target or its generator is gone.
class WObject {
 public:
  WObject() = default;
  WObject(const WObject&) = delete;
  WObject& operator=(const WObject&) = delete;
  virtual ~WObject() = default;

  std::weak_ptr<const char> LifeToken() const { return life_; }

 private:
  std::shared_ptr<const char> life_ = std::make_shared<const char>('\0');
};

// What a handler gets besides its source. One struct for every event; the
// fields an event does not use stay 0.
struct WEventData {
  int event = NullEvent;   // set by FireEvent
  std::uint32_t extra = 0; // the extra word of the binding that is called
  int commandId = 0;       // toolbar button or menu item id
  int index = -1;          // list box: the selected item; grid: the clicked row
  int column = -1;         // grid: the clicked column
  int exitCode = 0;        // application events
  bool cancel = false;     // StartEvent: skip RunEvent
};

// A handler: bool Form::Handler(WObject* source, WEventData* data).
using WEventHandler = bool (WObject::*)(WObject* source, WEventData* data);

// Turns a handler of a derived class into a WEventHandler, for tables:
//   {ClickEvent, WHandler(&Form1::cb_ok_Click), nullptr, 0}
template <class T>
constexpr WEventHandler WHandler(bool (T::*handler)(WObject*, WEventData*)) {
  return static_cast<WEventHandler>(handler);
}

// One binding of a static table. A null target means the table's default
// target. The table ends with {NullEvent, nullptr, nullptr, 0}.
struct EventTableEntry {
  int event;
  WEventHandler handler;
  WObject* target;
  std::uint32_t extra;
};

// One toolbar command; the table ends with {NullEvent, nullptr, 0}.
struct ToolbarCommandEntry {
  int event;
  WEventHandler handler;
  int buttonId;
};

class WEventGenerator : public WObject {
 public:
  WEventGenerator() = default;
  ~WEventGenerator() override;

  // Puts the binding ahead of every binding of the same id, so that the
  // newest runs first. A null target or handler adds nothing.
  void AddEventHandler(int event, WObject* target, WEventHandler handler, std::uint32_t extra = 0);
  // Removes the newest binding {event, target, handler}; false when none.
  bool RemoveEventHandler(int event, WObject* target, WEventHandler handler);

  // Adds / removes every entry up to the one with a null handler, with
  // defaultTarget where an entry names no target. A null generator or table
  // does nothing.
  static void AddEventHandlers(WEventGenerator* generator, const EventTableEntry* table,
                               WObject* defaultTarget);
  static void RemoveEventHandlers(WEventGenerator* generator, const EventTableEntry* table,
                                  WObject* defaultTarget);

  // Calls the bindings of event in order until one returns true; true when
  // one did. data may be null. Bindings removed while the event runs, and
  // targets that no longer exist, are not called; the generator may be
  // deleted by a handler.
  bool FireEvent(int event, WEventData* data = nullptr);

  // Number of bindings of event (all bindings with event < 0).
  int HandlerCount(int event = -1) const;

 protected:
  // Raising an event may be refused, e.g. while the window is destroyed.
  virtual bool CanDeliver(int event) const { (void)event; return true; }

 private:
  struct Binding {
    int event;
    WObject* target;
    std::weak_ptr<const char> targetLife;
    WEventHandler handler;
    std::uint32_t extra;
    std::uint64_t serial;
  };
  std::vector<Binding> bindings_;  // ordered by event id, newest first within an id
  std::uint64_t nextSerial_ = 1;
};

}  // namespace pirol
