// SPDX-License-Identifier: GPL-3.0-or-later
// Message maps: per class, a static table of {message, code, first id, last
// id, handler} with a link to the base class's table. Each handler entry is a
// small function that calls the member of the class that declared the map, so
// the compiler checks every handler's signature.
#ifndef PLATFORM_MFC_MESSAGE_MAP_H
#define PLATFORM_MFC_MESSAGE_MAP_H

#include "platform/mfc/afx_types.h"

// Builds the tables that lead from a window message to a member function. BEGIN_MESSAGE_MAP opens
// a function with a static array, the ON_ macros add rows to it, and END_MESSAGE_MAP closes the
// array and links it to the base class's table. AfxFindMessageEntry searches that chain for a row;
// running the row's invoke with an AFX_MESSAGE_CALL unpacks the parameters, calls the member and
// stores its result, if it has one. The macros need the full handler classes, such as CWnd, only
// where a map is written out.
class CCmdTarget;

// What a handler receives: the message with its parameters, the command or
// notification identifier and code, and where to put the result.
struct AFX_MESSAGE_CALL {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  // The range rows hand this to the member, so it must be the actual identifier and not the start
  // of the range.
  UINT id;
  // For a colour request this carries the third argument of OnCtlColor, the kind of control, and
  // not a notification code.
  UINT code;
  // Rows for handlers without a return value, such as OnClose, leave the target untouched, so
  // whoever reads it afterwards has to give it a starting value. ON_MESSAGE and similar rows write
  // through the pointer without testing it.
  LRESULT* result;
};

// The macros fill this by position, so the order of the fields must not change. A row for a single
// command has firstId equal to lastId; a row for a plain message has code and both identifiers 0.
struct AFX_MSGMAP_ENTRY {
  UINT message;
  UINT code;
  UINT firstId;
  UINT lastId;
  // A plain function pointer, which a lambda converts to only if it captures nothing; the member
  // to call is therefore written into the lambda by the macro. The row macros here all return
  // TRUE, so a handler cannot pass a message on through its return value.
  BOOL (*invoke)(CCmdTarget* target, const AFX_MESSAGE_CALL& call);
};

struct AFX_MSGMAP {
  // A function instead of a pointer to the table, so the base class's map is built when first
  // asked for and the order in which source files initialise their statics does not matter.
  const AFX_MSGMAP* (*base)();
  const AFX_MSGMAP_ENTRY* entries;
};

// The colour request a control's own map answers after its parent reflected it.
inline constexpr UINT WM_REFLECT_BASE = 0xBC00;

#define afx_msg

// Leaves the class in its protected section, so members declared after it need their own access
// label. GetThisMessageMap is protected and not private because the map of a derived class takes
// its address.
#define DECLARE_MESSAGE_MAP()                   \
 protected:                                     \
  static const AFX_MSGMAP* GetThisMessageMap(); \
  const AFX_MSGMAP* GetMessageMap() const override;

// There are two lookups for a reason: the virtual GetMessageMap finds the table of the object's
// actual class, while the static GetThisMessageMap names the table of one given class, which the
// base link needs. ThisClass is what AFX_THIS casts to inside the lambdas, and it goes unused in a
// map without rows.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)        \
  const AFX_MSGMAP* theClass::GetMessageMap() const { \
    return GetThisMessageMap();                       \
  }                                                   \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {   \
    using ThisClass [[maybe_unused]] = theClass;      \
    using TheBaseClass = baseClass;                   \
    static const AFX_MSGMAP_ENTRY entries[] = {
// The row with a null invoke marks the end. AFX_MSGMAP stores no length, so a search can tell only
// by this row where to stop.
#define END_MESSAGE_MAP()                                                           \
  { 0, 0, 0, 0, nullptr }                                                           \
  }                                                                                 \
  ;                                                                                 \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, entries}; \
  return &messageMap;                                                               \
  }

// The cast is not checked at run time. It is right because a row belongs to the map of the
// target's own class or one of its bases, so a row must not be run on an object of another class.
#define AFX_THIS(target) static_cast<ThisClass*>(target)

