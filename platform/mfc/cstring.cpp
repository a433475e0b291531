// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/cstring.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "platform/crt/number_format.h"
#include "platform/mfc/native/text.h"

namespace {

// What Trim takes away: the white space of isspace in the "C" locale.
constexpr const char* kWhiteSpace = " \t\n\v\f\r";

}  // namespace

// Orders by unsigned byte values and stops at the first zero byte, whereas operator== between two
// CStrings compares their full lengths. other must not be null.
int CString::Compare(const char* other) const {
  return std::strcmp(text_.c_str(), other);
}

int CString::CompareNoCase(const char* other) const {
  return mfc::native::CompareNoCase(text_, other);
}

// A negative count gives an empty text and one too large gives the whole. Bytes are counted, so a
// cut can fall inside a double-byte character.
CString CString::Left(int count) const {
  return CString(text_.substr(0, static_cast<size_t>(std::clamp(count, 0, GetLength()))));
}

CString CString::Mid(int first) const {
  // The full length is more than can remain after first; the other overload cuts it down.
  return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const {
  first = std::clamp(first, 0, GetLength());
  // Needs first already clamped, so that the remainder cannot be negative. For "Hello", Mid(3, 10)
  // becomes first 3 and count 2, giving "lo".
  count = std::clamp(count, 0, GetLength() - first);
  return CString(text_.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

int CString::Find(char c, int start) const {
  if (start < 0 || start >= GetLength()) return -1;
  size_t at = text_.find(c, static_cast<size_t>(start));
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const char* sub, int start) const {
  // A start equal to the length is allowed, unlike in the search for one byte, because an empty
  // sub is found there.
  if (start < 0 || start > GetLength()) return -1;
  size_t at = text_.find(sub, static_cast<size_t>(start));
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char c) const {
  size_t at = text_.rfind(c);
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

CString& CString::TrimLeft() {
  size_t first = text_.find_first_not_of(kWhiteSpace);
  // A text of nothing but white space has no first byte to keep and is erased whole.
  text_.erase(0, first == std::string::npos ? text_.size() : first);
  return *this;
}

CString& CString::TrimRight() {
  size_t last = text_.find_last_not_of(kWhiteSpace);
  text_.erase(last == std::string::npos ? 0 : last + 1);
  return *this;
}

CString& CString::Trim() {
  return TrimRight().TrimLeft();
}

int CString::Replace(const char* old, const char* replacement) {
  std::string from = old;
  // An empty pattern matches at every position, and the loop below would never end.
  if (from.empty()) return 0;
  int count = 0;
  // The search goes on behind the inserted text, so a replacement that contains the pattern is not
  // replaced again: "aa" with "a" to "aa" gives "aaaa" and count 2.
  for (size_t at = text_.find(from); at != std::string::npos;
       at = text_.find(from, at + std::strlen(replacement))) {
    text_.replace(at, from.size(), replacement);
    ++count;
  }
  return count;
}

int CString::Insert(int index, const char* text) {
  text_.insert(static_cast<size_t>(std::clamp(index, 0, GetLength())), text);
  return GetLength();
}

int CString::Delete(int index, int count) {
  // The index check keeps erase from throwing; a count beyond the end just removes the rest.
  if (index >= 0 && index < GetLength() && count > 0) {
    text_.erase(static_cast<size_t>(index), static_cast<size_t>(count));
  }
  return GetLength();
}

void CString::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  // The result is complete before text_ changes, so an argument may point into this same text.
  text_ = crt::VSprintf(format, args);
  va_end(args);
}

char* CString::GetBuffer(int min_length) {
  // Grows but never shrinks, filling with zero bytes. GetLength counts that filler until
  // ReleaseBuffer is called.
  if (GetLength() < min_length) text_.resize(static_cast<size_t>(min_length));
  return text_.data();
}

void CString::ReleaseBuffer(int new_length) {
  if (new_length < 0) new_length = static_cast<int>(std::strlen(text_.c_str()));
  text_.resize(static_cast<size_t>(new_length));
}
