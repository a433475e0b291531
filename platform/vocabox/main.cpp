// SPDX-License-Identifier: GPL-3.0-or-later
// vocabox-host: a small stand-in for the Vocabox dictionary that loads a
// speech plug-in and uses it; its commands are in kHelp below.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <libintl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "cmake/project_version.h"
#include "platform/vocabox/line_reader.h"
#include "platform/vocabox/plugin_host.h"
#include "platform/vocabox/stop_signal.h"

namespace {

using vocabox::BlockStopSignal;
using vocabox::kLongestLine;
using vocabox::LineReader;
using vocabox::StopOtherHosts;
using vocabox::StopSignalWatcher;

// Carries out one command per run: the command line becomes a Request, which either ends the
// program at once with a status or names a plug-in and what to do with it. The main function then
// sets up GTK if it can, loads the plug-in into a PluginHost and calls it for info, speech or
// configuration. The locale is set first, because message translation depends on it, and the
// PluginHost shuts the plug-in down when main returns.
constexpr char kTextDomain[] = "vocabox";

// Asks the kernel for the program's own path, so the plug-in and locale folders are found from any
// working directory. If the link can't be read, the current directory stands in.
std::filesystem::path ProgramFolder() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::current_path() : self.parent_path();
}

void BindTextDomain() {
  std::setlocale(LC_ALL, "");
  // Works on the text of the path alone: with the program in /opt/v/bin this gives
  // /opt/v/share/locale, whether or not that folder exists.
  std::string locales = (ProgramFolder() / ".." / "share" / "locale").lexically_normal();
  bindtextdomain(kTextDomain, locales.c_str());
  bind_textdomain_codeset(kTextDomain, "UTF-8");
  textdomain(kTextDomain);
}

constexpr char kUsage[] =
    "usage: vocabox-host [--plugin PATH] (speak WORD... | speak - | stop | configure | info)\n"
    "       vocabox-host --help | --version\n";

constexpr char kHelp[] =
    "Loads a Vocabox speech plug-in (by default the voxlet plug-in in ../" VOCABOX_PLUGIN_FOLDER
    "/\n"
    "beside this program) the way the Vocabox dictionary does, and uses it.\n"
    "\n"
    "Commands:\n"
    "  speak WORD...   speaks each word in turn, each to its end (a word that\n"
    "                  begins with \"-\" after \"--\": speak -- -ism)\n"
    "  speak -         speaks each line of standard input in turn (a line of at most\n"
    "                  4 MiB; a longer one is refused)\n"
    "  stop            stops at once what every vocabox-host of this user is speaking\n"
    "                  (the rest of its words too); Escape does the same in the\n"
    "                  host's windows\n"
    "  configure       opens the plug-in's configuration dialog (needs a display)\n"
    "  info            prints the plug-in's engine name and information text\n"
    "\n"
    "Options:\n"
    "  --plugin PATH   loads the plug-in at PATH instead\n"
    "  -h, --help      shows this help\n"
    "  --version       shows the host's version and its plug-in interface version\n"
    "\n"
    "The plug-in keeps its settings in $XDG_CONFIG_HOME/Vocabox/voxlet.cfg (by default\n"
    "~/.config); the host makes that folder (mode 700) when there is none. Speech goes\n"
    "to the sound device; with SAPI_WAV_DIR set to a folder, or when no device opens, it\n"
    "goes to WAV files instead (without a device: ~/.cache/sapi-speech, which keeps the\n"
    "newest 20 files, at most 50 MB).\n"
    "\n"
    "Exit status: 0 done, 1 the plug-in could not be loaded or started (or configure had\n"
    "no display), standard output could not be written, standard input could not be\n"
    "read, a line was too long or a WAV file could not be written; 2 a usage error.\n"
    "\n"
    "Examples:\n"
    "  vocabox-host speak hello world\n"
    "  printf 'first line\\nsecond line\\n' | vocabox-host speak -\n"
    "  SAPI_WAV_DIR=/tmp/speech vocabox-host speak hello\n";

// Returns the status so that callers can store it in exitNow directly. It writes to standard error
// only, which keeps standard output empty on a usage error.
int Usage(const std::string& complaint) {
  std::cerr << "vocabox-host: " << complaint << "\n" << kUsage;
  return 2;
}

