// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the classic non-client frame around a window's client picture, as the
// desktop would show it: border, caption with icon and title, caption buttons.
#ifndef WORKBENCH_APP_SCREENSHOTS_WINDOW_FRAME_H
#define WORKBENCH_APP_SCREENSHOTS_WINDOW_FRAME_H

#include <QIcon>
#include <QImage>
#include <QString>

struct CaptionButtons {
  bool minimize = false;
  bool maximize = false;  // shown greyed when only the minimise box is there
  bool close = true;
};

QImage FramedWindow(const QImage& client, const QString& title, const QIcon& icon,
                    CaptionButtons buttons);

#endif  // WORKBENCH_APP_SCREENSHOTS_WINDOW_FRAME_H
