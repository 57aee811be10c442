/*
 * Looks up the main window's four hook tables by type and fixed name; commands use them to reach
 * the subsystems.
 */
#include "MainCommandServices.h"

MWGridHooks& MWGridServices() { return vq::HookTableNamed<MWGridHooks>("MWGridServices"); }
MWReportHooks& MWReportServices() { return vq::HookTableNamed<MWReportHooks>("MWReportServices"); }
MWDialogHooks& MWDialogServices() { return vq::HookTableNamed<MWDialogHooks>("MWDialogServices"); }
MWImportHooks& MWImportServices() { return vq::HookTableNamed<MWImportHooks>("MWImportServices"); }