// What the command line asks for, or the status to end with at once.
struct Request {
  std::string plugin;
  std::string command;
  std::vector<std::string> words;
  // -1 means carry on. Zero can't mean that, because it is the status with which help and version
  // end.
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
  if (request.command != "speak" && request.command != "configure" && request.command != "info" &&
      request.command != "stop") {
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

// Escape in any of the host's windows (the dialog included) stops the
// speech at once; when nothing is being spoken it goes on to the window,
// where it closes a dialog as usual.
gint StopOnEscape(GtkWidget*, GdkEventKey* event, gpointer host) {
  if (event->type != GDK_KEY_PRESS || event->keyval != GDK_KEY_Escape) return FALSE;
  return static_cast<PluginHost*>(host)->Stop() ? TRUE : FALSE;
}

GtkWidget* CreateMainWindow() {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "Vocabox");
  gtk_window_set_default_size(GTK_WINDOW(window), 360, 240);
  gtk_container_add(GTK_CONTAINER(window), gtk_label_new("Vocabox"));
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  return window;
}

// Runs once inside the main loop, as returning FALSE removes the idle source. The host belongs to
// main, which is still waiting in gtk_main.
gboolean ConfigureThenQuit(gpointer host) {
  static_cast<PluginHost*>(host)->Configure();
  gtk_main_quit();
  return FALSE;
}

// Set by a stop from another vocabox-host: the words not yet spoken are
// dropped too.
std::atomic<bool> stopped{false};

int Speak(PluginHost& host, const std::vector<std::string>& words) {
  if (words.size() == 1 && words[0] == "-") {
    // Each line is spoken as it comes, so a stop ends only the line being
    // spoken: the lines typed after it are new requests.
    LineReader lines(STDIN_FILENO, kLongestLine);
    int status = 0;
    for (;;) {
      LineReader::Result line = lines.Next();
      if (line.kind == LineReader::kEnd) break;
      if (line.kind == LineReader::kFailed) {
        std::cerr << "vocabox-host: standard input could not be read: " << std::strerror(line.error)
                  << "\n";
        return 1;
      }
      if (line.kind == LineReader::kTooLong) {
        std::cerr << "vocabox-host: line " << line.number
                  << " is longer than 4 MiB and was not spoken\n";
        status = 1;
        continue;
      }
      stopped = false;
      host.SpeakAndWait(line.text.c_str());
    }
    return status;
  }
  for (const std::string& word : words) {
    if (stopped) break;
    host.SpeakAndWait(word.c_str());
  }
  return 0;
}

// What could not reach standard output, reported where it can still be read.
int FlushOutput(int status) {
  std::cout.flush();
  if (std::fflush(stdout) != 0 || std::ferror(stdout) || !std::cout) {
    int reason = errno != 0 ? errno : EIO;
    std::cerr << "vocabox-host: standard output could not be written: " << std::strerror(reason)
              << "\n";
    return 1;
  }
  return status;
}

// The host's own configuration folder, where its plug-ins keep their files:
// made private on first use, as a dictionary makes its folder before it
// loads anything.
void MakeConfigurationFolder() {
  gchar* folder = g_build_filename(g_get_user_config_dir(), "Vocabox", nullptr);
  if (g_mkdir_with_parents(folder, 0700) != 0) {
    std::cerr << "vocabox-host: " << folder << " could not be made: " << std::strerror(errno)
              << "\n";
  }
  g_free(folder);
}

int Run(const Request& request, int argc, char** argv) {
  if (request.command == "stop") {
    StopOtherHosts();
    return 0;
  }
  // The display is needed for the dialog only: speaking and the information
  // text start without it, which spares them GTK+'s start-up.
  bool have_display = request.command == "configure" && gtk_init_check(&argc, &argv);
  if (request.command == "configure" && !have_display) {
    std::cerr << "vocabox-host: configure needs a display\n";
    return 1;
  }
  MakeConfigurationFolder();
  GtkWidget* main_window = have_display ? CreateMainWindow() : nullptr;

  PluginHost host;
  if (!host.Load(request.plugin, main_window)) {
    std::cerr << "vocabox-host: " << host.error() << "\n";
    return 1;
  }
  StopSignalWatcher watcher([&host] {
    stopped = true;
    host.Stop();
  });
  int status = 0;
  if (request.command == "info") {
    std::cout << host.engineName() << "\n" << host.info() << "\n";
  } else if (request.command == "speak") {
    status = Speak(host, request.words);
  } else {
    gtk_key_snooper_install(&StopOnEscape, &host);
    gtk_widget_show_all(main_window);
    g_idle_add(&ConfigureThenQuit, &host);
    gtk_main();
  }
  if (host.WavFailures() > 0) status = 1;  // each one was reported by the plug-in
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // Before any thread exists, so that every thread leaves a stop to the
  // watcher rather than end the process.
  BlockStopSignal();
  BindTextDomain();
  Request request = ReadCommandLine(
      std::vector<std::string>(argv + 1, argv + argc),
      (ProgramFolder() / ".." / VOCABOX_PLUGIN_FOLDER / "libvoxlet.so").lexically_normal());
  if (request.exitNow >= 0) return FlushOutput(request.exitNow);
  return FlushOutput(Run(request, argc, argv));
}
