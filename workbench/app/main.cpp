// Mathloom: the one application object; the framework's entry point runs it.
#include "workbench/app/mathloom_app.h"

CMathloomApp theApp;
