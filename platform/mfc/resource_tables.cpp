// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/resource_tables.h"

#include <vector>

namespace mfc::res {
namespace {

// Holds the registered resource modules and finds resources in them by id. Each look-up walks the
// modules in order of registration and returns the first match, so an earlier module hides a later
// one's equal id. The list is a function-local static because modules register during static
// initialization, where the order between object files is not fixed.
std::vector<const ResourceModule*>& Modules() {
  static std::vector<const ResourceModule*> modules;
  return modules;
}

template <typename Item>
const Item* FindIn(const Item* items, int count, UINT id) {
  // An empty table is a null pointer with count 0, which the loop does not touch.
  for (int i = 0; i < count; ++i) {
    if (items[i].id == id) return &items[i];
  }
  return nullptr;
}

}  // namespace

void RegisterModule(const ResourceModule* module) {
  // Keeps just the pointer, so the module must outlive the look-ups.
  Modules().push_back(module);
}

int ModuleCount() {
  return static_cast<int>(Modules().size());
}
const ResourceModule* Module(int index) {
  return Modules()[index];
}

const DialogTemplate* FindDialog(UINT id) {
  for (const ResourceModule* m : Modules()) {
    if (auto* found = FindIn(m->dialogs, m->dialogCount, id)) return found;
  }
  return nullptr;
}

const char* FindString(UINT id) {
  for (const ResourceModule* m : Modules()) {
    if (auto* found = FindIn(m->strings, m->stringCount, id)) return found->text;
  }
  return nullptr;
}

const MenuResource* FindMenu(UINT id) {
  for (const ResourceModule* m : Modules()) {
    if (auto* found = FindIn(m->menus, m->menuCount, id)) return found;
  }
  return nullptr;
}

const ToolbarResource* FindToolbar(UINT id) {
  for (const ResourceModule* m : Modules()) {
    if (auto* found = FindIn(m->toolbars, m->toolbarCount, id)) return found;
  }
  return nullptr;
}

const ImageResource* FindImage(ImageKind kind, UINT id) {
  for (const ResourceModule* m : Modules()) {
    for (int i = 0; i < m->imageCount; ++i) {
      // The kind is compared too, since an icon and a bitmap may share an id.
      if (m->images[i].id == id && m->images[i].kind == kind) return &m->images[i];
    }
  }
  return nullptr;
}

}  // namespace mfc::res
