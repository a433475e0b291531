// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a Vocabox plug-in and calling it in the order plug-ins rely on:
// vocabox_plugin_init, vocabox_tts_plugin_init, then speak and configure
// calls, and vocabox_plugin_exit before unloading.
#ifndef PLATFORM_VOCABOX_PLUGIN_HOST_H
#define PLATFORM_VOCABOX_PLUGIN_HOST_H

#include <string>

#include "platform/vocabox/plugin_records.h"

class PluginHost {
 public:
  PluginHost() = default;
  ~PluginHost();
  PluginHost(const PluginHost&) = delete;
  PluginHost& operator=(const PluginHost&) = delete;

  // Loads the library and starts it with mainWindow (a GtkWindow, or null)
  // as the host's main window; false with error() set when any step fails.
  bool Load(const std::string& path, void* main_window);
  const std::string& error() const { return error_; }

  const char* info() const { return plugin_.info; }
  const char* engineName() const { return tts_.name; }
  // Speaks a text and waits until it has been spoken.
  void SpeakAndWait(const char* text);
  void Configure();
  // Stops the speech at once (the plug-in's purge); false when nothing was
  // being spoken.
  bool Stop();
  // How many texts' WAV files could not be written (reported by the plug-in).
  unsigned WavFailures() const;

 private:
  void* library_ = nullptr;
  HostRecord host_{};
  PluginRecord plugin_{};
  TtsPluginRecord tts_{};
  PluginExitFunction exit_ = nullptr;
  int (*waitUntilIdle_)(std::uint32_t) = nullptr;
  void (*purgeAll_)() = nullptr;
  unsigned (*wavFailures_)() = nullptr;
  std::string error_;
};

#endif  // PLATFORM_VOCABOX_PLUGIN_HOST_H
