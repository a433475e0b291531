// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/rc/statement_parser.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/win32/messages.h"

namespace mfc::rc {
namespace {

// A recursive-descent parser that looks one token ahead. ParseStatements chooses a branch by
// resource type, and the branch consumes its operands through Peek, Next, Accept and Expect, then
// appends the result to script_. The state shared by these methods is the cursor pos_, which only
// moves forward, so there is no backtracking. Numbers go through Expression, Term and Factor,
// which ask the preprocessor what a name means. The code relies on Fail not returning; what was
// appended before an error stays in script_.
class StatementParser {
 public:
  // The preprocessor must have run already and must outlive the parser: tokens_ refers to its
  // list, and Peek needs the closing End token to be there.
  StatementParser(Preprocessor& names, Script& script)
      : names_(names), tokens_(names.tokens()), script_(script) {}

  const Token& Peek() const { return tokens_[pos_]; }
  const Token& Next() {
    const Token& t = tokens_[pos_];
    // The cursor stops at End, so Peek stays in range however often Next is called on an
    // unfinished script.
    if (t.kind != TokenKind::End) ++pos_;
    return t;
  }
  bool IsName(const Token& t, const char* name) const {
    return t.kind == TokenKind::Name && t.text == name;
  }
  bool PeekPunct(const char* p) const {
    return Peek().kind == TokenKind::Punct && Peek().text == p;
  }
  void Expect(const char* p) {
    if (!PeekPunct(p)) Fail(Peek(), std::string("expected '") + p + "'");
    Next();
  }
  bool Accept(const char* p) {
    if (!PeekPunct(p)) return false;
    Next();
    return true;
  }
  void ExpectBegin() {
    if (IsName(Peek(), "BEGIN") || PeekPunct("{")) {
      Next();
      return;
    }
    Fail(Peek(), "expected BEGIN");
  }
  bool AcceptEnd() {
    if (IsName(Peek(), "END") || PeekPunct("}")) {
      Next();
      return true;
    }
    // Loops of the form while (!AcceptEnd()) depend on this failure to stop when the script ends
    // inside a block.
    if (Peek().kind == TokenKind::End) Fail(Peek(), "missing END");
    return false;
  }
  std::string ExpectString() {
    if (Peek().kind != TokenKind::String) Fail(Peek(), "expected a quoted text");
    return Next().text;
  }

  // Numeric expressions: | & + - * / ~ and parentheses over numbers and names.
  long long Expression() {
    // The four operators share one precedence and group from the left, unlike in C: 1 | 1 + 1
    // gives (1 | 1) + 1 = 2, not 3. Parentheses are needed for another grouping.
    long long v = Term();
    while (PeekPunct("|") || PeekPunct("+") || PeekPunct("-") || PeekPunct("&")) {
      std::string op = Next().text;
      long long r = Term();
      v = op == "|" ? (v | r) : op == "+" ? v + r : op == "-" ? v - r : (v & r);
    }
    return v;
  }
  long long Term() {
    long long v = Factor();
    while (PeekPunct("*") || PeekPunct("/")) {
      bool mul = Next().text == "*";
      long long r = Factor();
      if (!mul && r == 0) Fail(Peek(), "division by zero");
      v = mul ? v * r : v / r;
    }
    return v;
  }
  long long Factor() {
    const Token& t = Next();
    if (t.kind == TokenKind::Number) return t.value;
    if (t.kind == TokenKind::Punct && t.text == "(") {
      long long v = Expression();
      Expect(")");
      return v;
    }
    // The sign applies to the next factor alone, so -2 * 3 is read as (-2) * 3.
    if (t.kind == TokenKind::Punct && t.text == "-") return -Factor();
    if (t.kind == TokenKind::Punct && t.text == "~") return ~Factor();
    if (t.kind == TokenKind::Name) {
      long long value = 0;
      if (names_.NameValue(t.text, &value)) return value;
      Fail(t, "undefined identifier " + t.text);
    }
    Fail(t, "expected a number");
  }

  // A style: operands joined by |, where "NOT x" removes x from what the
  // statement's defaults and the earlier operands set.
  DWORD Style(DWORD value) {
    // Operands are read as terms, which leaves each | for this loop, so that a NOT can follow it.
    // A | inside parentheses still belongs to the operand: NOT (A | B) removes both.
    do {
      if (IsName(Peek(), "NOT")) {
        Next();
        // Operands take effect from left to right, so NOT x | x ends with x set, while x | NOT x
        // ends with it cleared.
        value &= ~static_cast<DWORD>(Factor());
      } else {
        value |= static_cast<DWORD>(Term());
      }
    } while (Accept("|"));
    return value;
  }

