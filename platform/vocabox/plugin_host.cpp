// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/vocabox/plugin_host.h"

#include <dlfcn.h>

namespace {

// Opens a plug-in library, looks up its entry points by name and forwards calls to them. Load
// comes first: it fills the records and the optional function pointers, which the speaking,
// settings, stopping and counting methods test for null, so a missing one makes them do nothing or
// return a default. The destructor undoes whatever part of Load succeeded.
template <class Function>
Function Find(void* library, const char* name) {
  return reinterpret_cast<Function>(dlsym(library, name));
}

// Long enough for any word, short enough that a stuck plug-in does not hang
// the host.
constexpr std::uint32_t kLongestSpeechMs = 120000;

}  // namespace

PluginHost::~PluginHost() {
  if (exit_ != nullptr) exit_();
  if (library_ != nullptr) dlclose(library_);
}

bool PluginHost::Load(const std::string& path, void* main_window) {
  library_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library_ == nullptr) {
    error_ = dlerror();
    return false;
  }
  auto init = Find<PluginInitFunction>(library_, "vocabox_plugin_init");
  auto tts_init = Find<TtsPluginInitFunction>(library_, "vocabox_tts_plugin_init");
  auto exit = Find<PluginExitFunction>(library_, "vocabox_plugin_exit");
  if (init == nullptr || tts_init == nullptr || exit == nullptr) {
    error_ = path + " is no speech plug-in of Vocabox";
    return false;
  }
  // The speech runtime's own calls, where the plug-in has them.
  waitUntilIdle_ = Find<int (*)(std::uint32_t)>(library_, "SpWaitUntilIdle");
  purgeAll_ = Find<void (*)()>(library_, "SpPurgeAll");
  wavFailures_ = Find<unsigned (*)()>(library_, "SpWavFailures");

  host_.mainWindow = main_window;
  plugin_.version = kVocaboxPluginVersion;
  plugin_.hostData = &host_;
  if (init(&plugin_)) {
    error_ = "the plug-in refused this host";
    return false;
  }
  // Kept only once init has succeeded: a plug-in that refused is unloaded without its exit call,
  // while one whose speech engine fails still gets it.
  exit_ = exit;
  if (tts_init(&tts_)) {
    error_ = "the plug-in's speech engine did not start";
    return false;
  }
  return true;
}

void PluginHost::SpeakAndWait(const char* text) {
  if (tts_.speak == nullptr) return;
  tts_.speak(text);
  if (waitUntilIdle_ != nullptr) waitUntilIdle_(kLongestSpeechMs);
}

void PluginHost::Configure() {
  if (plugin_.configure != nullptr) plugin_.configure();
}

bool PluginHost::Stop() {
  if (purgeAll_ == nullptr) return false;
  // Waiting zero milliseconds works as a poll, with 0 taken as still busy. It has to come before
  // the purge, which ends the very speech it asks about.
  bool speaking = waitUntilIdle_ == nullptr || waitUntilIdle_(0) == 0;
  purgeAll_();
  return speaking;
}

unsigned PluginHost::WavFailures() const {
  return wavFailures_ != nullptr ? wavFailures_() : 0;
}
