// SPDX-License-Identifier: GPL-3.0-or-later
// clang-format off
#include "speech-plugin/tests/plugin_fixture.h"  // before GTK+, as it explains
// clang-format on

#include <gtk/gtk.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace voxlet {

namespace {

// The dialog's controls, told apart the way a user tells them apart.
struct Dialog {
  // Null means no visible dialog was found; RunDialog's timer then tries again on its next tick.
  GtkWidget* window = nullptr;
  GtkWidget* voices = nullptr;
  GtkWidget* volume = nullptr;
  GtkWidget* rate = nullptr;
  GtkWidget* entry = nullptr;
  // The order is the order in which Collect meets them, and the tests depend on it: front() is
  // clicked as Test and back() as OK.
  std::vector<GtkWidget*> buttons;  // Test, OK
  std::vector<std::string> labels;
};

// Walks the widget tree depth first, a parent before its children, and sorts what it finds into
// the Dialog fields by widget type. A later match replaces an earlier one in the single-widget
// fields.
void Collect(GtkWidget* widget, Dialog* dialog) {
  // A combo box is itself a container with an inner toggle button. Returning here keeps that
  // button out of the buttons list, where it could be taken for Test or OK.
  if (GTK_IS_COMBO_BOX(widget)) {
    dialog->voices = widget;
    return;
  }
  if (GTK_IS_SCALE(widget)) {
    // Both sliders are plain scales, so the upper end of the range tells them apart: 100 means
    // volume, anything else, such as the rate's 10, means rate.
    GtkAdjustment* range = gtk_range_get_adjustment(GTK_RANGE(widget));
    (gtk_adjustment_get_upper(range) == 100 ? dialog->volume : dialog->rate) = widget;
  }
  if (GTK_IS_ENTRY(widget)) dialog->entry = widget;
  if (GTK_IS_BUTTON(widget)) dialog->buttons.push_back(widget);
  // A button's caption is a label inside the button, so "OK" and "Test" land in this list too.
  if (GTK_IS_LABEL(widget)) dialog->labels.push_back(gtk_label_get_text(GTK_LABEL(widget)));
  if (GTK_IS_CONTAINER(widget)) {
    // gtk_container_forall also visits internal children, which gtk_container_foreach would skip.
    // The lambda captures nothing, as a C callback requires, so the Dialog travels through the
    // data pointer.
    gtk_container_forall(
        GTK_CONTAINER(widget),
        [](GtkWidget* child, gpointer data) { Collect(child, static_cast<Dialog*>(data)); },
        dialog);
  }
}

Dialog FindDialog() {
  Dialog dialog;
  // The caller owns the list but not the windows in it, so g_list_free releases the list alone.
  GList* windows = gtk_window_list_toplevels();
  for (GList* item = windows; item != nullptr; item = item->next) {
    GtkWidget* window = GTK_WIDGET(item->data);
    // The main window made in SetUp is also a visible toplevel, but it is no GtkDialog and so is
    // passed over.
    if (GTK_IS_DIALOG(window) && gtk_widget_get_visible(window)) dialog.window = window;
  }
  g_list_free(windows);
  if (dialog.window != nullptr) Collect(dialog.window, &dialog);
  return dialog;
}

std::string ActiveText(GtkWidget* combo_box) {
  // GTK returns a newly allocated string, or null when no entry is active; null becomes an empty
  // string here.
  gchar* text = gtk_combo_box_text_get_active_text(GTK_COMBO_BOX_TEXT(combo_box));
  std::string copy = text != nullptr ? text : "";
  g_free(text);
  return copy;
}

int EntryCount(GtkWidget* combo_box) {
  // With a null parent iterator the model counts its top-level rows, which are the voices in the
  // list.
  return gtk_tree_model_iter_n_children(gtk_combo_box_get_model(GTK_COMBO_BOX(combo_box)), nullptr);
}

// Finds the row whose text equals the given one and returns its zero-based index, as
// gtk_combo_box_set_active expects it, or -1 when no row matches or the model is empty.
int EntryIndex(GtkWidget* combo_box, const std::string& text) {
  GtkTreeModel* model = gtk_combo_box_get_model(GTK_COMBO_BOX(combo_box));
  GtkTreeIter iter;
  int index = 0;
  for (gboolean more = gtk_tree_model_get_iter_first(model, &iter); more;
       more = gtk_tree_model_iter_next(model, &iter), ++index) {
    gchar* entry = nullptr;
    // Column 0 holds the visible text. The model hands out a copy, which has to be freed on each
    // pass, before the early return as well.
    gtk_tree_model_get(model, &iter, 0, &entry, -1);
    bool same = text == entry;
    g_free(entry);
    if (same) return index;
  }
  return -1;
}

class DialogTest : public PluginTest {
 protected:
  // gtk_init_check reports a missing display by returning false, where gtk_init would end the
  // program.
  static void SetUpTestSuite() { ASSERT_TRUE(gtk_init_check(nullptr, nullptr)); }

