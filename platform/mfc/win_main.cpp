// The entry point of programs built on the framework; the application object
// is the program's global CWinApp.
#include "platform/mfc/app.h"

int main(int argc, char** argv) {
  return AfxWinMain(argc, argv);
}
