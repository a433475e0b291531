// SPDX-License-Identifier: GPL-3.0-or-later
// The statement parser of the resource compiler: reads the resource
// statements (dialogs, string tables, menus, tool bars, images, dialog
// initialisation data) from the preprocessed tokens into the script's model.
#ifndef PLATFORM_MFC_RC_STATEMENT_PARSER_H
#define PLATFORM_MFC_RC_STATEMENT_PARSER_H

#include "platform/mfc/rc/preprocessor.h"
#include "platform/mfc/rc/script.h"

namespace mfc::rc {

// Parses the preprocessor's tokens into script; the preprocessor tells what
// names mean and finds the image files. Throws ScriptError.
void ParseStatements(Preprocessor& preprocessor, Script& script);

}  // namespace mfc::rc

#endif  // PLATFORM_MFC_RC_STATEMENT_PARSER_H
