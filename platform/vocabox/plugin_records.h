// SPDX-License-Identifier: GPL-3.0-or-later
// What Vocabox and its plug-ins exchange: the records the host hands to a
// plug-in's exports. Every member is pointer-sized, as the host lays them out.
#ifndef PLATFORM_VOCABOX_PLUGIN_RECORDS_H
#define PLATFORM_VOCABOX_PLUGIN_RECORDS_H

#include <cstdint>

// The plug-in interface version this host speaks.
inline constexpr char kVocaboxPluginVersion[] = "3.0.1.2";

struct PluginRecord {
  const char* version;  // read by the plug-in
  std::intptr_t type;   // written: the plug-in's type code
  char* info;           // written: the plug-in's information text (XML)
  void (*configure)();  // written: opens the plug-in's settings
  void* hostData;       // read: the host's HostRecord
};

struct TtsPluginRecord {
  void (*speak)(const char* utf8_text);  // written
  const char* name;                      // written: the engine's display name
};

// The host's own record, which plug-ins see as hostData.
struct HostRecord {
  void* application;  // the host's application state
  void* dictionary;   // the open dictionary, if any
  void* mainWindow;   // the host's GTK+ main window (a GtkWindow)
};

extern "C" {
using PluginInitFunction = bool (*)(PluginRecord*);
using TtsPluginInitFunction = bool (*)(TtsPluginRecord*);
using PluginExitFunction = void (*)();
}

#endif  // PLATFORM_VOCABOX_PLUGIN_RECORDS_H
