// A program that only asks one question in a message box, so that a check on
// the accessibility bus can find the box as an alert with its text and answer
// it with its button; the answer is printed when the box closes.
#include <cstdio>

#include "platform/mfc/mfc.h"

class CMessageBoxProbe : public CWinApp {
 public:
  CMessageBoxProbe() : CWinApp("消息框") {}

  BOOL InitInstance() override {
    int answer = AfxMessageBox("请输入被积函数", MB_OKCANCEL | MB_ICONEXCLAMATION);
    std::printf("%s\n", answer == IDOK ? "IDOK" : answer == IDCANCEL ? "IDCANCEL" : "other");
    return FALSE;
  }
};

CMessageBoxProbe theApp;
