// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every program of the address-sanitizer build. Qt's font
// database keeps one fontconfig pattern for the life of the process and never
// gives it back; that is fontconfig's, not a leak of ours. Graphviz's
// gvContext reads its plug-in configuration into a buffer (in gvconfig) that
// gvFreeContext never frees; the default unwinder stops at Graphviz's own
// allocator, so the library is named rather than the function.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so.1\nleak:libgvc.so.6\n";
}

// A program's standard error is part of what its tests check: the list of the
// suppressions used stays out of it.
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
