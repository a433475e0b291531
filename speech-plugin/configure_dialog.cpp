// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech-plugin/configure_dialog.h"

#include <gtk/gtk.h>
#include <libintl.h>

#include <memory>

#include "platform/sapi/sapi.h"
#include "platform/vocabox/plugin_records.h"
#include "platform/win32/codepage.h"
#include "speech-plugin/module_state.h"
#include "speech-plugin/settings.h"
#include "speech-plugin/speech.h"

namespace voxlet {

namespace {

constexpr char kTestText[] = "This is test text";

// The widgets belong to the dialog once LayOut has packed them, so these pointers hold only until
// the dialog is destroyed.
struct DialogControls {
  GtkWidget* voices;
  GtkWidget* volume;
  GtkWidget* rate;
  GtkWidget* testEntry;
  GtkWidget* testButton;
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
  GtkWidget* label = gtk_label_new(text);
  gtk_misc_set_alignment(GTK_MISC(label), 0, 0.5);
  return label;
}

// The label's column only fills its own width while the control's column expands, so a wider
// dialog gives the extra room to the controls.
void AttachRow(GtkWidget* table, guint row, const char* label, GtkWidget* control) {
  gtk_table_attach(GTK_TABLE(table), LeftLabel(label), 0, 1, row, row + 1, GTK_FILL,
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

// Builds the widgets and packs them, but sets no voice, volume or rate and connects no signal;
// ShowConfigureDialog does that afterwards. The slider ranges are the ones ReadSettingsFile
// accepts, so a saved value is not thrown back to its default on the next start.
DialogControls LayOut(GtkWidget* dialog) {
  DialogControls controls{gtk_combo_box_text_new(), Scale(0, 100), Scale(-10, 10), gtk_entry_new(),
                          gtk_button_new_with_label(gettext("Test"))};
  GtkWidget* content = gtk_vbox_new(FALSE, 5);
  gtk_container_set_border_width(GTK_CONTAINER(content), 5);
  gtk_container_add(GTK_CONTAINER(gtk_dialog_get_content_area(GTK_DIALOG(dialog))), content);

  GtkWidget* frame = gtk_frame_new(gettext("TTS voice engine"));
  gtk_box_pack_start(GTK_BOX(content), frame, FALSE, FALSE, 3);
  GtkWidget* table = gtk_table_new(3, 2, FALSE);
  gtk_container_set_border_width(GTK_CONTAINER(table), 8);
  gtk_container_add(GTK_CONTAINER(frame), table);
  AttachRow(table, 0, gettext("Voice :"), controls.voices);
  AttachRow(table, 1, gettext("Volume :"), controls.volume);
  AttachRow(table, 2, gettext("Rate :"), controls.rate);

  GtkWidget* test = gtk_vbox_new(FALSE, 5);
  gtk_box_pack_start(GTK_BOX(content), test, FALSE, FALSE, 10);
  gtk_box_pack_start(GTK_BOX(test), LeftLabel(gettext("Input the test text:")), FALSE, FALSE, 0);
  GtkWidget* row = gtk_hbox_new(FALSE, 5);
  gtk_box_pack_start(GTK_BOX(test), row, FALSE, FALSE, 0);
  gtk_entry_set_text(GTK_ENTRY(controls.testEntry), kTestText);
  gtk_box_pack_start(GTK_BOX(row), controls.testEntry, TRUE, TRUE, 0);
  gtk_box_pack_start(GTK_BOX(row), controls.testButton, FALSE, FALSE, 0);
  return controls;
}

// Lists the voices and selects the current one; null (and an empty list)
// when the voices or the current voice cannot be read.
VoiceIdentifiers* FillVoiceList(GtkWidget* combo_box, IEnumSpObjectTokens* voices) {
  ULONG count = 0;
  if (voices == nullptr || FAILED(voices->GetCount(&count)) || count == 0) return nullptr;
  // Read before anything is allocated or listed, so giving up here leaves an empty box and nothing
  // to free.
  LPWSTR current_id = CurrentVoiceId();
  if (current_id == nullptr) return nullptr;

  // Sized in advance with nulls: if the enumerator ends early, the entries left over stay null and
  // OnVoiceChanged skips them.
  auto* identifiers = new VoiceIdentifiers(count, nullptr);
  int chosen = -1;
  ULONG index = 0;
  ISpObjectToken* token = nullptr;
  // The index check keeps the writes inside the vector even if the enumerator yields more tokens
  // than it counted. Next succeeds with S_FALSE when it runs out, so the test is for S_OK and not
  // for SUCCEEDED.
  while (index < count && voices->Next(1, &token, nullptr) == S_OK) {
    LPWSTR description = VoiceDescription(token);
    LPWSTR id = nullptr;
    if (FAILED(token->GetId(&id))) id = nullptr;
    // A voice without any description is listed by its identifier.
    gchar* text = Utf8Text(description != nullptr ? description : id != nullptr ? id : u"");
    gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(combo_box), text);
    g_free(text);
    // The box was given the converted text, so the description can go. The identifier stays: the
    // vector owns it from here until ShowConfigureDialog frees it.
    CoTaskMemFree(description);
    (*identifiers)[index] = id;
    // The first match wins. The current voice may spell its identifier in another case than the
    // enumerated token does, hence the loose comparison.
    if (chosen < 0 && id != nullptr && SameIdIgnoringCase(id, current_id)) {
      chosen = static_cast<int>(index);
    }
    token->Release();
    ++index;
  }
  CoTaskMemFree(current_id);
  if (chosen >= 0) gtk_combo_box_set_active(GTK_COMBO_BOX(combo_box), chosen);
  return identifiers;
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

// The change is noted before the checks, so a selection leads to a save even if its voice cannot
// be opened. The index is -1 with nothing selected, the vector is null when FillVoiceList gave up,
// and an entry is null when its token gave no identifier.
void OnVoiceChanged(GtkComboBox* combo_box, void* voice_identifiers) {
  settingsChanged = 1;
  auto* identifiers = static_cast<VoiceIdentifiers*>(voice_identifiers);
  int active = gtk_combo_box_get_active(combo_box);
  if (identifiers == nullptr || active < 0 ||
      static_cast<std::size_t>(active) >= identifiers->size() ||
      (*identifiers)[active] == nullptr) {
    return;
  }
  ISpObjectToken* token = nullptr;
  if (OpenVoiceToken((*identifiers)[active], &token) == S_OK) {
    theVoice->SetVoice(token);
    // Gives back the reference that OpenVoiceToken handed over; the voice holds its own for as
    // long as it needs the token.
    token->Release();
  }
}

void OnVolumeChanged(GtkRange* scale, void*) {
  settingsChanged = 1;
  // The slider's double goes through int to the 16-bit type SetVolume takes; the range 0 to 100
  // fits without loss.
  theVoice->SetVolume(static_cast<USHORT>(static_cast<int>(gtk_range_get_value(scale))));
}

void OnRateChanged(GtkRange* scale, void*) {
  settingsChanged = 1;
  theVoice->SetRate(static_cast<long>(gtk_range_get_value(scale)));
}

// The entry widget comes as the signal's user data, so the text is read at the moment of the click
// and edits are heard at once.
void OnTestClicked(GtkButton*, void* entry) {
  SpeakText(gtk_entry_get_text(GTK_ENTRY(entry)));
}

void ShowConfigureDialog() {
  // Stored at plug-in start-up, this can be called before speech started.
  if (theVoice == nullptr) return;
  // The flag is shared module state and may still be set from an earlier run of the dialog.
  settingsChanged = 0;
  GtkWidget* dialog =
      gtk_dialog_new_with_buttons(gettext("SAPI TTS configuration"), HostMainWindow(),
                                  GTK_DIALOG_MODAL, GTK_STOCK_OK, GTK_RESPONSE_ACCEPT, nullptr);
  DialogControls controls = LayOut(dialog);

  IEnumSpObjectTokens* voices = nullptr;
  // Without an enumerator the voice list stays empty, but volume, rate and the test button still
  // work.
  if (EnumerateVoices(&voices) != S_OK) voices = nullptr;
  VoiceIdentifiers* identifiers = FillVoiceList(controls.voices, voices);
  // Starting values for the sliders, should the voice fail to report its own.
  USHORT volume = 100;
  long rate = 0;
  theVoice->GetVolume(&volume);
  theVoice->GetRate(&rate);
  gtk_range_set_value(GTK_RANGE(controls.volume), volume);
  gtk_range_set_value(GTK_RANGE(controls.rate), static_cast<double>(rate));

  // The signals are connected only after the list and sliders have their starting values.
  // Connected earlier, those very assignments would run the handlers, set settingsChanged and
  // rewrite the file without any change by the user.
  g_signal_connect(controls.voices, "changed", G_CALLBACK(OnVoiceChanged), identifiers);
  g_signal_connect(controls.volume, "value-changed", G_CALLBACK(OnVolumeChanged), nullptr);
  g_signal_connect(controls.rate, "value-changed", G_CALLBACK(OnRateChanged), nullptr);
  g_signal_connect(controls.testButton, "clicked", G_CALLBACK(OnTestClicked), controls.testEntry);

  gtk_widget_show_all(dialog);
  // Blocks in a nested main loop, in which the handlers run. The response is not looked at, so
  // closing the window saves changes just as OK does.
  gtk_dialog_run(GTK_DIALOG(dialog));
  // Must come before the dialog is destroyed, because SaveSettings reads the sliders.
  if (settingsChanged) SaveSettings(controls);

  if (identifiers != nullptr) {
    // The vector frees only its own storage, so the identifiers are freed one by one;
    // CoTaskMemFree accepts the null entries.
    for (LPWSTR id : *identifiers) CoTaskMemFree(id);
    delete identifiers;
  }
  gtk_widget_destroy(dialog);
  if (voices != nullptr) voices->Release();
}

}  // namespace voxlet
