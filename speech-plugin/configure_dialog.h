// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration dialog: voice, volume and rate act on the live voice
// while it is open, and go to the settings file when it closes after a change.
#ifndef SPEECH_PLUGIN_CONFIGURE_DIALOG_H
#define SPEECH_PLUGIN_CONFIGURE_DIALOG_H

#include <vector>

#include "platform/win32/types.h"

// GTK+'s own names for its widget types, so that this header leaves GTK+
// (whose TRUE and FALSE macros must come after the platform's constants) to
// the files that use it.
typedef struct _GtkComboBox GtkComboBox;
typedef struct _GtkRange GtkRange;
typedef struct _GtkButton GtkButton;

namespace voxlet {

// The configure callback: runs the modal dialog over the host's main window.
void ShowConfigureDialog();

// One identifier per entry of the voice combo box, in the same order; each
// from task memory (freed with CoTaskMemFree), null where none was read.
using VoiceIdentifiers = std::vector<LPWSTR>;

// voice_list: the dialog's list of voices, with their identifiers in the
// order of the combo box's entries.
void OnVoiceChanged(GtkComboBox* combo_box, void* voice_list);
void OnVolumeChanged(GtkRange* scale, void* unused);
void OnRateChanged(GtkRange* scale, void* unused);
void OnTestClicked(GtkButton* button, void* entry);

}  // namespace voxlet

#endif  // SPEECH_PLUGIN_CONFIGURE_DIALOG_H
