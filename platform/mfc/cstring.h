// SPDX-License-Identifier: GPL-3.0-or-later
// CString: a text of code-page-936 bytes, as the program's text is. Lengths,
// positions and limits count bytes; upper and lower casing leave the second
// byte of a double-byte character alone.
#ifndef PLATFORM_MFC_CSTRING_H
#define PLATFORM_MFC_CSTRING_H

#include <string>
#include <string_view>

#include "platform/win32/types.h"

class CString {
 public:
  CString() = default;
  CString(const char* text) : text_(text ? text : "") {}
  CString(const char* text, int length) : text_(text, static_cast<size_t>(length)) {}
  CString(char c, int repeat = 1) : text_(static_cast<size_t>(repeat), c) {}
  CString(std::string text) : text_(std::move(text)) {}
  CString(std::string_view text) : text_(text) {}

  int GetLength() const { return static_cast<int>(text_.size()); }
  BOOL IsEmpty() const { return text_.empty(); }
  void Empty() { text_.clear(); }
  char GetAt(int index) const { return text_[static_cast<size_t>(index)]; }
  char operator[](int index) const { return GetAt(index); }
  operator const char*() const { return text_.c_str(); }
  const std::string& str() const { return text_; }

  CString& operator=(const char* text) {
    text_ = text ? text : "";
    return *this;
  }
  CString& operator+=(const CString& other) {
    text_ += other.text_;
    return *this;
  }
  CString& operator+=(const char* other) {
    text_ += other ? other : "";
    return *this;
  }
  CString& operator+=(char c) {
    text_ += c;
    return *this;
  }
  friend CString operator+(const CString& a, const CString& b) {
    return CString(a.text_ + b.text_);
  }
  friend CString operator+(const CString& a, const char* b) {
    return CString(a.text_ + (b ? b : ""));
  }
  friend CString operator+(const char* a, const CString& b) {
    return CString((a ? a : "") + b.text_);
  }
  friend CString operator+(const CString& a, char b) { return CString(a.text_ + b); }
  friend bool operator==(const CString& a, const CString& b) { return a.text_ == b.text_; }
  friend bool operator==(const CString& a, const char* b) { return a.text_ == (b ? b : ""); }
  friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
  friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
  friend bool operator<(const CString& a, const CString& b) { return a.text_ < b.text_; }

  int Compare(const char* other) const;
  // Case-insensitive over ASCII letters of single-byte characters.
  int CompareNoCase(const char* other) const;

  CString Left(int count) const;
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  int Find(char c, int start = 0) const;
  int Find(const char* sub, int start = 0) const;
  int ReverseFind(char c) const;

  CString& TrimLeft();
  CString& TrimRight();
  CString& Trim();
  int Replace(const char* old, const char* replacement);
  int Insert(int index, const char* text);
  int Delete(int index, int count = 1);

  // printf into the text, with the C runtime's number conventions.
  void Format(const char* format, ...);

  // Direct access to the bytes: GetBuffer(n) keeps room for n bytes,
  // ReleaseBuffer(-1) takes the length up to the first zero byte.
  char* GetBuffer(int min_length);
  void ReleaseBuffer(int new_length = -1);

 private:
  std::string text_;
};

// True when byte is the first byte of a double-byte GBK character.
inline bool IsGbkLeadByte(unsigned char byte) {
  return byte >= 0x81 && byte <= 0xFE;
}

#endif  // PLATFORM_MFC_CSTRING_H
