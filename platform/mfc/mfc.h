// SPDX-License-Identifier: GPL-3.0-or-later
// The window framework: everything a program on it includes.
#ifndef PLATFORM_MFC_MFC_H
#define PLATFORM_MFC_MFC_H

#include "platform/mfc/afx_types.h"
#include "platform/mfc/app.h"
#include "platform/mfc/cmd_target.h"
#include "platform/mfc/cstring.h"
#include "platform/mfc/ddx.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/edits.h"
#include "platform/mfc/extensions.h"
#include "platform/mfc/file_dialog.h"
#include "platform/mfc/gdi.h"
#include "platform/mfc/lists.h"
#include "platform/mfc/menu.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/no_data_list_box.h"
#include "platform/mfc/seams.h"
#include "platform/mfc/static_button.h"
#include "platform/mfc/threads.h"
#include "platform/mfc/toolbar.h"
#include "platform/mfc/tooltip.h"
#include "platform/mfc/updown.h"
#include "platform/mfc/wnd.h"

#endif  // PLATFORM_MFC_MFC_H
