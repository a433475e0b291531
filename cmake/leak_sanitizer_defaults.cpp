// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every program of the address-sanitizer build. Qt's font
// database keeps one fontconfig pattern for the life of the process and never
// gives it back; that is fontconfig's, not a leak of ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so.1\n";
}
