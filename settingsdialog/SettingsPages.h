#pragma once
// The page tree of the settings dialog and the tables of its main settings pages.

#include "SettingsBinder.h"

#include <QString>

#include <span>

struct SettingsNode {
    const char* key;
    const char* text;
    int parentKind; // -1 a root page, else the settings kind whose page it stands under
    int panel;
};

// The nodes in the order they are added; the kind root nodes ("Form Designs", "Projects",
// "Templates") have the kind in parentKind and panel, and their key and text are the kind's
// description. "Diagnostic" is listed only in debug mode.
std::span<const SettingsNode> SettingsTreeNodes(bool debugMode);

// A root page and the bindings of its controls, in the order they are written.
struct SettingsPageTable {
    const char* key;
    const char* note; // a line of text under the controls ("" none)
    std::span<const SettingBinding> bindings;
};

// General, PPAP-FAI, Export-Print, Warnings and Diagnostic.
std::span<const SettingsPageTable> SettingsMainPages();
// The boxes the named-file pages carry for the main settings: 26 on Form Designs, 268 on
// Templates, written with the main pages.
std::span<const SettingBinding> SettingsFilePageBindings(long kind);

const SettingsPageTable* SettingsMainPage(const QString& key);
