// SPDX-License-Identifier: GPL-3.0-or-later
// The string messages a list box and a combo box answer alike: adding,
// inserting, deleting, finding and choosing their items and reading an item's
// text. Each kind of list has its own message numbers for them.
#ifndef PLATFORM_MFC_NATIVE_LIST_STRING_MESSAGES_H
#define PLATFORM_MFC_NATIVE_LIST_STRING_MESSAGES_H

#include <QString>
#include <optional>

#include "platform/mfc/native/handles.h"

namespace mfc::native {

// A list's items as the string messages read and change them. Changes made
// through it are the program's, never reported back to it as the user's.
class StringItems {
 public:
  virtual ~StringItems() = default;

  virtual int Count() const = 0;
  virtual QString TextAt(int index) const = 0;
  // A sorted list puts an added item in its place in the order.
  virtual bool IsSorted() const = 0;

  // index is within 0 to Count(); the choice stays with the item it was on.
  virtual void Insert(int index, const QString& text) = 0;
  // index is that of an item.
  virtual void Remove(int index) = 0;
  virtual void RemoveAll() = 0;

  // The chosen item's index; -1 with none.
  virtual int Chosen() const = 0;
  // Chooses the item at index; -1 chooses none.
  virtual void Choose(int index) = 0;
};

// One kind of list's numbers for the string messages.
struct StringMessages {
  UINT add;
  UINT insert;
  UINT remove;
  UINT remove_all;
  UINT count;
  UINT get_chosen;
  UINT set_chosen;
  UINT get_text;
  UINT get_text_length;
  UINT find;
  UINT find_exact;
  UINT choose_found;
  LRESULT error;
};

extern const StringMessages kListBoxStringMessages;
extern const StringMessages kComboBoxStringMessages;

// The answer to message when it is one of messages; nothing for any other.
std::optional<LRESULT> AnswerStringMessage(StringItems& items, const StringMessages& messages,
                                           UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_LIST_STRING_MESSAGES_H
