#pragma once
// The software templates: the one record of the loaded template, prepared for parsing.
//
// For now the record holds what start-up reads (the template's name and software type); the
// prepared keyword lists and markers of the readers join it with the import.

#include <QString>

struct TemplateSettingsRecord {
    QString Name; // the template in use (ProgramState SettingsName[2])
    long Type = 0; // software type 0..30 (setting 25): 0 PC-DMIS, 1 Geomeasure, 2 MeasureMax, 3 MCOSMOS
};

// The record of the loaded software template.
TemplateSettingsRecord& TemplateSettings();

// Fills TemplateSettings from the settings of the loaded template (kind 2). False after an
// error (reported as "basTemplate: TMInitialize").
bool TMInitialize();
