// SPDX-License-Identifier: GPL-3.0-or-later
// CObject with run-time classes that the document template creates, and
// CCmdTarget, the root of everything that has a message map.
#ifndef PLATFORM_MFC_CMD_TARGET_H
#define PLATFORM_MFC_CMD_TARGET_H

#include "platform/mfc/message_map.h"

class CObject;

struct CRuntimeClass {
  const char* m_lpszClassName;
  CObject* (*m_pfnCreateObject)();
  CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
};

class CObject {
 public:
  virtual ~CObject() = default;
};

#define DECLARE_DYNCREATE(theClass)           \
 public:                                      \
  static const CRuntimeClass class##theClass; \
  static CObject* CreateObject();

#define IMPLEMENT_DYNCREATE(theClass, baseClass) \
  CObject* theClass::CreateObject() {            \
    return new theClass;                         \
  }                                              \
  const CRuntimeClass theClass::class##theClass = {#theClass, &theClass::CreateObject};

#define RUNTIME_CLASS(theClass) (&theClass::class##theClass)

class CCmdTarget : public CObject {
 public:
  // Looks the command up in this object's map and calls its handler.
  virtual BOOL OnCmdMsg(UINT id, int code, void* extra = nullptr, void* handler_info = nullptr);

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;

  // Calls the handler of the first entry for the message; FALSE if none.
  BOOL DispatchToMap(UINT message, UINT code, UINT id, WPARAM wParam, LPARAM lParam,
                     LRESULT* result);
};

#endif  // PLATFORM_MFC_CMD_TARGET_H
