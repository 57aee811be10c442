/*
 * Finds the settings dialog's hook table by its name, "SettingsDialog".
 */
#include "SettingsDialogServices.h"

SettingsDialogHooks& SettingsDialogServices() { return vq::HookTableNamed<SettingsDialogHooks>("SettingsDialog"); }