  // The window goes into host_ before a test calls Start, which passes host_ to the plug-in.
  void SetUp() override {
    PluginTest::SetUp();
    mainWindow_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    host_.mainWindow = mainWindow_;
    gtk_widget_show_all(mainWindow_);
  }
  void TearDown() override {
    gtk_widget_destroy(mainWindow_);
    PluginTest::TearDown();
  }

  // Opens the dialog, lets act work in it once it shows, then closes it with
  // its OK button (or, with closeByFrame, as the window frame would).
  void RunDialog(std::function<void(Dialog&)> act, bool close_by_frame = false) {
    // The timer holds a bare pointer to this local object, so configure() must not return before
    // the callback has finished with it.
    struct Step {
      std::function<void(Dialog&)> act;
      bool closeByFrame;
      bool ran = false;
    } step{std::move(act), close_by_frame};
    // The timer is set up first because configure() blocks while the dialog is open; the callback
    // then runs from the dialog's own main loop.
    g_timeout_add(
        20,
        [](gpointer data) -> gboolean {
          auto* step = static_cast<Step*>(data);
          Dialog dialog = FindDialog();
          // TRUE keeps the timer alive for another look 20 ms later. The dialog must be mapped
          // before it is worked on, and the close event below needs its GdkWindow.
          if (dialog.window == nullptr || !gtk_widget_get_mapped(dialog.window)) return TRUE;
          // A failing ASSERT inside act leaves just that lambda, so the dialog is still closed
          // below and the test does not hang.
          step->act(dialog);
          step->ran = true;
          if (step->closeByFrame) {
            GdkEvent* event = gdk_event_new(GDK_DELETE);
            // gdk_event_free drops a reference to the event's window, so the event needs one of
            // its own.
            event->any.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(dialog.window)));
            gtk_main_do_event(event);
            gdk_event_free(event);
          } else {
            gtk_button_clicked(GTK_BUTTON(dialog.buttons.back()));
          }
          // FALSE removes the timer, so act runs once per RunDialog call.
          return FALSE;
        },
        &step);
    plugin_.configure();
    EXPECT_TRUE(step.ran);
  }

  GtkWidget* mainWindow_ = nullptr;
};

TEST_F(DialogTest, ShowsTheSettingsOverTheHostWindow) {
  WriteFile(configFile_, "[voxlet]\nvoice=\nvolume=70\nrate=-4\n");
  Start();
  RunDialog([&](Dialog& dialog) {
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(dialog.window)), "SAPI TTS configuration");
    EXPECT_EQ(gtk_window_get_transient_for(GTK_WINDOW(dialog.window)), GTK_WINDOW(mainWindow_));
    EXPECT_TRUE(gtk_window_get_modal(GTK_WINDOW(dialog.window)));
    // Sorting makes the comparison independent of the layout order in which Collect met the
    // labels.
    std::sort(dialog.labels.begin(), dialog.labels.end());
    EXPECT_EQ(dialog.labels,
              (std::vector<std::string>{"Input the test text:", "OK", "Rate :", "TTS voice engine",
                                        "Test", "Voice :", "Volume :"}));
    EXPECT_GT(EntryCount(dialog.voices), 50);
    EXPECT_EQ(ActiveText(dialog.voices), "eSpeak NG English (America)");
    ASSERT_NE(dialog.volume, nullptr);
    ASSERT_NE(dialog.rate, nullptr);
    EXPECT_EQ(gtk_range_get_value(GTK_RANGE(dialog.volume)), 70);
    EXPECT_EQ(gtk_range_get_value(GTK_RANGE(dialog.rate)), -4);
    GtkAdjustment* rate = gtk_range_get_adjustment(GTK_RANGE(dialog.rate));
    EXPECT_EQ(gtk_adjustment_get_lower(rate), -10);
    EXPECT_EQ(gtk_adjustment_get_upper(rate), 10);
    EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(dialog.entry)), "This is test text");
  });
}

TEST_F(DialogTest, ClosingUntouchedLeavesTheFileAsItWas) {
  // The comment line and the unknown key would be lost if the file were formatted anew, so they
  // reveal an unneeded write.
  const std::string contents = "# mine\n[voxlet]\nvoice=\nvolume=70\nrate=-4\nextra=1\n";
  WriteFile(configFile_, contents);
  Start();
  RunDialog([](Dialog&) {});
  RunDialog([](Dialog&) {}, true);
  EXPECT_EQ(ReadFile(configFile_), contents);
}

