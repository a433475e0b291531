// vocabox-host: a small stand-in for the Vocabox dictionary that loads a
// speech plug-in and uses it.
//   vocabox-host [--plugin PATH] speak WORD...   speaks each word in turn
//   vocabox-host [--plugin PATH] configure       opens the plug-in's dialog
//   vocabox-host [--plugin PATH] info            prints the plug-in's information text
//   vocabox-host [--plugin PATH]                 speaks each line of standard input
#include <gtk/gtk.h>
#include <libintl.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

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

int Usage() {
  std::cerr << "usage: vocabox-host [--plugin PATH] [speak WORD... | configure | info]\n";
  return 2;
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

}  // namespace

int main(int argc, char** argv) {
  BindTextDomain();
  std::string plugin = (ProgramFolder() / ".." / "lib" / "libvoxlet.so").lexically_normal();
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() >= 2 && args[0] == "--plugin") {
    plugin = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  std::string command = args.empty() ? "" : args[0];
  if (!command.empty() && command != "speak" && command != "configure" && command != "info") {
    return Usage();
  }
  if (command == "speak" && args.size() < 2) return Usage();

  // The window is needed for the dialog only; speaking works without a display.
  bool haveDisplay = gtk_init_check(&argc, &argv);
  if (command == "configure" && !haveDisplay) {
    std::cerr << "vocabox-host: configure needs a display\n";
    return 1;
  }
  GtkWidget* mainWindow = haveDisplay ? CreateMainWindow() : nullptr;

  PluginHost host;
  if (!host.Load(plugin, mainWindow)) {
    std::cerr << "vocabox-host: " << host.error() << "\n";
    return 1;
  }
  if (command == "info") {
    std::cout << host.engineName() << "\n" << host.info() << "\n";
  } else if (command == "speak") {
    for (std::size_t i = 1; i < args.size(); ++i) host.SpeakAndWait(args[i].c_str());
  } else if (command == "configure") {
    gtk_widget_show_all(mainWindow);
    g_idle_add(&ConfigureThenQuit, &host);
    gtk_main();
  } else {
    for (std::string line; std::getline(std::cin, line);) host.SpeakAndWait(line.c_str());
  }
  return 0;
}
