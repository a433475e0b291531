// SPDX-License-Identifier: GPL-3.0-or-later
// clang-format off
#include "speech-plugin/tests/plugin_fixture.h"  // before GTK+, as it explains
// clang-format on

#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <libintl.h>

#include <algorithm>
#include <clocale>
#include <functional>
#include <set>
#include <vector>

namespace voxlet {

namespace {

// The dialog's controls, told apart the way a user tells them apart.
struct Dialog {
  GtkWidget* window = nullptr;
  GtkWidget* voices = nullptr;
  GtkWidget* volume = nullptr;
  GtkWidget* rate = nullptr;
  GtkWidget* entry = nullptr;
  std::vector<GtkWidget*> buttons;  // Test, OK
  std::vector<std::string> labels;  // those on show
  std::vector<GtkWidget*> labelWidgets;
};

void Collect(GtkWidget* widget, Dialog* dialog) {
  if (GTK_IS_COMBO_BOX(widget)) {
    dialog->voices = widget;
    return;
  }
  if (GTK_IS_SCALE(widget)) {
    GtkAdjustment* range = gtk_range_get_adjustment(GTK_RANGE(widget));
    (gtk_adjustment_get_upper(range) == 100 ? dialog->volume : dialog->rate) = widget;
  }
  if (GTK_IS_ENTRY(widget)) dialog->entry = widget;
  if (GTK_IS_BUTTON(widget)) dialog->buttons.push_back(widget);
  if (GTK_IS_LABEL(widget) && gtk_widget_get_visible(widget)) {
    dialog->labels.push_back(gtk_label_get_text(GTK_LABEL(widget)));
    dialog->labelWidgets.push_back(widget);
  }
  if (GTK_IS_CONTAINER(widget)) {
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
  static void SetUpTestSuite() {
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
    // The host's catalogue, bound as the host binds it, for the Chinese texts.
    setenv("LC_ALL", "C.UTF-8", 1);
    setlocale(LC_ALL, "");
    fs::path locales = fs::read_symlink("/proc/self/exe").parent_path() / ".." / "share" / "locale";
    bindtextdomain("vocabox", locales.lexically_normal().c_str());
    bind_textdomain_codeset("vocabox", "UTF-8");
    textdomain("vocabox");
  }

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

std::vector<std::string> Entries(GtkWidget* combo_box) {
  std::vector<std::string> entries;
  GtkTreeModel* model = gtk_combo_box_get_model(GTK_COMBO_BOX(combo_box));
  GtkTreeIter iter;
  for (gboolean more = gtk_tree_model_get_iter_first(model, &iter); more;
       more = gtk_tree_model_iter_next(model, &iter)) {
    gchar* entry = nullptr;
    gtk_tree_model_get(model, &iter, 0, &entry, -1);
    entries.push_back(entry);
    g_free(entry);
  }
  return entries;
}

// The label on show whose access key leads to the control.
GtkWidget* LabelOf(const Dialog& dialog, GtkWidget* control) {
  for (GtkWidget* label : dialog.labelWidgets) {
    if (gtk_label_get_mnemonic_widget(GTK_LABEL(label)) == control) return label;
  }
  return nullptr;
}

bool Related(AtkObject* from, AtkRelationType type, AtkObject* to) {
  AtkRelationSet* relations = atk_object_ref_relation_set(from);
  AtkRelation* relation = atk_relation_set_get_relation_by_type(relations, type);
  bool found = false;
  if (relation != nullptr) {
    GPtrArray* targets = atk_relation_get_target(relation);
    for (guint i = 0; i < targets->len; ++i) found = found || g_ptr_array_index(targets, i) == to;
  }
  g_object_unref(relations);
  return found;
}

class DialogLanguageTest : public DialogTest {
 protected:
  void TearDown() override {
    unsetenv("LANGUAGE");
    DialogTest::TearDown();
  }
};

TEST_F(DialogLanguageTest, EveryControlIsNamedByItsLabelAndReachedByItsAccessKey) {
  struct Case {
    const char* language;
    std::vector<std::string> names;  // voice, volume, rate, test text
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {"en",
       {"Voice", "Volume", "Rate", "Input the test text"},
       {"_Voice :", "Vo_lume :", "_Rate :", "_Input the test text:"}},
      {"zh_CN",
       {"语音", "音量", "语速", "输入测试文本"},
       {"语音(_V)：", "音量(_L)：", "语速(_R)：", "输入测试文本(_I)："}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    setenv("LANGUAGE", c.language, 1);
    if (!started_) Start();
    RunDialog([&c](Dialog& dialog) {
      std::vector<GtkWidget*> controls = {dialog.voices, dialog.volume, dialog.rate, dialog.entry};
      std::vector<guint> keys;
      for (std::size_t i = 0; i < controls.size(); ++i) {
        AtkObject* control = gtk_widget_get_accessible(controls[i]);
        EXPECT_EQ(atk_object_get_name(control), c.names[i]);
        GtkWidget* label = LabelOf(dialog, controls[i]);
        ASSERT_NE(label, nullptr) << c.names[i];
        EXPECT_EQ(gtk_label_get_label(GTK_LABEL(label)), c.labels[i]);
        AtkObject* caption = gtk_widget_get_accessible(label);
        EXPECT_TRUE(Related(caption, ATK_RELATION_LABEL_FOR, control)) << c.names[i];
        EXPECT_TRUE(Related(control, ATK_RELATION_LABELLED_BY, caption)) << c.names[i];
        keys.push_back(gtk_label_get_mnemonic_keyval(GTK_LABEL(label)));
      }
      // The voice is named by its label, not by the voice it shows.
      EXPECT_NE(ActiveText(dialog.voices), c.names[0]);
      // Each key once, and none the OK button's.
      keys.push_back(GDK_KEY_o);
      std::sort(keys.begin(), keys.end());
      EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
      // With the keyboard in the test text, Enter goes to the test button.
      gtk_widget_grab_focus(dialog.entry);
      EXPECT_TRUE(gtk_widget_has_default(dialog.buttons.front()));
    });
  }
}

TEST_F(DialogTest, EnterInTheTestTextSpeaksIt) {
  Start();
  RunDialog([](Dialog& dialog) {
    gtk_entry_set_text(GTK_ENTRY(dialog.entry), "entered words");
    gtk_widget_grab_focus(dialog.entry);
    bool clicked = false;
    gulong handler = g_signal_connect_swapped(
        dialog.buttons.front(), "clicked", G_CALLBACK(+[](bool* flag) { *flag = true; }), &clicked);
    gtk_widget_activate(dialog.entry);  // what Enter does
    // The button shows itself pressed for a moment and acts from a timeout of
    // the main loop; the speech itself is written by the engine's thread,
    // which never wakes the loop, so the loop waits for the click only.
    while (!clicked) gtk_main_iteration();
    g_signal_handler_disconnect(dialog.buttons.front(), handler);
    EXPECT_TRUE(gtk_widget_get_visible(dialog.window));  // it spoke, and left the dialog open
  });
  std::vector<wav::Sound> heard = Heard();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_GT(heard[0].VoicedSeconds(), 0.4);
}

// The entries as a user reads them: the voices of the interface's language
// first, then the rest, each part in the order of the shown names.
void ExpectOrdered(const std::vector<std::string>& entries, std::size_t first_part) {
  auto in_order = [](const std::string& a, const std::string& b) {
    return g_utf8_collate(a.c_str(), b.c_str()) <= 0;
  };
  ASSERT_LE(first_part, entries.size());
  EXPECT_TRUE(std::is_sorted(entries.begin(), entries.begin() + first_part, in_order));
  EXPECT_TRUE(std::is_sorted(entries.begin() + first_part, entries.end(), in_order));
}

TEST_F(DialogLanguageTest, VoicesOfTheInterfaceLanguageComeFirstAndSayWhatTheyRead) {
  setenv("LANGUAGE", "zh_CN", 1);
  Start();
  const std::vector<std::string> readers = {"eSpeak NG 汉语普通话（拉丁字母读作拼音）",
                                            "eSpeak NG 粤语", "eSpeak NG 粤语（拉丁字母读作粤拼）"};
  const std::string hint = "此语音不朗读汉字词条。朗读汉字词条的语音：" + readers[0] + "、" +
                           readers[1] + "、" + readers[2] + "。";
  RunDialog([&](Dialog& dialog) {
    std::vector<std::string> entries = Entries(dialog.voices);
    EXPECT_EQ(std::vector<std::string>(entries.begin(), entries.begin() + 3), readers);
    ExpectOrdered(entries, 3);
    for (const char* misleading :
         {"eSpeak NG 汉语普通话（拉丁字母读作英语），汉字读作英语",
          "eSpeak NG 客家话，汉字读作英语", "eSpeak NG 波斯语（拉丁字母拼写）",
          "eSpeak NG 亚美尼亚语（西亚美尼亚）"}) {
      EXPECT_NE(std::find(entries.begin(), entries.end(), misleading), entries.end()) << misleading;
    }
    EXPECT_EQ(std::set<std::string>(entries.begin(), entries.end()).size(), entries.size());
    // The default voice reads English: the hint says which voices read Chinese.
    EXPECT_EQ(ActiveText(dialog.voices), "eSpeak NG 英语（美国）");
    EXPECT_NE(std::find(dialog.labels.begin(), dialog.labels.end(), hint), dialog.labels.end());
    gtk_combo_box_set_active(GTK_COMBO_BOX(dialog.voices), 1);
    EXPECT_FALSE(gtk_widget_get_visible(dialog.labelWidgets.back()) &&
                 gtk_label_get_text(GTK_LABEL(dialog.labelWidgets.back())) == hint);
  });
  EXPECT_EQ(ReadSettings().voice.value_or(""), kVoices + "\\Tokens\\eSpeak-NG-yue");
  vocabox_plugin_exit();
  started_ = false;

  setenv("LANGUAGE", "en", 1);
  Start();
  RunDialog([&](Dialog& dialog) {
    std::vector<std::string> entries = Entries(dialog.voices);
    std::size_t english = static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [](const std::string& entry) {
          return entry.rfind("eSpeak NG English", 0) == 0 ||
                 entry.find("as English") != std::string::npos;
        }));
    EXPECT_GT(english, 8u);
    ExpectOrdered(entries, english);
    EXPECT_EQ(entries[0],
              "eSpeak NG Chinese (Mandarin, latin as English), reads Chinese as English");
    EXPECT_EQ(ActiveText(dialog.voices), "eSpeak NG Chinese (Cantonese)");
    for (const std::string& label : dialog.labels)
      EXPECT_EQ(label.find("Chinese headwords"), std::string::npos);
  });
}

TEST_F(DialogLanguageTest, WithoutItsFolderTheDialogSaysTheSettingsCannotBeKept) {
  const std::string folder = configFolder_.string();
  const struct {
    const char* language;
    std::string line;
  } cases[] = {
      {"en", "The settings cannot be kept: the folder " + folder + " does not exist."},
      {"zh_CN", "设置无法保存：文件夹 " + folder + " 不存在。"},
  };
  fs::remove_all(configFolder_);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    setenv("LANGUAGE", c.language, 1);
    if (!started_) Start();
    RunDialog([&c](Dialog& dialog) {
      EXPECT_NE(std::find(dialog.labels.begin(), dialog.labels.end(), c.line), dialog.labels.end());
      gtk_range_set_value(GTK_RANGE(dialog.volume), 20);
    });
    EXPECT_FALSE(fs::exists(configFolder_));  // the plug-in makes no folder of its own
  }
  // With the folder there, nothing is said and the file is written.
  fs::create_directories(configFolder_);
  RunDialog([](Dialog& dialog) {
    for (const std::string& label : dialog.labels)
      EXPECT_EQ(label.find("设置无法保存"), std::string::npos);
    gtk_range_set_value(GTK_RANGE(dialog.volume), 30);
  });
  EXPECT_EQ(ReadSettings().volume, 30);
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