  int Int() { return static_cast<int>(Expression()); }

  void SkipMemoryOptions() {
    // These words may stand before a statement's operands; they are dropped here because the
    // expression parser would take them for undefined names.
    static const std::set<std::string> kOptions = {"DISCARDABLE", "MOVEABLE", "FIXED",
                                                   "PURE",        "IMPURE",   "PRELOAD",
                                                   "LOADONCALL",  "SHARED",   "NONSHARED"};
    while (Peek().kind == TokenKind::Name && kOptions.count(Peek().text)) Next();
  }

  // Passes over a whole resource without interpreting it. Tokens before BEGIN are dropped as well,
  // so header lines of any form are accepted.
  void SkipBlock() {
    while (!(IsName(Peek(), "BEGIN") || PeekPunct("{"))) {
      if (Peek().kind == TokenKind::End) Fail(Peek(), "missing BEGIN");
      Next();
    }
    Next();
    // The opening BEGIN is already consumed, hence the start at 1. Inner blocks raise the depth,
    // so only the matching END stops the loop. Quoted texts that read BEGIN or END are not
    // counted, since the token kind is checked too.
    int depth = 1;
    while (depth > 0) {
      if (Peek().kind == TokenKind::End) Fail(Peek(), "missing END");
      const Token& t = Next();
      if (IsName(t, "BEGIN") || (t.kind == TokenKind::Punct && t.text == "{")) ++depth;
      if (IsName(t, "END") || (t.kind == TokenKind::Punct && t.text == "}")) --depth;
    }
  }

  void ParseStatements() {
    while (Peek().kind != TokenKind::End) {
      const Token& first = Peek();
      if (IsName(first, "LANGUAGE")) {
        Next();
        Expression();
        Expect(",");
        Expression();
        continue;
      }
      if (IsName(first, "STRINGTABLE")) {
        Next();
        StringTable();
        continue;
      }
      // Any other statement starts with its identifier, which must have a numeric value; a name
      // the preprocessor cannot resolve fails in Factor.
      UINT id = static_cast<UINT>(Expression());
      const Token& type = Next();
      if (type.kind != TokenKind::Name) Fail(type, "expected a resource type");
      if (type.text == "DIALOG" || type.text == "DIALOGEX") {
        DialogStatement(id);
      } else if (type.text == "MENU") {
        MenuStatement(id);
      } else if (type.text == "TOOLBAR") {
        ToolbarStatement(id);
      } else if (type.text == "BITMAP") {
        ImageStatement(id, ImageKind::Bitmap);
      } else if (type.text == "ICON") {
        ImageStatement(id, ImageKind::Icon);
      } else if (type.text == "CURSOR") {
        ImageStatement(id, ImageKind::Cursor);
      } else if (type.text == "DLGINIT") {
        DialogInitStatement(id);
      } else if (type.text == "ACCELERATORS" || type.text == "VERSIONINFO" ||
                 type.text == "TEXTINCLUDE" || type.text == "DESIGNINFO" ||
                 type.text == "GUIDELINES" || type.text == "AFX_DIALOG_LAYOUT") {
        SkipBlock();  // resources the program never loads
      } else {
        Fail(type, "unknown resource type " + type.text);
      }
    }
  }

