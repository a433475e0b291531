// SPDX-License-Identifier: GPL-3.0-or-later
// The read-only result edits of the numeric pages. They are exchanged like any
// number field (written with 15 significant digits), but reading one back gives
// the value it was written from for as long as it shows that value's text: the
// user cannot change it, and a result that is not a finite number ("1.#INF",
// "1.#QNAN") would otherwise fail the number prompt at the page's next action.
#ifndef WORKBENCH_PAGES_RESULT_FIELD_H
#define WORKBENCH_PAGES_RESULT_FIELD_H

#include "platform/mfc/mfc.h"

void DDX_ResultNumber(CDataExchange* dx, int id, double& value);

#endif  // WORKBENCH_PAGES_RESULT_FIELD_H
