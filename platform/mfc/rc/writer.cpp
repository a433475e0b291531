// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the script model as C++ tables. Every text and image becomes a
// string literal of octal escapes, which compiles quickly even for images of a
// few hundred kilobytes.
#include <fstream>
#include <sstream>

#include "platform/mfc/rc/script.h"

namespace mfc::rc {
namespace {

void AppendLiteral(std::ostringstream& out, const std::string& bytes) {
  out << '"';
  for (unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\' && c != '?') {
      out << static_cast<char>(c);
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\%03o", c);
      out << escaped;
    }
  }
  out << '"';
}

std::string Literal(const std::string& bytes) {
  std::ostringstream out;
  AppendLiteral(out, bytes);
  return out.str();
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ScriptError(path, 0, "cannot read the image file");
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

const char* KindName(ImageKind kind) {
  switch (kind) {
    case ImageKind::Bitmap:
      return "mfc::res::ImageKind::Bitmap";
    case ImageKind::Icon:
      return "mfc::res::ImageKind::Icon";
    case ImageKind::Cursor:
      return "mfc::res::ImageKind::Cursor";
  }
  return "";
}

template <typename Items>
std::string CountAndPointer(const Items& items, const std::string& name) {
  return items.empty() ? "nullptr, 0" : name + ", " + std::to_string(items.size());
}

}  // namespace

std::string WriteTables(const Script& script, const std::string& module_name) {
  std::ostringstream out;
  out << "// Written by the resource compiler; do not edit.\n"
         "#include \"platform/mfc/resource_tables.h\"\n\n"
         "namespace {\n\n";

  for (size_t d = 0; d < script.dialogs.size(); ++d) {
    const Dialog& dialog = script.dialogs[d];
    if (dialog.controls.empty()) continue;
    out << "const mfc::res::DialogItem kItems" << d << "[] = {\n";
    for (const Control& c : dialog.controls) {
      out << "  {" << c.id << ", " << Literal(c.className) << ", " << Literal(c.text) << ", "
          << c.ordinal << ", 0x" << std::hex << c.style << "u, 0x" << c.exStyle << std::dec << "u, "
          << c.x << ", " << c.y << ", " << c.cx << ", " << c.cy << "},\n";
    }
    out << "};\n";
  }
  if (!script.dialogs.empty()) {
    out << "const mfc::res::DialogTemplate kDialogs[] = {\n";
    for (size_t d = 0; d < script.dialogs.size(); ++d) {
      const Dialog& g = script.dialogs[d];
      out << "  {" << g.id << "u, 0x" << std::hex << g.style << "u, 0x" << g.exStyle << std::dec
          << "u, " << g.x << ", " << g.y << ", " << g.cx << ", " << g.cy << ", "
          << Literal(g.caption) << ", " << g.pointSize << ", " << Literal(g.face) << ", "
          << g.weight << ", " << (g.italic ? "true" : "false") << ", ";
      if (g.controls.empty()) {
        out << "nullptr, 0},\n";
      } else {
        out << "kItems" << d << ", " << g.controls.size() << "},\n";
      }
    }
    out << "};\n\n";
  }

  if (!script.strings.empty()) {
    out << "const mfc::res::StringEntry kStrings[] = {\n";
    for (const StringEntry& s : script.strings) {
      out << "  {" << s.id << "u, " << Literal(s.text) << "},\n";
    }
    out << "};\n\n";
  }

  for (size_t m = 0; m < script.menus.size(); ++m) {
    out << "const mfc::res::MenuItem kMenuItems" << m << "[] = {\n";
    for (const MenuItem& item : script.menus[m].items) {
      out << "  {" << Literal(item.text) << ", " << item.id << "u, " << item.depth << ", "
          << (item.popup ? "true" : "false") << ", " << (item.separator ? "true" : "false")
          << "},\n";
    }
    out << "};\n";
  }
  if (!script.menus.empty()) {
    out << "const mfc::res::MenuResource kMenus[] = {\n";
    for (size_t m = 0; m < script.menus.size(); ++m) {
      out << "  {" << script.menus[m].id << "u, kMenuItems" << m << ", "
          << script.menus[m].items.size() << "},\n";
    }
    out << "};\n\n";
  }

  for (size_t t = 0; t < script.toolbars.size(); ++t) {
    out << "const UINT kToolbarCommands" << t << "[] = {";
    for (UINT command : script.toolbars[t].commands) out << command << "u, ";
    out << "};\n";
  }
  if (!script.toolbars.empty()) {
    out << "const mfc::res::ToolbarResource kToolbars[] = {\n";
    for (size_t t = 0; t < script.toolbars.size(); ++t) {
      const Toolbar& bar = script.toolbars[t];
      out << "  {" << bar.id << "u, " << bar.buttonWidth << ", " << bar.buttonHeight
          << ", kToolbarCommands" << t << ", " << bar.commands.size() << "},\n";
    }
    out << "};\n\n";
  }

  for (size_t i = 0; i < script.images.size(); ++i) {
    std::string bytes = ReadFileBytes(script.images[i].path);
    out << "// " << script.images[i].path << "\n";
    out << "const char kImageBytes" << i << "[] =\n";
    const size_t kChunk = 4096;
    for (size_t at = 0; at < bytes.size() || at == 0; at += kChunk) {
      out << "  ";
      AppendLiteral(out, bytes.substr(at, kChunk));
      out << "\n";
      if (bytes.empty()) break;
    }
    out << ";\n";
    out << "constexpr std::size_t kImageSize" << i << " = " << bytes.size() << ";\n";
  }
  if (!script.images.empty()) {
    out << "const mfc::res::ImageResource kImages[] = {\n";
    for (size_t i = 0; i < script.images.size(); ++i) {
      out << "  {" << script.images[i].id << "u, " << KindName(script.images[i].kind)
          << ", reinterpret_cast<const unsigned char*>(kImageBytes" << i << "), kImageSize" << i
          << "},\n";
    }
    out << "};\n\n";
  }

  if (!script.initItems.empty()) {
    out << "const mfc::res::DialogInitItem kInitItems[] = {\n";
    for (const InitItem& item : script.initItems) {
      out << "  {" << item.dialogId << "u, " << item.controlId << ", 0x" << std::hex << item.message
          << std::dec << "u, " << Literal(item.text) << "},\n";
    }
    out << "};\n\n";
  }

  out << "}  // namespace\n\n";
  out << "extern \"C\" const mfc::res::ResourceModule " << module_name << " = {\n"
      << "  " << CountAndPointer(script.dialogs, "kDialogs") << ",\n"
      << "  " << CountAndPointer(script.strings, "kStrings") << ",\n"
      << "  " << CountAndPointer(script.menus, "kMenus") << ",\n"
      << "  " << CountAndPointer(script.toolbars, "kToolbars") << ",\n"
      << "  " << CountAndPointer(script.images, "kImages") << ",\n"
      << "  " << CountAndPointer(script.initItems, "kInitItems") << ",\n"
      << "};\n\n"
      << "namespace {\n"
      << "// The program links this object through the module's symbol, so the\n"
      << "// registration below runs before main.\n"
      << "const bool kRegistered = (mfc::res::RegisterModule(&" << module_name << "), true);\n"
      << "}  // namespace\n";
  return out.str();
}

}  // namespace mfc::rc
