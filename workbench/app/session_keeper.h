// SPDX-License-Identifier: GPL-3.0-or-later
// The session kept between runs when the user asks for it (the page menu's
// checkable 退出时保留会话(&K)). By default nothing is kept and the program
// starts as a new installation does. Once the user checks the item, the
// window's state goes to $XDG_STATE_HOME/mathloom/session (session_file.h
// describes its text) when the window closes, written whole or not at all,
// and comes back at the next start: the calculator's history and angle
// unit, the stored matrices, the formulas of the integral, derivative,
// series, polynomial and logic pages, the file dialog's folder and the page
// shown last. A damaged or foreign file is set aside as session.bad and the
// program starts afresh; a newer program's file is left alone; unchecking
// the item deletes the file. With --fresh the file is neither read nor
// written.
#ifndef WORKBENCH_APP_SESSION_KEEPER_H
#define WORKBENCH_APP_SESSION_KEEPER_H

#include <string>

#include "workbench/app/session_file.h"

class CMainFrame;
class CMathloomView;

class SessionKeeper {
 public:
  // The file: $XDG_STATE_HOME/mathloom/session, by default under
  // ~/.local/state; empty when neither says where.
  static std::string Path();

  // Reads the file (unless fresh) into the window, and adds the menu item.
  void Start(CMainFrame& frame, CMathloomView& view, bool fresh);
  // The window is closing: the session is written when it is kept.
  void Close();

  bool Keeping() const { return keep_; }
  // The menu item's action: keeping starts; stopping deletes the file.
  void SetKeeping(bool keep);

 private:
  session::Session Gather() const;
  void Apply(const session::Session& kept);

  CMainFrame* frame_ = nullptr;
  CMathloomView* view_ = nullptr;
  std::string path_;
  bool fresh_ = false;
  bool keep_ = false;
  bool ours_ = true;  // false: the file is a newer program's, or not a file
  bool started_ = false;
};

#endif  // WORKBENCH_APP_SESSION_KEEPER_H