  void DialogStatement(UINT id) {
    Dialog dialog;
    dialog.id = id;
    SkipMemoryOptions();
    dialog.x = Int();
    Expect(",");
    dialog.y = Int();
    Expect(",");
    dialog.cx = Int();
    Expect(",");
    dialog.cy = Int();
    if (Accept(",")) Int();  // help identifier
    bool caption_given = false, font_given = false;
    // Used only when the dialog has no STYLE line; a STYLE line starts again from 0 and replaces
    // all of these bits.
    DWORD style = WS_POPUP | WS_BORDER | WS_SYSMENU;
    // If BEGIN is missing, Next eventually returns End, which matches no option and fails below,
    // so the loop cannot run forever.
    while (!(IsName(Peek(), "BEGIN") || PeekPunct("{"))) {
      const Token& option = Next();
      if (IsName(option, "STYLE")) {
        style = Style(0);
      } else if (IsName(option, "EXSTYLE")) {
        dialog.exStyle = Style(0);
      } else if (IsName(option, "CAPTION")) {
        dialog.caption = ExpectString();
        caption_given = true;
      } else if (IsName(option, "FONT")) {
        dialog.pointSize = Int();
        Expect(",");
        dialog.face = ExpectString();
        // The rest of the FONT line is optional but ordered: weight, then italic, then character
        // set. FONT 9, "face", 700, 1 gives weight 700 and italic true.
        if (Accept(",")) {
          dialog.weight = Int();
          if (Accept(",")) {
            dialog.italic = Int() != 0;
            if (Accept(",")) Int();  // character set
          }
        }
        font_given = true;
      } else if (IsName(option, "MENU") || IsName(option, "CLASS")) {
        // The menu or class operand is a single token, a name, number or text, and is not kept in
        // the model.
        Next();
      } else if (IsName(option, "LANGUAGE")) {
        Expression();
        Expect(",");
        Expression();
      } else if (IsName(option, "CHARACTERISTICS") || IsName(option, "VERSION")) {
        Expression();
      } else {
        Fail(option, "unknown dialog option " + option.text);
      }
    }
    // Both bits are added after all options are read, because a STYLE line following FONT or
    // CAPTION would otherwise overwrite them.
    if (font_given) style |= DS_SETFONT;
    if (caption_given) style |= WS_CAPTION;
    dialog.style = style;
    ExpectBegin();
    while (!AcceptEnd()) dialog.controls.push_back(ControlStatement());
    script_.dialogs.push_back(std::move(dialog));
  }

  struct ControlKind {
    const char* keyword;
    const char* className;
    DWORD defaultStyle;
    // True when a text or number and a comma come before the identifier.
    bool hasText;
  };

  // Matches the keyword exactly, including case, and returns null when it is unknown. The result
  // points into a static table, so it stays valid. CONTROL and ICON are absent because
  // ControlStatement reads their different operand order itself.
  static const ControlKind* FindControlKind(const std::string& keyword) {
    static const ControlKind kKinds[] = {
        {"LTEXT", "Static", SS_LEFT | WS_GROUP, true},
        {"CTEXT", "Static", SS_CENTER | WS_GROUP, true},
        {"RTEXT", "Static", SS_RIGHT | WS_GROUP, true},
        {"PUSHBUTTON", "Button", BS_PUSHBUTTON | WS_TABSTOP, true},
        {"DEFPUSHBUTTON", "Button", BS_DEFPUSHBUTTON | WS_TABSTOP, true},
        {"CHECKBOX", "Button", BS_CHECKBOX | WS_TABSTOP, true},
        {"AUTOCHECKBOX", "Button", BS_AUTOCHECKBOX | WS_TABSTOP, true},
        {"STATE3", "Button", BS_3STATE | WS_TABSTOP, true},
        {"AUTO3STATE", "Button", BS_AUTO3STATE | WS_TABSTOP, true},
        {"RADIOBUTTON", "Button", BS_RADIOBUTTON, true},
        {"AUTORADIOBUTTON", "Button", BS_AUTORADIOBUTTON, true},
        {"GROUPBOX", "Button", BS_GROUPBOX, true},
        {"EDITTEXT", "Edit", ES_LEFT | WS_BORDER | WS_TABSTOP, false},
        {"LISTBOX", "ListBox", LBS_NOTIFY | WS_BORDER, false},
        {"COMBOBOX", "ComboBox", CBS_SIMPLE | WS_TABSTOP, false},
        {"SCROLLBAR", "ScrollBar", 0, false},
    };
    for (const ControlKind& kind : kKinds) {
      if (keyword == kind.keyword) return &kind;
    }
    return nullptr;
  }

  // The text of a control: a quoted text, or a resource number for pictures.
  void ControlText(Control& control) {
    if (Peek().kind == TokenKind::String) {
      control.text = Next().text;
    } else {
      // Without a quoted text the ordinal is set; otherwise it keeps its initial -1, which tells
      // the two forms apart.
      control.ordinal = Int();
    }
  }

  void Rectangle(Control& control) {
    control.x = Int();
    Expect(",");
    control.y = Int();
    Expect(",");
    control.cx = Int();
    Expect(",");
    control.cy = Int();
  }

