/*
 * Keeps one process-wide list of resource pointers per type. The Register functions fill it, and
 * the Find functions search it by name from the front. The tables are not owned, so a registered
 * resource must outlive its use.
 */
#include "ui/core/resource_types.h"

#include <algorithm>

namespace pirol {

namespace {
template <typename T>
std::vector<const T*>& Registry() {
  // As a function-local static, the list exists on first use, whatever order the static
  // initialisers of the table files run in.
  static std::vector<const T*> items;
  return items;
}
template <typename T>
const T* Find(std::string_view name) {
  // When two entries share a name, the first one registered is found.
  for (const T* t : Registry<T>())
    if (t->name == name) return t;
  return nullptr;
}
}  // namespace

const DialogTemplate* FindDialogTemplate(std::string_view name) { return Find<DialogTemplate>(name); }
const MenuResource* FindMenuResource(std::string_view name) { return Find<MenuResource>(name); }
const ToolbarResource* FindToolbarResource(std::string_view name) { return Find<ToolbarResource>(name); }

void RegisterDialogTemplate(const DialogTemplate* t) { Registry<DialogTemplate>().push_back(t); }
void RegisterMenuResource(const MenuResource* m) { Registry<MenuResource>().push_back(m); }
void RegisterToolbarResource(const ToolbarResource* t) { Registry<ToolbarResource>().push_back(t); }

void UnregisterDialogTemplate(std::string_view name) {
  auto& r = Registry<DialogTemplate>();
  // This removes every entry with that name, so Find returns null afterwards.
  r.erase(std::remove_if(r.begin(), r.end(), [&](const DialogTemplate* t) { return t->name == name; }),
          r.end());
}

}  // namespace pirol
