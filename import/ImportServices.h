#pragma once
// The import's part of the program's wiring: what the data matrix asks of the loaded software
// template (report-item names and keywords, the comma-list splitter) is answered from
// TemplateSettings, and whether a merge overwrites values from the "Import Advanced" choices.
// Installed after the data matrix's own defaults, which it replaces.

void ARServicesInstall();