  Control ControlStatement() {
    const Token& keyword = Next();
    if (keyword.kind != TokenKind::Name) Fail(keyword, "expected a control statement");
    Control control;
    const DWORD base = WS_CHILD | WS_VISIBLE;
    if (keyword.text == "CONTROL") {
      ControlText(control);
      Expect(",");
      control.id = Int();
      Expect(",");
      control.className = CanonicalClass(keyword, ExpectString());
      Expect(",");
      // This form gets no defaults from the class, only child and visible: NOT WS_VISIBLE |
      // WS_TABSTOP leaves WS_CHILD | WS_TABSTOP.
      control.style = Style(base);
      Expect(",");
      Rectangle(control);
      if (Accept(",")) {
        control.exStyle = Style(0);
        if (Accept(",")) Int();
      }
      return control;
    }
    if (keyword.text == "ICON") {
      ControlText(control);
      Expect(",");
      control.id = Int();
      Expect(",");
      control.x = Int();
      Expect(",");
      control.y = Int();
      control.className = "Static";
      control.style = base | SS_ICON;
      // The size may be left out, in which case cx and cy stay 0. Style and extended style can be
      // given only after a size.
      if (Accept(",")) {
        control.cx = Int();
        Expect(",");
        control.cy = Int();
        if (Accept(",")) {
          control.style = Style(control.style);
          if (Accept(",")) control.exStyle = Style(0);
        }
      }
      return control;
    }
    const ControlKind* kind = FindControlKind(keyword.text);
    if (!kind) Fail(keyword, "unknown control statement " + keyword.text);
    control.className = kind->className;
    if (kind->hasText) {
      ControlText(control);
      Expect(",");
    }
    control.id = Int();
    Expect(",");
    Rectangle(control);
    control.style = base | kind->defaultStyle;
    if (Accept(",")) {
      // Starting from the defaults lets the script add bits or take them away: NOT WS_BORDER on an
      // EDITTEXT removes the border and keeps WS_TABSTOP.
      control.style = Style(control.style);
      if (Accept(",")) control.exStyle = Style(0);
    }
    return control;
  }

  // Maps a class name in any letter case to the one spelling stored in the model; the three rich
  // edit names become one class. Keys must be lower case, since the name is lowered before the
  // lookup.
  std::string CanonicalClass(const Token& at, const std::string& written) {
    static const std::map<std::string, std::string> kClasses = {
        {"static", "Static"},
        {"button", "Button"},
        {"edit", "Edit"},
        {"listbox", "ListBox"},
        {"combobox", "ComboBox"},
        {"syslistview32", "SysListView32"},
        {"msctls_updown32", "msctls_updown32"},
        {"msctls_progress32", "msctls_progress32"},
        {"richedit20a", "RichEdit20A"},
        {"richedit", "RichEdit20A"},
        {"richedit20w", "RichEdit20A"},
        {"scrollbar", "ScrollBar"}};
    std::string lower = written;
    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
    auto found = kClasses.find(lower);
    if (found == kClasses.end()) Fail(at, "unknown control class \"" + written + "\"");
    return found->second;
  }

  void StringTable() {
    SkipMemoryOptions();
    ExpectBegin();
    while (!AcceptEnd()) {
      StringEntry entry;
      entry.id = static_cast<UINT>(Expression());
      // The comma is optional: both 101 "text" and 101, "text" are read.
      Accept(",");
      entry.text = ExpectString();
      script_.strings.push_back(std::move(entry));
    }
  }

  void MenuStatement(UINT id) {
    Menu menu;
    menu.id = id;
    SkipMemoryOptions();
    MenuItems(menu, 0);
    script_.menus.push_back(std::move(menu));
  }

  // Stores the menu tree as a flat list in script order, with depth giving the nesting. A popup
  // holding one item, followed by a top-level item, yields depths 0, 1, 0.
  void MenuItems(Menu& menu, int depth) {
    static const std::set<std::string> kFlags = {"GRAYED",       "INACTIVE",  "CHECKED",
                                                 "MENUBARBREAK", "MENUBREAK", "HELP"};
    ExpectBegin();
    while (!AcceptEnd()) {
      const Token& keyword = Next();
      MenuItem item;
      item.depth = depth;
      if (IsName(keyword, "POPUP")) {
        item.text = ExpectString();
        item.popup = true;
        while (Accept(",")) Next();
        // The popup must be added before the recursion, so that its children directly follow it in
        // the list.
        menu.items.push_back(item);
        MenuItems(menu, depth + 1);
        continue;
      }
      if (!IsName(keyword, "MENUITEM")) Fail(keyword, "expected MENUITEM or POPUP");
      if (IsName(Peek(), "SEPARATOR")) {
        Next();
        item.separator = true;
      } else {
        item.text = ExpectString();
        Expect(",");
        item.id = static_cast<UINT>(Expression());
        // Flags are checked against the known names but not stored.
        while (Accept(",")) {
          if (Peek().kind != TokenKind::Name || !kFlags.count(Peek().text))
            Fail(Peek(), "unknown menu flag");
          Next();
        }
      }
      menu.items.push_back(item);
    }
  }

