#pragma once
// The pages under "Templates": the binding tables of the template pages (made from a list of
// settings per page; a list setting gets one box per element), the software page of each
// software type, the replace table and the report-information list.

#include "SettingsBinder.h"

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

struct TMPageTable {
    QString key;
    std::vector<SettingBinding> bindings;
};

// General, Axes, Columns, Features, GDT & Bonus, Meas. Start, Misc., Report Info, Text Markers.
const std::vector<TMPageTable>& TMPageTables();

// The software types that have a software page, in panel order, and the bindings of one
// (empty for a type without a page).
std::span<const long> TMSoftwarePanelTypes();
const std::vector<SettingBinding>& TMSoftwareBindings(long type);
// The sample input file of a software type ("" for a type without one) and the text the
// sample box shows: the file's text through the rich-text loader, or "No sample available.".
QString TMSampleFileName(long type);
QString TMSampleText(long type);

// ---- replace table (setting 27, elements 1..20) -----------------------------------------------

inline constexpr int kTMReplaceRules = 20;

struct TMReplaceRule {
    QString find;
    QString with;
    long occurrences = -1; // -1 all
    bool caseSensitive = false;
    bool checked = true;
};

QString TMReplaceRecord(const TMReplaceRule& rule);
bool TMReplaceFromRecord(const QString& record, TMReplaceRule& rule);
// "All" for -1, else the number; and back ("All" or no number gives -1).
QString TMOccurrencesShown(long occurrences);
long TMOccurrencesEntered(const QString& text);
std::vector<TMReplaceRule> TMReplaceRead();
void TMReplaceWrite(const std::vector<TMReplaceRule>& rules);
// Add (update < 0) or replace rule `update`; false with the program's box when the replace text
// is empty or (for Add) the table is full.
bool TMReplaceAdd(std::vector<TMReplaceRule>& rules, const TMReplaceRule& rule, int update = -1);

// ---- language pack -----------------------------------------------------------------------------

// The pack file of setting 354: a bare name lies in the templates folder in use.
QString TMLanguagePackPath(const QString& name);
// The pack's text as the import reads it (an RTF pack through the rich-text loader); "" when
// the file cannot be read.
QString TMLanguagePackText(const QString& path);
// Writes the text as an RTF pack (one rule a paragraph); false when the file cannot be written.
bool TMLanguagePackSave(const QString& path, const QString& text);

// ---- the GDT & Bonus page's actions on the data already loaded -------------------------------

// "Apply Now": the bonus-applicable flags of every axis from setting 39 again. "Restructure":
// the match IDs of every feature and axis made again from the ID fields of settings 52 and 54.
// Both clear the cached statistics and ask for the grids to be refilled; false without data.
bool TMGDTApplyNow();
bool TMMatrixRestructure();
