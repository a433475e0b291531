// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/list_string_messages.h"

#include <cstring>
#include <string>

#include "platform/mfc/native/text.h"

namespace mfc::native {

// Carries out the string messages for both kinds of list with one body of code. A StringMessages
// table gives the message numbers and the error value of one kind, and AnswerStringMessage
// compares the message with them in turn and acts through StringItems, so nothing here knows the
// widget. Texts cross this border as GBK bytes, and lengths and comparisons are in those bytes.
// Each table is filled by position, so its values must stay in the order of the struct's members.
const StringMessages kListBoxStringMessages{
    LB_ADDSTRING,       LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT, LB_GETCOUNT,
    LB_GETCURSEL,       LB_SETCURSEL,    LB_GETTEXT,      LB_GETTEXTLEN,   LB_FINDSTRING,
    LB_FINDSTRINGEXACT, LB_SELECTSTRING, LB_ERR};

const StringMessages kComboBoxStringMessages{
    CB_ADDSTRING,       CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT, CB_GETCOUNT,
    CB_GETCURSEL,       CB_SETCURSEL,    CB_GETLBTEXT,    CB_GETLBTEXTLEN, CB_FINDSTRING,
    CB_FINDSTRINGEXACT, CB_SELECTSTRING, CB_ERR};

namespace {

// Copies the terminator too, but leaves it out of the length returned: a text of 4 GBK bytes
// writes 5 and answers 4. The caller's buffer must have room for both.
LRESULT CopyItemText(const QString& text, LPARAM buffer) {
  const std::string gbk = ToGbk(text);
  std::memcpy(reinterpret_cast<char*>(buffer), gbk.c_str(), gbk.size() + 1);
  return static_cast<LRESULT>(gbk.size());
}

// Case-insensitive search from the item after start, wrapping round; a
// prefix search when exact is false. An empty prefix finds nothing, so
// writing back an empty selection string leaves the selection as it is.
int FindItem(const StringItems& items, int start, const char* wanted, bool exact) {
  const std::string target(wanted ? wanted : "");
  const int count = items.Count();
  if (count == 0 || (!exact && target.empty())) return -1;
  // With 5 items and start 3 the order is 4, 0, 1, 2, 3, so the start item is tried last. A start
  // of -1 or past the end begins at item 0.
  const int first = (start < 0 || start >= count) ? 0 : start + 1;
  for (int n = 0; n < count; ++n) {
    const int index = (first + n) % count;
    const std::string item = ToGbk(items.TextAt(index));
    const std::string part = exact ? item : item.substr(0, target.size());
    if (CompareNoCase(part, target) == 0 && (!exact || item.size() == target.size())) {
      return index;
    }
  }
  return -1;
}

// Where a sorted list puts a new item: after every item not greater than it.
int SortedPosition(const StringItems& items, const char* text) {
  // Relies on the items being in order already. Adding "b" to "a", "b", "c" gives 2, behind its
  // equal.
  int index = 0;
  while (index < items.Count() && CompareNoCase(ToGbk(items.TextAt(index)), text) <= 0) ++index;
  return index;
}

LRESULT InsertAt(StringItems& items, int index, const char* text) {
  items.Insert(index, FromGbk(text ? text : ""));
  return index;
}

bool IsItem(const StringItems& items, int index) {
  return index >= 0 && index < items.Count();
}

}  // namespace

std::optional<LRESULT> AnswerStringMessage(StringItems& items, const StringMessages& messages,
                                           UINT message, WPARAM wParam, LPARAM lParam) {
  // Meaningful only for messages that pass a string; for get_text the same lParam is the buffer to
  // fill.
  const char* text = reinterpret_cast<const char*>(lParam);
  // Where an index may be -1, it comes as a signed value.
  const int signed_index = static_cast<int>(static_cast<LONG>(wParam));
  const int index = static_cast<int>(wParam);
  if (message == messages.add) {
    return InsertAt(items, items.IsSorted() ? SortedPosition(items, text) : items.Count(), text);
  }
  if (message == messages.insert) {
    // An index equal to the count appends, as does a negative one; with 3 items, 4 is refused.
    if (signed_index > items.Count()) return messages.error;
    return InsertAt(items, signed_index < 0 ? items.Count() : signed_index, text);
  }
  if (message == messages.remove) {
    if (!IsItem(items, index)) return messages.error;
    items.Remove(index);
    return items.Count();
  }
  if (message == messages.remove_all) {
    items.RemoveAll();
    return 0;
  }
  if (message == messages.count) return items.Count();
  if (message == messages.get_chosen) return items.Chosen() < 0 ? messages.error : items.Chosen();
  if (message == messages.set_chosen) {
    const bool valid = IsItem(items, signed_index);
    // An index that names no item clears the choice and answers the error value, even when -1 was
    // sent to clear it.
    items.Choose(valid ? signed_index : -1);
    return valid ? signed_index : messages.error;
  }
  if (message == messages.get_text) {
    if (!IsItem(items, index)) return messages.error;
    return CopyItemText(items.TextAt(index), lParam);
  }
  if (message == messages.get_text_length) {
    if (!IsItem(items, index)) return messages.error;
    return static_cast<LRESULT>(ToGbk(items.TextAt(index)).size());
  }
  if (message == messages.find || message == messages.find_exact) {
    return FindItem(items, signed_index, text, message == messages.find_exact);
  }
  if (message == messages.choose_found) {
    const int found = FindItem(items, signed_index, text, false);
    // When nothing matches, the earlier choice stays.
    if (found >= 0) items.Choose(found);
    return found;
  }
  return std::nullopt;
}

}  // namespace mfc::native