// Commands (menus, tool bar buttons, BN_CLICKED, which is code 0).
#define ON_COMMAND(id, memberFxn)                               \
  {WM_COMMAND, 0, static_cast<UINT>(id), static_cast<UINT>(id), \
   [](CCmdTarget* t, const AFX_MESSAGE_CALL&) -> BOOL {         \
     AFX_THIS(t)->memberFxn();                                  \
     return TRUE;                                               \
   }},
// The member receives the identifier that came in. For a range of 100 to 103, command 102 calls
// memberFxn(102), so one handler can serve a group of buttons.
#define ON_COMMAND_RANGE(firstId, lastId, memberFxn)                     \
  {WM_COMMAND, 0, static_cast<UINT>(firstId), static_cast<UINT>(lastId), \
   [](CCmdTarget* t, const AFX_MESSAGE_CALL& c) -> BOOL {                \
     AFX_THIS(t)->memberFxn(c.id);                                       \
     return TRUE;                                                        \
   }},

// Control notifications that arrive as WM_COMMAND.
#define ON_CONTROL(code, id, memberFxn)                                               \
  {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id), \
   [](CCmdTarget* t, const AFX_MESSAGE_CALL&) -> BOOL {                               \
     AFX_THIS(t)->memberFxn();                                                        \
     return TRUE;                                                                     \
   }},
#define ON_CONTROL_RANGE(code, firstId, lastId, memberFxn)                                     \
  {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(firstId), static_cast<UINT>(lastId), \
   [](CCmdTarget* t, const AFX_MESSAGE_CALL& c) -> BOOL {                                      \
     AFX_THIS(t)->memberFxn(c.id);                                                             \
     return TRUE;                                                                              \
   }},
// BN_CLICKED is code 0, so this makes the same kind of row as ON_COMMAND. If a map has both for
// one identifier, the earlier row is the one found.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)

// WM_NOTIFY from a common control.
#define ON_NOTIFY(code, id, memberFxn)                                               \
  {WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id), \
   [](CCmdTarget* t, const AFX_MESSAGE_CALL& c) -> BOOL {                            \
     AFX_THIS(t)->memberFxn(reinterpret_cast<NMHDR*>(c.lParam), c.result);           \
     return TRUE;                                                                    \
   }},

// Any message, the program's own (WM_USER + n) among them.
#define ON_MESSAGE(message, memberFxn)                                                         \
  {static_cast<UINT>(message), 0, 0, 0, [](CCmdTarget* t, const AFX_MESSAGE_CALL& c) -> BOOL { \
     *c.result = AFX_THIS(t)->memberFxn(c.wParam, c.lParam);                                   \
     return TRUE;                                                                              \
   }},

// OnCreate's return value becomes the result of the message, whereas OnClose and OnDestroy below
// return nothing and leave the result alone.
#define ON_WM_CREATE()                                                              \
  {WM_CREATE, 0, 0, 0, [](CCmdTarget* t, const AFX_MESSAGE_CALL& c) -> BOOL {       \
     *c.result = AFX_THIS(t)->OnCreate(reinterpret_cast<LPCREATESTRUCT>(c.lParam)); \
     return TRUE;                                                                   \
   }},
#define ON_WM_CLOSE()                                                      \
  {WM_CLOSE, 0, 0, 0, [](CCmdTarget* t, const AFX_MESSAGE_CALL&) -> BOOL { \
     AFX_THIS(t)->OnClose();                                               \
     return TRUE;                                                          \
   }},
#define ON_WM_DESTROY()                                                      \
  {WM_DESTROY, 0, 0, 0, [](CCmdTarget* t, const AFX_MESSAGE_CALL&) -> BOOL { \
     AFX_THIS(t)->OnDestroy();                                               \
     return TRUE;                                                            \
   }},
// LOWORD and HIWORD give unsigned values, and the cast to short brings the sign back. An x of -3
// travels as 65533 and arrives as -3 again; without the cast a drag past the left edge with the
// mouse captured would look like a jump far to the right.
#define AFX_MOUSE_ENTRY(message, memberFxn)                                                     \
  {message, 0, 0, 0, [](CCmdTarget* t, const AFX_MESSAGE_CALL& c) -> BOOL {                     \
     AFX_THIS(t)->memberFxn(static_cast<UINT>(c.wParam),                                        \
                            CPoint(static_cast<short>(LOWORD(static_cast<WPARAM>(c.lParam))),   \
                                   static_cast<short>(HIWORD(static_cast<WPARAM>(c.lParam))))); \
     return TRUE;                                                                               \
   }},
