// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every program of the thread-sanitizer build. Qt, fontconfig and
// GLib are not built with the sanitizer: what they do inside, allocations
// included, has none of the synchronisation the sanitizer can see, so the
// memory calls they make are left out; every access of our own code, Qt's
// inline code in it included, is watched.
extern "C" const char* __tsan_default_suppressions() {
  return "called_from_lib:libQt6Core.so.6\n"
         "called_from_lib:libQt6Gui.so.6\n"
         "called_from_lib:libQt6Widgets.so.6\n"
         "called_from_lib:libQt6Test.so.6\n"
         "called_from_lib:libfontconfig.so.1\n"
         "called_from_lib:libglib-2.0.so.0\n";
}

extern "C" const char* __tsan_default_options() {
  return "halt_on_error=1:second_deadlock_stack=1";
}
