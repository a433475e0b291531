// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt application of a program on the framework. Its notify() is the
// message loop's dispatch: key and mouse events become MSG records that pass
// PreTranslateMessage from their window up through its parents, then the
// window's own message processing; only what nobody consumed reaches Qt.
#ifndef PLATFORM_MFC_NATIVE_APPLICATION_H
#define PLATFORM_MFC_NATIVE_APPLICATION_H

#include <QApplication>

#include "platform/mfc/native/handles.h"

namespace mfc::native {

class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// Creates the application once (tests and programs share this).
Application* EnsureApplication(int& argc, char** argv);

// The virtual-key code of a Qt key, 0 for keys without one.
UINT VirtualKey(int qt_key);

// The modifiers of the input event being dispatched (GetKeyState reads them).
Qt::KeyboardModifiers CurrentModifiers();

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_APPLICATION_H