TEST_F(DialogTest, MovingOnlyTheVolumeWritesAllThreeKeys) {
  WriteFile(configFile_, "[voxlet]\nvolume=70\nrate=-4\n");
  Start();
  // The expected 35 shows that the fraction is dropped; rounding would give 36.
  RunDialog([](Dialog& dialog) { gtk_range_set_value(GTK_RANGE(dialog.volume), 35.7); });
  // The file had no voice key, yet the preselected voice is written along with the volume. Each
  // backslash of the identifier is doubled in the file, and ReadSettings turns the pairs back into
  // single ones.
  EXPECT_EQ(ReadFile(configFile_),
            "[voxlet]\nvoice=HKEY_LOCAL_MACHINE\\\\SOFTWARE\\\\Microsoft\\\\Speech\\\\Voices"
            "\\\\Tokens\\\\eSpeak-NG-en-US\nvolume=35\nrate=-4\n");
  Settings saved = ReadSettings();
  EXPECT_EQ(saved.voice.value_or(""), kEnglishVoice);
  EXPECT_EQ(saved.volume, 35);
  EXPECT_EQ(saved.rate, -4);
  USHORT volume = 0;
  theVoice->GetVolume(&volume);
  EXPECT_EQ(volume, 35);
}

TEST_F(DialogTest, SavingWritesThroughALinkAndKeepsThePermissions) {
  // This path lies outside the folder that SetUp empties, so the test removes the file itself at
  // the end.
  fs::path target = ConfigHome() / "kept-settings.cfg";
  WriteFile(target, "[voxlet]\nvolume=70\n");
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink(target, configFile_);
  Start();
  RunDialog([](Dialog& dialog) { gtk_range_set_value(GTK_RANGE(dialog.rate), 2); });
  EXPECT_TRUE(fs::is_symlink(configFile_));
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  // Reading the target directly proves that the new rate arrived there and not in a file put in
  // place of the link.
  Settings saved = ReadSettingsFile(target.c_str());
  EXPECT_EQ(saved.volume, 70);
  EXPECT_EQ(saved.rate, 2);
  fs::remove(target);
}

TEST_F(DialogTest, AChosenVoiceIsUsedByTheNextSpeakAndWrittenOnClose) {
  Start();
  RunDialog([](Dialog& dialog) {
    int german = EntryIndex(dialog.voices, "eSpeak NG German");
    ASSERT_GE(german, 0);
    gtk_combo_box_set_active(GTK_COMBO_BOX(dialog.voices), german);
    gtk_range_set_value(GTK_RANGE(dialog.rate), 3);
  });
  EXPECT_EQ(CurrentVoiceId(), kGermanVoice);
  Settings saved = ReadSettings();
  EXPECT_EQ(saved.voice.value_or(""), kGermanVoice);
  EXPECT_EQ(saved.rate, 3);
  EXPECT_EQ(saved.volume, 100);

  // The German voice reads "zwei" as a word of its own language; the English
  // one spells it out in a longer way.
  tts_.speak("zwei");
  double german = Heard().back().VoicedSeconds();
  // A null token returns the voice to the default one, here English, so the same word can be timed
  // in both.
  theVoice->SetVoice(nullptr);
  tts_.speak("zwei");
  double english = Heard().back().VoicedSeconds();
  EXPECT_NE(german, english);
}

TEST_F(DialogTest, TheCurrentVoiceIsPreselectedWhateverItsLetterCase) {
  // The saved identifier differs from the installed one in letter case alone, so a case-sensitive
  // comparison would not preselect the German entry.
  WriteFile(configFile_,
            "[voxlet]\nvoice=hkey_local_machine\\\\software\\\\microsoft\\\\speech\\\\voices"
            "\\\\tokens\\\\ESPEAK-NG-DE\n");
  Start();
  RunDialog([](Dialog& dialog) { EXPECT_EQ(ActiveText(dialog.voices), "eSpeak NG German"); });
}

TEST_F(DialogTest, ChineseInterfaceListsChineseDescriptions) {
  setenv("LANGUAGE", "zh_CN", 1);
  Start();
  RunDialog([](Dialog& dialog) { EXPECT_EQ(ActiveText(dialog.voices), "eSpeak NG 英语（美国）"); });
  unsetenv("LANGUAGE");
}

TEST_F(DialogTest, TestButtonSpeaksTheEntryWithTheSettingsOfTheMoment) {
  Start();
  RunDialog([](Dialog& dialog) {
    gtk_range_set_value(GTK_RANGE(dialog.volume), 10);
    gtk_entry_set_text(GTK_ENTRY(dialog.entry), "quiet words");
    gtk_button_clicked(GTK_BUTTON(dialog.buttons.front()));
  });
  // Waits for the dialog's words to end, since a new speak would cut them short. The result can be
  // dropped because the later call reads all files again.
  Heard();
  // Sets the voice back to full volume directly, so the second sound differs from the first in
  // loudness and not in text.
  theVoice->SetVolume(100);
  tts_.speak("quiet words");
  std::vector<wav::Sound> heard = Heard();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_GT(heard[0].Seconds(), 0.5);
  EXPECT_GT(heard[1].Rms(), heard[0].Rms() * 5);
}

}  // namespace

}  // namespace voxlet
