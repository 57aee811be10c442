#pragma once
// What the settings dialog needs of the main window above it.

#include "ServiceHooks.h"

struct SettingsDialogHooks : vq::HookTable {
    // The canvas shows a page region for design before its Control Design dialog opens
    // (finished false) and returns to the form design after it (finished true).
    vq::Hook<bool(long region, bool finished)> RegionDesign{*this, "RegionDesign"};
};
SettingsDialogHooks& SettingsDialogServices();
