// SPDX-License-Identifier: GPL-3.0-or-later
// The resource compiler: statements, styles, texts and the errors it reports
// with their line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/mfc/rc/script.h"
#include "platform/win32/messages.h"

namespace {

using mfc::rc::ReadScriptText;
using mfc::rc::Script;
using mfc::rc::ScriptError;

// The scripts are UTF-8, while this file's ordinary literals are GBK.
std::string U8(const char8_t* text) {
  return reinterpret_cast<const char*>(text);
}

Script Read(const std::string& text) {
  return ReadScriptText("#pragma code_page(65001)\n" + text, MFC_TEST_SOURCE_DIR "/inline.rc",
                        {MFC_TEST_SOURCE_DIR "/images"});
}

// Returns 0 when the script reads without error, which cannot be confused with a real line because
// those start at 1. An exception of another type is not caught and fails the test.
int ErrorLine(const std::string& text) {
  try {
    Read(text);
  } catch (const ScriptError& error) {
    return error.line();
  }
  return 0;
}

TEST(ResourceCompiler, DialogControlsGetDefaultStylesAndNotRemovesBits) {
  Script s = Read(
      "#define IDC_X 1000\n"
      "10 DIALOGEX 0, 0, 393, 252\n"
      "STYLE DS_SETFONT | WS_CHILD | WS_VISIBLE\n" +
      U8(u8"FONT 9, \"宋体\", 0, 0, 0x1\n") +
      "BEGIN\n"
      "  EDITTEXT IDC_X, 7, 8, 379, 21, ES_RIGHT | ES_AUTOHSCROLL\n" +
      U8(u8"  LTEXT \"角的输入采用\", -1, 227, 216, 49, 8, NOT WS_GROUP\n") +
      "  CONTROL 294, IDC_STATIC, \"Static\", SS_BITMAP, 0, 0, 393, 252\n"
      "  LISTBOX 1047, 7, 54, 379, 71, NOT LBS_NOTIFY | WS_VSCROLL\n"
      "END\n");
  ASSERT_EQ(s.dialogs.size(), 1u);
  const auto& d = s.dialogs[0];
  EXPECT_EQ(d.id, 10u);
  EXPECT_EQ(d.cx, 393);
  EXPECT_EQ(d.pointSize, 9);
  // The script is UTF-8, but the face name comes out in GBK, two bytes for each of the two
  // characters.
  EXPECT_EQ(d.face, "\313\316\314\345");  // 宋体 in GBK
  ASSERT_EQ(d.controls.size(), 4u);
  EXPECT_EQ(d.controls[0].className, "Edit");
  // The script names only the two ES_ styles; the child, visible, border and tab stop bits are the
  // statement's defaults.
  EXPECT_EQ(d.controls[0].style,
            WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_RIGHT | ES_AUTOHSCROLL);
  EXPECT_EQ(d.controls[1].style, WS_CHILD | WS_VISIBLE | SS_LEFT);
  // A number in place of the control's text is kept as a resource ordinal. IDC_STATIC resolves to
  // -1 although this script does not define it.
  EXPECT_EQ(d.controls[2].ordinal, 294);
  EXPECT_EQ(d.controls[2].id, -1);
  // NOT applies only to the style right after it: LBS_NOTIFY leaves the defaults, while WS_VSCROLL
  // behind the bar is added.
  EXPECT_EQ(d.controls[3].style, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL);
}

TEST(ResourceCompiler, StringsMenusToolbarsImagesAndInitData) {
  Script s = Read(
      "STRINGTABLE\nBEGIN\n  128 \"Mathloom 1.63 \\n\\nMathloom\"\n  104, \"say "
      "\"\"hi\"\"\\t\\\\\"\nEND\n"
      "128 MENU\nBEGIN\n POPUP \"File\"\n BEGIN\n  MENUITEM \"Exit\", ID_APP_EXIT\n"
      "  MENUITEM SEPARATOR\n END\nEND\n"
      "282 TOOLBAR 48, 48\nBEGIN\n BUTTON 32792\n SEPARATOR\n BUTTON 32776\nEND\n"
      "282 BITMAP \"strip.bmp\"\n"
      "285 CURSOR \"res\\\\hand.cur\"\n"
      "1121 DLGINIT\nBEGIN\n 1109, 0x403, 5, 0\n0xbcd7, 0xcfba, \"\\000\"\n 0\nEND\n");
  ASSERT_EQ(s.strings.size(), 2u);
  EXPECT_EQ(s.strings[0].text, "Mathloom 1.63 \n\nMathloom");
  // Inside a string a doubled quote stands for one quote, and the escapes for tab and backslash
  // become single characters.
  EXPECT_EQ(s.strings[1].text, "say \"hi\"\t\\");
  ASSERT_EQ(s.menus.size(), 1u);
  // Menus are stored as a flat list: the popup comes first, then its entries, which are tied to it
  // by a depth one greater.
  ASSERT_EQ(s.menus[0].items.size(), 3u);
  EXPECT_TRUE(s.menus[0].items[0].popup);
  EXPECT_EQ(s.menus[0].items[1].id, 57665u);
  EXPECT_EQ(s.menus[0].items[1].depth, 1);
  EXPECT_TRUE(s.menus[0].items[2].separator);
  ASSERT_EQ(s.toolbars.size(), 1u);
  // A separator takes a place in the command list as 0, so the buttons keep their positions.
  EXPECT_EQ(s.toolbars[0].commands, (std::vector<UINT>{32792, 0, 32776}));
  ASSERT_EQ(s.images.size(), 2u);
  // The script asks for the cursor under res, yet it is found by its file name in the images
  // directory passed to the reader.
  EXPECT_THAT(s.images[1].path, testing::EndsWith("images/hand.cur"));
  ASSERT_EQ(s.initItems.size(), 1u);
  EXPECT_EQ(s.initItems[0].controlId, 1109);
  // Each word gives its low byte first, so 0xbcd7 becomes d7 bc. The declared length of 5 covers
  // two words and the closing zero, which is not part of the text.
  EXPECT_EQ(s.initItems[0].text, "\xd7\xbc\xba\xcf");
}

TEST(ResourceCompiler, ConditionalsAndComments) {
  // APSTUDIO_INVOKED is not defined, so the first block is skipped. AFX_RESOURCE_DLL is not
  // defined either, which makes the second condition true and drops its #else branch.
  Script s = Read(
      "/* a block\n comment */\n"
      "#ifdef APSTUDIO_INVOKED\n1 TEXTINCLUDE BEGIN \"resource.h\\0\" END\n#endif\n"
      "#if !defined(AFX_RESOURCE_DLL) || defined(AFX_TARG_CHS)\n"
      "STRINGTABLE BEGIN 1 \"kept\" // trailing\nEND\n"
      "#else\nSTRINGTABLE BEGIN 2 \"dropped\" END\n#endif\n"
      "#if 0\nSTRINGTABLE BEGIN 3 \"dropped\" END\n#endif\n");
  ASSERT_EQ(s.strings.size(), 1u);
  EXPECT_EQ(s.strings[0].text, "kept");
}

TEST(ResourceCompiler, ErrorsNameTheirLine) {
  // The prepended pragma is line 1.
  EXPECT_EQ(ErrorLine("STRINGTABLE\nBEGIN\n 1 \"open\nEND\n"), 4);
  EXPECT_EQ(
      ErrorLine("10 DIALOG 0, 0, 10, 10\nBEGIN\n  LTEXT \"a\", IDC_UNKNOWN, 0, 0, 1, 1\nEND\n"), 4);
  EXPECT_EQ(
      ErrorLine(
          "10 DIALOG 0, 0, 10, 10\nBEGIN\n  CONTROL \"\", 1, \"Mystery\", 0, 0, 0, 1, 1\nEND\n"),
      4);
  EXPECT_EQ(ErrorLine("\n20 BITMAP \"missing.bmp\"\n"), 3);
  EXPECT_EQ(ErrorLine("30 WIDGET 1\n"), 2);
  EXPECT_EQ(ErrorLine("#include \"nowhere.h\"\n"), 2);
  EXPECT_EQ(ErrorLine("#if 1\nSTRINGTABLE BEGIN 1 \"x\" END\n"), 3);
}

TEST(ResourceCompiler, TablesCompileAsCpp) {
  Script s = Read(U8(u8"STRINGTABLE BEGIN 5 \"中文\\\"?\" END\n"));
  std::string tables = mfc::rc::WriteTables(s, "module_x");
  // The characters become GBK bytes in octal, followed by the quote as 042 and the question mark
  // as 077. An octal escape ends after three digits, so a digit that follows in the text cannot be
  // drawn into it.
  EXPECT_THAT(tables, testing::HasSubstr("\\326\\320\\316\\304\\042\\077"));
  EXPECT_THAT(tables, testing::HasSubstr("RegisterModule(&module_x)"));
}

}  // namespace