  void ToolbarStatement(UINT id) {
    Toolbar toolbar;
    toolbar.id = id;
    SkipMemoryOptions();
    toolbar.buttonWidth = Int();
    Expect(",");
    toolbar.buttonHeight = Int();
    ExpectBegin();
    while (!AcceptEnd()) {
      const Token& keyword = Next();
      if (IsName(keyword, "BUTTON")) {
        toolbar.commands.push_back(static_cast<UINT>(Expression()));
      } else if (IsName(keyword, "SEPARATOR")) {
        toolbar.commands.push_back(0);
      } else {
        Fail(keyword, "expected BUTTON or SEPARATOR");
      }
    }
    script_.toolbars.push_back(std::move(toolbar));
  }

  void ImageStatement(UINT id, ImageKind kind) {
    SkipMemoryOptions();
    // Kept so that a missing file is reported at its name, since ExpectString moves the cursor on.
    const Token& at = Peek();
    std::string name = ExpectString();
    std::string found = names_.FindFile(name);
    if (found.empty()) Fail(at, "cannot find image file " + name);
    script_.images.push_back({id, kind, found});
    // ReadScriptText assigns the preprocessor's inputs before parsing; doing so afterwards would
    // lose the image paths added here.
    script_.inputs.push_back(found);
  }

  // The standard DLGINIT data: for each control its identifier, the message,
  // the byte length as a double word, then the bytes; a zero word ends it.
  void DialogInitStatement(UINT id) {
    SkipMemoryOptions();
    const Token& at = Peek();
    ExpectBegin();
    // The block is first flattened to bytes and only then split into records, because a record's
    // data may mix numbers and quoted texts.
    std::string bytes;
    while (!AcceptEnd()) {
      if (Peek().kind == TokenKind::String) {
        bytes += Next().text;
      } else {
        long long word = Expression();
        // Each number adds its low 16 bits, low byte first: 0x6261 becomes 61 62.
        bytes += static_cast<char>(word & 0xFF);
        bytes += static_cast<char>((word >> 8) & 0xFF);
      }
      Accept(",");
    }
    size_t pos = 0;
    // Reads a little-endian word; the caller must make sure both bytes exist. The unsigned char
    // casts keep bytes above 0x7F from being sign-extended into the upper bits.
    auto word = [&](size_t at2) {
      return static_cast<unsigned>(static_cast<unsigned char>(bytes[at2])) |
             (static_cast<unsigned>(static_cast<unsigned char>(bytes[at2 + 1])) << 8);
    };
    // The words 1001, 1027, 4, 0, 0x6261, 0x0063, 0 give control 1001, message 1027, length 4 and
    // text "abc"; pos goes from 0 to 8 to 12, where the zero word ends the list. Data that runs
    // out without a zero word is accepted too.
    while (pos + 2 <= bytes.size()) {
      unsigned control = word(pos);
      if (control == 0) return;
      if (pos + 8 > bytes.size()) Fail(at, "DLGINIT data cut short");
      unsigned message = word(pos + 2);
      // The low word comes first: 4, 0 means 4 bytes, and 0, 1 means 65536.
      size_t length = word(pos + 4) | (static_cast<size_t>(word(pos + 6)) << 16);
      pos += 8;
      if (pos + length > bytes.size()) Fail(at, "DLGINIT data cut short");
      std::string text = bytes.substr(pos, length);
      // The text ends at its first zero byte, or is kept whole if it has none. The cursor still
      // advances by the full length, or the next record would be read from the wrong place.
      text = text.substr(0, text.find('\0'));
      pos += length;
      // The identifier is taken as a signed 16-bit number, so 0xFFFF becomes -1.
      script_.initItems.push_back(
          {id, static_cast<int>(static_cast<short>(control)), message, text});
    }
  }

 private:
  Preprocessor& names_;
  const std::vector<Token>& tokens_;
  // Index of the next unread token.
  size_t pos_ = 0;
  Script& script_;
};

}  // namespace

// Results are appended to whatever script already holds. Preprocessor::Run must have finished
// before this call.
void ParseStatements(Preprocessor& preprocessor, Script& script) {
  StatementParser(preprocessor, script).ParseStatements();
}

}  // namespace mfc::rc