// A width or height is not negative, so the words are taken unsigned, unlike mouse positions:
// 40000 stays 40000.
#define ON_WM_SIZE()                                                               \
  {WM_SIZE, 0, 0, 0, [](CCmdTarget* t, const AFX_MESSAGE_CALL& c) -> BOOL {        \
     AFX_THIS(t)->OnSize(static_cast<UINT>(c.wParam),                              \
                         static_cast<int>(LOWORD(static_cast<WPARAM>(c.lParam))),  \
                         static_cast<int>(HIWORD(static_cast<WPARAM>(c.lParam)))); \
     return TRUE;                                                                  \
   }},
#define ON_WM_LBUTTONDOWN() AFX_MOUSE_ENTRY(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_MOUSE_ENTRY(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_MOUSE_ENTRY(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_MOUSEMOVE() AFX_MOUSE_ENTRY(WM_MOUSEMOVE, OnMouseMove)
// lParam holds the window that gains the capture, not the one that loses it.
#define ON_WM_CAPTURECHANGED()                                                          \
  {WM_CAPTURECHANGED, 0, 0, 0, [](CCmdTarget* t, const AFX_MESSAGE_CALL& c) -> BOOL {   \
     AFX_THIS(t)->OnCaptureChanged(CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam))); \
     return TRUE;                                                                       \
   }},
// The low word of lParam is the hit-test code and the high word the mouse message that caused the
// request. The handler's answer is passed back as the result and tells whether it has set the
// cursor.
#define ON_WM_SETCURSOR()                                                                     \
  {WM_SETCURSOR, 0, 0, 0, [](CCmdTarget* t, const AFX_MESSAGE_CALL& c) -> BOOL {              \
     *c.result = AFX_THIS(t)->OnSetCursor(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam)), \
                                          LOWORD(static_cast<WPARAM>(c.lParam)),              \
                                          HIWORD(static_cast<WPARAM>(c.lParam)));             \
     return TRUE;                                                                             \
   }},
// lParam is split into the repeat count in the low word and the key flags in the high word.
#define ON_WM_KEYDOWN()                                                                         \
  {WM_KEYDOWN, 0, 0, 0, [](CCmdTarget* t, const AFX_MESSAGE_CALL& c) -> BOOL {                  \
     AFX_THIS(t)->OnKeyDown(static_cast<UINT>(c.wParam), LOWORD(static_cast<WPARAM>(c.lParam)), \
                            HIWORD(static_cast<WPARAM>(c.lParam)));                             \
     return TRUE;                                                                               \
   }},
// wParam carries a pointer to a CDC object, not a device context handle, so the sender must keep
// that object alive during the call. The brush the handler returns travels back as the result.
#define ON_WM_CTLCOLOR()                                                                       \
  {WM_CTLCOLOR, 0, 0, 0, [](CCmdTarget* t, const AFX_MESSAGE_CALL& c) -> BOOL {                \
     *c.result = reinterpret_cast<LRESULT>(                                                    \
         AFX_THIS(t)->OnCtlColor(reinterpret_cast<CDC*>(c.wParam),                             \
                                 CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam)), c.code)); \
     return TRUE;                                                                              \
   }},
// This row is for the control's own map. Adding WM_REFLECT_BASE keeps it apart from
// ON_WM_CTLCOLOR, with which a window answers for its children. CtlColor gets no window argument
// because the control is the target itself.
#define ON_WM_CTLCOLOR_REFLECT()                                                                  \
  {WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0, 0, [](CCmdTarget* t, const AFX_MESSAGE_CALL& c) -> BOOL { \
     *c.result = reinterpret_cast<LRESULT>(                                                       \
         AFX_THIS(t)->CtlColor(reinterpret_cast<CDC*>(c.wParam), c.code));                        \
     return TRUE;                                                                                 \
   }},

// Finds the first entry, from the class's own map down to the root, for the
// message (and, for commands and notifications, the code and identifier).
const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code,
                                            UINT id);

#endif  // PLATFORM_MFC_MESSAGE_MAP_H
