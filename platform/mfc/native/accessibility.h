// What a screen reader finds of the windows the framework paints itself, on
// the desktop's accessibility bus: static texts as labels with their text,
// pictures as graphics, check boxes and radio buttons with their caption and
// state, group boxes as groupings with their caption; and the edits, combo
// boxes and list boxes of a dialog named by the label placed right before
// them, as the platform's own accessibility names a control by its caption.
#ifndef PLATFORM_MFC_NATIVE_ACCESSIBILITY_H
#define PLATFORM_MFC_NATIVE_ACCESSIBILITY_H

#include "platform/mfc/native/window.h"

namespace mfc::native {

// Once, when the application starts.
void InstallAccessibility();

// Once the controls of a dialog template exist.
void NameControlsByTheirLabels(Window* dialog);

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_ACCESSIBILITY_H
