// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds of the framework's windows on the desktop's
// accessibility bus, as it finds Qt's own widgets: the frame as a frame with
// its title, dialogs and pages as dialogs and panes, static texts as labels
// with their text, pictures as graphics, check boxes and radio buttons with
// their caption and state, group boxes as groupings with their caption, the
// tool bar's painted buttons by their tips, children in template order; and
// the edits, combo boxes and lists of a dialog named by their caption (the
// label right before them in the template, or else the group box around
// them, or the label or button a dialog names as theirs), which is their
// label on the bus, or by a name the dialog gives where nothing on it names
// them, or else by their tip. A tooltip's tip is the description
// of its control; a label can act as a link, which a press action clicks.
// Windows built on Qt's own controls (push buttons, edits, lists) keep Qt's
// own interfaces.
#ifndef PLATFORM_MFC_NATIVE_ACCESSIBILITY_H
#define PLATFORM_MFC_NATIVE_ACCESSIBILITY_H

#include "platform/mfc/native/window.h"

namespace mfc::native {

// Once, when the application starts.
void InstallAccessibility();

// Once the controls of a dialog template exist.
void NameControlsByTheirLabels(Window* dialog);

// The caption that names the control, or nullptr: the label or push button
// the dialog named as its caption, else none where the dialog gave it a name,
// else the static text right before it among its siblings, else the smallest
// group box around it.
Window* CaptionOf(const Window* control);

// Names the control by the label or push button of caption_id among its
// siblings: a field whose label comes after it in the template, or that has
// no label and is read by the button that fills it. A button names it by the
// caption it has now, its mnemonic left out; a label's new text renames it, a
// button's does not.
void SetCaption(Window* control, UINT caption_id);

// Names the control by a text no window of the dialog shows: a list alone on
// its page, or one that nothing beside it captions, is read by what the
// program calls it elsewhere. A caption named with SetCaption comes first.
void SetName(Window* control, const QString& name);

// The tip a tooltip shows for the control (empty: none any more): its
// description, and its name where no caption names it.
void SetTip(Window* control, const QString& tip);
// What a screen reader is told the window shows (an image's description); a
// change is announced.
void SetDescription(Window* window, const QString& description);

// Shows the label as a link: the link role, and a press action that clicks it
// in its middle as the mouse does.
void ExposeAsLink(Window* label);

// Tells the bus that the window's text changed; a caption's new text renames
// what it labels.
void AnnounceTextChange(Window* window);

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_ACCESSIBILITY_H
