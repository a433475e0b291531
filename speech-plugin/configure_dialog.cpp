// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech-plugin/configure_dialog.h"

#include <gdk/gdkkeysyms.h>
#include <glib/gstdio.h>
#include <gtk/gtk.h>
#include <libintl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "platform/sapi/sapi.h"
#include "platform/vocabox/plugin_records.h"
#include "platform/win32/codepage.h"
#include "speech-plugin/guard.h"
#include "speech-plugin/module_state.h"
#include "speech-plugin/settings.h"
#include "speech-plugin/speech.h"

namespace voxlet {

namespace {

constexpr char kTestText[] = "This is test text";

struct DialogControls {
  GtkWidget* voices;
  GtkWidget* volume;
  GtkWidget* rate;
  GtkWidget* testEntry;
  GtkWidget* testButton;
  GtkWidget* chineseHint;  // which voices read Chinese headwords
  GtkWidget* notKept;      // why the settings cannot be kept, when they cannot
};

// What the dialog knows of a listed voice besides its identifier.
struct ListedVoice {
  std::string shown;  // UTF-8, as listed
  LPWSTR id;          // from task memory, or null
  bool interfaceLanguage;
  bool readsChinese;
};

// UTF-16 to UTF-8: measured first (with the closing zero), then converted.
gchar* Utf8Text(LPCWSTR wide) {
  int length = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  // A failed measurement still gives one zeroed byte, an empty string, so callers need no null
  // check. They free the result with g_free.
  gchar* text = g_new0(gchar, length > 0 ? length : 1);
  if (length > 0) WideCharToMultiByte(CP_UTF8, 0, wide, -1, text, length, nullptr, nullptr);
  return text;
}

// The identifier of theVoice's current voice, from task memory; null when
// it cannot be read.
LPWSTR CurrentVoiceId() {
  ISpObjectToken* token = nullptr;
  if (FAILED(theVoice->GetVoice(&token))) return nullptr;
  LPWSTR id = nullptr;
  if (FAILED(token->GetId(&id))) id = nullptr;
  // The identifier is a separate block of task memory, so it outlives the token; the caller frees
  // it with CoTaskMemFree.
  token->Release();
  return id;
}

// Only the letters A to Z are folded; other characters must match exactly. The loop stops at the
// end of the shorter text, and the last comparison then tells "ab" from "abc", where a zero meets
// a "c".
bool SameIdIgnoringCase(LPCWSTR a, LPCWSTR b) {
  auto fold = [](WCHAR c) {
    return c >= u'A' && c <= u'Z' ? static_cast<WCHAR>(c - u'A' + u'a') : c;
  };
  for (; *a != u'\0' && *b != u'\0'; ++a, ++b) {
    if (fold(*a) != fold(*b)) return false;
  }
  return *a == *b;
}

GtkWidget* LeftLabel(const char* text) {
  GtkWidget* label = gtk_label_new_with_mnemonic(text);
  gtk_misc_set_alignment(GTK_MISC(label), 0, 0.5);
  return label;
}

// The label's text with its access key: the key's letter underlined where
// the text has it (English), else "(_K)" before the closing colon, as
// Chinese dialogs show it.
std::string WithAccessKey(const char* text, char key) {
  std::string_view label = text;
  for (std::size_t i = 0; i < label.size(); ++i) {
    if (g_ascii_tolower(label[i]) == key) {
      return std::string(label.substr(0, i)) + "_" + std::string(label.substr(i));
    }
  }
  std::string mark = std::string("(_") + static_cast<char>(g_ascii_toupper(key)) + ")";
  for (std::string_view colon : {"：", ":"}) {
    if (label.ends_with(colon)) {
      return std::string(label.substr(0, label.size() - colon.size())) + mark + std::string(colon);
    }
  }
  return std::string(label) + mark;
}

// The label's text as a screen reader says the control's name: without the
// access key and the closing colon.
std::string AccessibleName(const char* text) {
  std::string name = text;
  for (const char* colon : {"：", ":"}) {
    std::size_t at = name.rfind(colon);
    if (at != std::string::npos && at + std::strlen(colon) == name.size()) name.erase(at);
  }
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

// The label names the control, on screen and for a screen reader: its access
// key moves the focus there, and the control is labelled by it.
GtkWidget* LabelFor(const char* text, char key, GtkWidget* control) {
  GtkWidget* label = LeftLabel(WithAccessKey(text, key).c_str());
  gtk_label_set_mnemonic_widget(GTK_LABEL(label), control);
  AtkObject* named = gtk_widget_get_accessible(control);
  AtkObject* naming = gtk_widget_get_accessible(label);
  atk_object_set_name(named, AccessibleName(text).c_str());
  AtkRelationSet* relations = atk_object_ref_relation_set(naming);
  if (!atk_relation_set_contains(relations, ATK_RELATION_LABEL_FOR)) {
    atk_object_add_relationship(naming, ATK_RELATION_LABEL_FOR, named);
  }
  g_object_unref(relations);
  relations = atk_object_ref_relation_set(named);
  if (!atk_relation_set_contains(relations, ATK_RELATION_LABELLED_BY)) {
    atk_object_add_relationship(named, ATK_RELATION_LABELLED_BY, naming);
  }
  g_object_unref(relations);
  return label;
}

void AttachRow(GtkWidget* table, guint row, const char* label, char key, GtkWidget* control) {
  gtk_table_attach(GTK_TABLE(table), LabelFor(label, key, control), 0, 1, row, row + 1, GTK_FILL,
                   GtkAttachOptions(0), 5, 0);
  gtk_table_attach(GTK_TABLE(table), control, 1, 2, row, row + 1,
                   GtkAttachOptions(GTK_EXPAND | GTK_FILL), GtkAttachOptions(0), 5, 0);
}

// Steps of 1 and no decimals keep the slider on whole numbers, which the handlers and SaveSettings
// rely on when they cast the value to an integer.
GtkWidget* Scale(double from, double to) {
  GtkWidget* scale = gtk_hscale_new_with_range(from, to, 1);
  gtk_scale_set_digits(GTK_SCALE(scale), 0);
  return scale;
}

// A line of the dialog that shows only when it has something to say.
GtkWidget* NoteLine() {
  GtkWidget* note = gtk_label_new(nullptr);
  gtk_misc_set_alignment(GTK_MISC(note), 0, 0.5);
  gtk_label_set_line_wrap(GTK_LABEL(note), TRUE);
  gtk_widget_set_size_request(note, 360, -1);
  gtk_widget_set_no_show_all(note, TRUE);
  return note;
}

DialogControls LayOut(GtkWidget* dialog) {
  DialogControls controls{gtk_combo_box_text_new(),
                          Scale(0, 100),
                          Scale(-10, 10),
                          gtk_entry_new(),
                          gtk_button_new_with_mnemonic(WithAccessKey(gettext("Test"), 't').c_str()),
                          NoteLine(),
                          NoteLine()};
  GtkWidget* content = gtk_vbox_new(FALSE, 5);
  gtk_container_set_border_width(GTK_CONTAINER(content), 5);
  gtk_container_add(GTK_CONTAINER(gtk_dialog_get_content_area(GTK_DIALOG(dialog))), content);

  GtkWidget* frame = gtk_frame_new(gettext("TTS voice engine"));
  gtk_box_pack_start(GTK_BOX(content), frame, FALSE, FALSE, 3);
  GtkWidget* table = gtk_table_new(3, 2, FALSE);
  gtk_container_set_border_width(GTK_CONTAINER(table), 8);
  gtk_container_add(GTK_CONTAINER(frame), table);
  // Access keys: o is the OK button's.
  AttachRow(table, 0, gettext("Voice :"), 'v', controls.voices);
  AttachRow(table, 1, gettext("Volume :"), 'l', controls.volume);
  AttachRow(table, 2, gettext("Rate :"), 'r', controls.rate);

  GtkWidget* test = gtk_vbox_new(FALSE, 5);
  gtk_box_pack_start(GTK_BOX(content), test, FALSE, FALSE, 10);
  gtk_box_pack_start(GTK_BOX(test),
                     LabelFor(gettext("Input the test text:"), 'i', controls.testEntry), FALSE,
                     FALSE, 0);
  GtkWidget* row = gtk_hbox_new(FALSE, 5);
  gtk_box_pack_start(GTK_BOX(test), row, FALSE, FALSE, 0);
  gtk_entry_set_text(GTK_ENTRY(controls.testEntry), kTestText);
  gtk_box_pack_start(GTK_BOX(row), controls.testEntry, TRUE, TRUE, 0);
  gtk_box_pack_start(GTK_BOX(row), controls.testButton, FALSE, FALSE, 0);
  // Enter speaks the test text: the test button is the dialog's default.
  gtk_entry_set_activates_default(GTK_ENTRY(controls.testEntry), TRUE);
  gtk_widget_set_can_default(controls.testButton, TRUE);

  gtk_box_pack_start(GTK_BOX(content), controls.chineseHint, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(content), controls.notKept, FALSE, FALSE, 0);
  return controls;
}

void ShowNote(GtkWidget* note, const std::string& text) {
  gtk_label_set_text(GTK_LABEL(note), text.c_str());
  if (text.empty()) {
    gtk_widget_hide(note);
  } else {
    gtk_widget_show(note);
  }
}

// Why a save would keep nothing (the plug-in makes no folder of its own),
// in the dialog's language; empty when it would work.
std::string WhyNotKept() {
  gchar* path = ConfigFilePath();
  gchar* folder = g_path_get_dirname(path);
  g_free(path);
  std::string why;
  if (!g_file_test(folder, G_FILE_TEST_IS_DIR)) {
    gchar* text = g_strdup_printf(
        gettext("The settings cannot be kept: the folder %s does not exist."), folder);
    why = text;
    g_free(text);
  } else if (access(folder, W_OK | X_OK) != 0) {
    gchar* text =
        g_strdup_printf(gettext("The settings cannot be kept: %s: %s."), folder, g_strerror(errno));
    why = text;
    g_free(text);
  }
  g_free(folder);
  return why;
}

// A value of the token's "Attributes" key, null when there is none.
LPWSTR Attribute(ISpObjectToken* token, LPCWSTR name) {
  ISpDataKey* attributes = nullptr;
  if (FAILED(token->OpenKey(u"Attributes", &attributes))) return nullptr;
  LPWSTR value = nullptr;
  if (FAILED(attributes->GetStringValue(name, &value))) value = nullptr;
  attributes->Release();
  return value;
}

// Whether the ";"-separated hexadecimal language identifiers name one of the
// primary language of language.
bool ListsLanguage(LPCWSTR languages, LANGID language) {
  if (languages == nullptr) return false;
  gchar* text = Utf8Text(languages);
  bool found = false;
  gchar** parts = g_strsplit(text, ";", -1);
  for (gchar** part = parts; *part != nullptr && !found; ++part) {
    auto listed = static_cast<LANGID>(g_ascii_strtoull(*part, nullptr, 16));
    found = listed != 0 && (listed & 0x3FF) == (language & 0x3FF);
  }
  g_strfreev(parts);
  g_free(text);
  return found;
}

// The hint below the test text: in a Chinese interface, while the voice is
// one that does not read Chinese, which voices do.
struct VoiceList {
  std::vector<ListedVoice> voices;
  VoiceIdentifiers identifiers;  // the same order, as the combo box lists them
  GtkWidget* chineseHint = nullptr;
};

void UpdateChineseHint(const VoiceList& list, int active) {
  bool chinese_interface = (UserUiLanguage() & 0x3FF) == 0x04;
  bool reads = active >= 0 && static_cast<std::size_t>(active) < list.voices.size() &&
               list.voices[static_cast<std::size_t>(active)].readsChinese;
  std::string readers;
  for (const ListedVoice& voice : list.voices) {
    if (!voice.readsChinese) continue;
    if (!readers.empty()) readers += gettext(", ");
    readers += voice.shown;
  }
  std::string hint;
  if (chinese_interface && !reads && !readers.empty()) {
    gchar* text =
        g_strdup_printf(gettext("This voice does not read Chinese headwords. Voices that do: %s."),
                        readers.c_str());
    hint = text;
    g_free(text);
  }
  ShowNote(list.chineseHint, hint);
}

// Lists the voices and selects the current one; null (and an empty list)
// when the voices or the current voice cannot be read. The voices of the
// interface's language come first, then the others, each part in the order
// of their shown names.
VoiceList* FillVoiceList(GtkWidget* combo_box, GtkWidget* chinese_hint,
                         IEnumSpObjectTokens* voices) {
  ULONG count = 0;
  if (voices == nullptr || FAILED(voices->GetCount(&count)) || count == 0) return nullptr;
  LPWSTR current_id = CurrentVoiceId();
  if (current_id == nullptr) return nullptr;

  LANGID interface_language = UserUiLanguage();
  auto* list = new VoiceList;
  list->chineseHint = chinese_hint;
  ISpObjectToken* token = nullptr;
  while (list->voices.size() < count && voices->Next(1, &token, nullptr) == S_OK) {
    LPWSTR description = VoiceDescription(token);
    LPWSTR id = nullptr;
    if (FAILED(token->GetId(&id))) id = nullptr;
    LPWSTR languages = Attribute(token, u"Language");
    // A voice without any description is listed by its identifier.
    gchar* text = Utf8Text(description != nullptr ? description : id != nullptr ? id : u"");
    list->voices.push_back(
        {text, id, ListsLanguage(languages, interface_language), ListsLanguage(languages, 0x804)});
    g_free(text);
    CoTaskMemFree(languages);
    CoTaskMemFree(description);
    token->Release();
  }
  std::stable_sort(list->voices.begin(), list->voices.end(),
                   [](const ListedVoice& a, const ListedVoice& b) {
                     if (a.interfaceLanguage != b.interfaceLanguage) return a.interfaceLanguage;
                     return g_utf8_collate(a.shown.c_str(), b.shown.c_str()) < 0;
                   });
  int chosen = -1;
  for (const ListedVoice& voice : list->voices) {
    gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(combo_box), voice.shown.c_str());
    if (chosen < 0 && voice.id != nullptr && SameIdIgnoringCase(voice.id, current_id)) {
      chosen = static_cast<int>(list->identifiers.size());
    }
    list->identifiers.push_back(voice.id);
  }
  CoTaskMemFree(current_id);
  if (chosen >= 0) gtk_combo_box_set_active(GTK_COMBO_BOX(combo_box), chosen);
  UpdateChineseHint(*list, chosen);
  return list;
}

// The voice is taken from the live voice object and not from the combo box, so the file names the
// voice really in use, even when a selected one could not be opened.
void SaveSettings(const DialogControls& controls) {
  LPWSTR id = CurrentVoiceId();
  // Without an identifier nothing is written, and the existing file keeps its volume and rate too.
  if (id == nullptr) return;
  gchar* voice = Utf8Text(id);
  CoTaskMemFree(id);
  int volume = static_cast<int>(gtk_range_get_value(GTK_RANGE(controls.volume)));
  int rate = static_cast<int>(gtk_range_get_value(GTK_RANGE(controls.rate)));
  gchar* contents = FormatDialogSettings(voice, volume, rate);
  gchar* path = ConfigFilePath();
  WriteSettingsFile(path, contents);
  g_free(path);
  g_free(contents);
  g_free(voice);
}

// Null means that the dialog opens without a parent window. The GTK+ type check also turns down a
// null mainWindow.
GtkWindow* HostMainWindow() {
  auto* host = static_cast<HostRecord*>(hostData);
  if (host == nullptr || !GTK_IS_WINDOW(host->mainWindow)) return nullptr;
  return GTK_WINDOW(host->mainWindow);
}

}  // namespace

void OnVoiceChanged(GtkComboBox* combo_box, void* voice_list) {
  Guarded([combo_box, voice_list] {
    settingsChanged = 1;
    auto* list = static_cast<VoiceList*>(voice_list);
    int active = gtk_combo_box_get_active(combo_box);
    if (list == nullptr || active < 0) return;
    UpdateChineseHint(*list, active);
    const VoiceIdentifiers& identifiers = list->identifiers;
    if (static_cast<std::size_t>(active) >= identifiers.size() || identifiers[active] == nullptr) {
      return;
    }
    ISpObjectToken* token = nullptr;
    if (OpenVoiceToken(identifiers[active], &token) == S_OK) {
      theVoice->SetVoice(token);
      token->Release();
    }
  });
}

void OnVolumeChanged(GtkRange* scale, void*) {
  Guarded([scale] {
    settingsChanged = 1;
    theVoice->SetVolume(static_cast<USHORT>(static_cast<int>(gtk_range_get_value(scale))));
  });
}

void OnRateChanged(GtkRange* scale, void*) {
  Guarded([scale] {
    settingsChanged = 1;
    theVoice->SetRate(static_cast<long>(gtk_range_get_value(scale)));
  });
}

void OnTestClicked(GtkButton*, void* entry) {
  Guarded([entry] { SpeakText(gtk_entry_get_text(GTK_ENTRY(entry))); });
}

namespace {

void RunConfigureDialog() {
  // Stored at plug-in start-up, this can be called before speech started.
  if (theVoice == nullptr) return;
  settingsChanged = 0;
  GtkWidget* dialog =
      gtk_dialog_new_with_buttons(gettext("SAPI TTS configuration"), HostMainWindow(),
                                  GTK_DIALOG_MODAL, GTK_STOCK_OK, GTK_RESPONSE_ACCEPT, nullptr);
  DialogControls controls = LayOut(dialog);

  IEnumSpObjectTokens* voices = nullptr;
  if (EnumerateVoices(&voices) != S_OK) voices = nullptr;
  VoiceList* list = FillVoiceList(controls.voices, controls.chineseHint, voices);
  USHORT volume = 100;
  long rate = 0;
  theVoice->GetVolume(&volume);
  theVoice->GetRate(&rate);
  gtk_range_set_value(GTK_RANGE(controls.volume), volume);
  gtk_range_set_value(GTK_RANGE(controls.rate), static_cast<double>(rate));
  // Said before anything is changed, so nobody adjusts a voice in vain.
  ShowNote(controls.notKept, WhyNotKept());

  g_signal_connect(controls.voices, "changed", G_CALLBACK(OnVoiceChanged), list);
  g_signal_connect(controls.volume, "value-changed", G_CALLBACK(OnVolumeChanged), nullptr);
  g_signal_connect(controls.rate, "value-changed", G_CALLBACK(OnRateChanged), nullptr);
  g_signal_connect(controls.testButton, "clicked", G_CALLBACK(OnTestClicked), controls.testEntry);

  gtk_widget_show_all(dialog);
  gtk_window_set_default(GTK_WINDOW(dialog), controls.testButton);
  gtk_dialog_run(GTK_DIALOG(dialog));
  if (settingsChanged) SaveSettings(controls);

  if (list != nullptr) {
    for (LPWSTR id : list->identifiers) CoTaskMemFree(id);
    delete list;
  }
  gtk_widget_destroy(dialog);
  if (voices != nullptr) voices->Release();
}

}  // namespace

void ShowConfigureDialog() {
  Guarded(&RunConfigureDialog);
}

}  // namespace voxlet
