// SPDX-License-Identifier: GPL-3.0-or-later
// vocabox-host: a small stand-in for the Vocabox dictionary that loads a
// speech plug-in and uses it; its commands are in kHelp below.
#include <gtk/gtk.h>
#include <libintl.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cmake/project_version.h"
#include "platform/vocabox/plugin_host.h"

namespace {

constexpr char kTextDomain[] = "vocabox";

std::filesystem::path ProgramFolder() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::current_path() : self.parent_path();
}

void BindTextDomain() {
  std::setlocale(LC_ALL, "");
  std::string locales = (ProgramFolder() / ".." / "share" / "locale").lexically_normal();
  bindtextdomain(kTextDomain, locales.c_str());
  bind_textdomain_codeset(kTextDomain, "UTF-8");
  textdomain(kTextDomain);
}

constexpr char kUsage[] =
    "usage: vocabox-host [--plugin PATH] (speak WORD... | speak - | configure | info)\n"
    "       vocabox-host --help | --version\n";

constexpr char kHelp[] =
    "Loads a Vocabox speech plug-in (by default the voxlet plug-in in ../" VOCABOX_PLUGIN_FOLDER
    "/\n"
    "beside this program) the way the Vocabox dictionary does, and uses it.\n"
    "\n"
    "Commands:\n"
    "  speak WORD...   speaks each word in turn, each to its end (a word that\n"
    "                  begins with \"-\" after \"--\": speak -- -ism)\n"
    "  speak -         speaks each line of standard input in turn\n"
    "  configure       opens the plug-in's configuration dialog (needs a display)\n"
    "  info            prints the plug-in's engine name and information text\n"
    "\n"
    "Options:\n"
    "  --plugin PATH   loads the plug-in at PATH instead\n"
    "  -h, --help      shows this help\n"
    "  --version       shows the host's version and its plug-in interface version\n"
    "\n"
    "The plug-in keeps its settings in $XDG_CONFIG_HOME/Vocabox/voxlet.cfg (by default\n"
    "~/.config). Speech goes to the sound device; with SAPI_WAV_DIR set to a folder, or\n"
    "when no device opens, it goes to WAV files instead.\n"
    "\n"
    "Exit status: 0 done, 1 the plug-in could not be loaded or started (or configure had\n"
    "no display), 2 a usage error.\n"
    "\n"
    "Examples:\n"
    "  vocabox-host speak hello world\n"
    "  printf 'first line\\nsecond line\\n' | vocabox-host speak -\n"
    "  SAPI_WAV_DIR=/tmp/speech vocabox-host speak hello\n";

int Usage(const std::string& complaint) {
  std::cerr << "vocabox-host: " << complaint << "\n" << kUsage;
  return 2;
}

// What the command line asks for, or the status to end with at once.
struct Request {
  std::string plugin;
  std::string command;
  std::vector<std::string> words;
  int exitNow = -1;
};

bool IsHelpOption(const std::string& arg) {
  return arg == "--help" || arg == "-h";
}

// "-" alone is standard input, not an option.
bool IsOption(const std::string& arg) {
  return arg.size() > 1 && arg[0] == '-';
}

Request ReadCommandLine(std::vector<std::string> args, std::string plugin) {
  Request request{std::move(plugin), "", {}, -1};
  if (!args.empty() && args[0] == "--plugin") {
    if (args.size() < 2) {
      request.exitNow = Usage("--plugin needs the path of a plug-in");
      return request;
    }
    request.plugin = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  // Options may follow the command; after "--" every argument is a word.
  const auto words_only = std::find(args.begin(), args.end(), "--");
  if (std::find_if(args.begin(), words_only, IsHelpOption) != words_only) {
    std::cout << kUsage << "\n" << kHelp;
    request.exitNow = 0;
    return request;
  }
  if (args.size() == 1 && args[0] == "--version") {
    std::cout << "vocabox-host " PROJECT_VERSION_TEXT " (plug-in interface "
              << kVocaboxPluginVersion << ")\n";
    request.exitNow = 0;
    return request;
  }
  if (args.empty()) {
    request.exitNow = Usage("no command given");
    return request;
  }
  request.command = args[0];
  if (request.command != "speak" && request.command != "configure" && request.command != "info") {
    request.exitNow = Usage("unknown command or option '" + request.command + "'");
    return request;
  }
  const auto option = std::find_if(args.begin() + 1, words_only, IsOption);
  if (option != words_only) {
    request.exitNow = Usage("unknown option '" + *option + "'");
    return request;
  }
  request.words.assign(args.begin() + 1, words_only);
  if (words_only != args.end())
    request.words.insert(request.words.end(), words_only + 1, args.end());
  if (request.command == "speak" && request.words.empty()) {
    request.exitNow = Usage("speak needs words, or - for the lines of standard input");
  } else if (request.command != "speak" && !request.words.empty()) {
    request.exitNow = Usage(request.command + " takes no arguments");
  }
  return request;
}

GtkWidget* CreateMainWindow() {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "Vocabox");
  gtk_window_set_default_size(GTK_WINDOW(window), 360, 240);
  gtk_container_add(GTK_CONTAINER(window), gtk_label_new("Vocabox"));
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  return window;
}

gboolean ConfigureThenQuit(gpointer host) {
  static_cast<PluginHost*>(host)->Configure();
  gtk_main_quit();
  return FALSE;
}

void Speak(PluginHost& host, const std::vector<std::string>& words) {
  if (words.size() == 1 && words[0] == "-") {
    for (std::string line; std::getline(std::cin, line);) host.SpeakAndWait(line.c_str());
    return;
  }
  for (const std::string& word : words) host.SpeakAndWait(word.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  BindTextDomain();
  Request request = ReadCommandLine(
      std::vector<std::string>(argv + 1, argv + argc),
      (ProgramFolder() / ".." / VOCABOX_PLUGIN_FOLDER / "libvoxlet.so").lexically_normal());
  if (request.exitNow >= 0) return request.exitNow;

  // The window is needed for the dialog only; speaking works without a display.
  bool have_display = gtk_init_check(&argc, &argv);
  if (request.command == "configure" && !have_display) {
    std::cerr << "vocabox-host: configure needs a display\n";
    return 1;
  }
  GtkWidget* main_window = have_display ? CreateMainWindow() : nullptr;

  PluginHost host;
  if (!host.Load(request.plugin, main_window)) {
    std::cerr << "vocabox-host: " << host.error() << "\n";
    return 1;
  }
  if (request.command == "info") {
    std::cout << host.engineName() << "\n" << host.info() << "\n";
  } else if (request.command == "speak") {
    Speak(host, request.words);
  } else {
    gtk_widget_show_all(main_window);
    g_idle_add(&ConfigureThenQuit, &host);
    gtk_main();
  }
  return 0;
}
