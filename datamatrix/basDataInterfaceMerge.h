#pragma once
// Merging a matrix into another, rebuilding match IDs, and the data derived from a matrix:
// the total-profile worst-case axis of a characteristic, the worst-case choice among the
// measured values of one value, bonus applicability, the default statistic and chart
// selections of new axes, the clearing of cached statistics, the merge of section titles and
// notes, and report information taken out of a report line.
//
// Every procedure traps its own errors ("basDataInterface: <name>") and returns false, 0 or ""
// after one.

#include "ServiceHooks.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class clsActual;
class clsAxis;
class clsDataMatrix;
class clsFeature;

// ---- services of the windows and the template ---------------------------------------------
struct DIDerivedHooks : vq::HookTable {
    // The sample keys of the All Data grid's sample columns, in column order. Unset: the
    // samples of the data matrix in matrix order (the grid's own order).
    vq::Hook<QStringList()> GridSampleKeys{*this, "GridSampleKeys"};
    // The search keywords of report item 1-28 of the loaded template (upper case). Unset: the
    // comma-separated parts of element <item> of setting 21 after the first (the display name).
    vq::Hook<QStringList(long item)> ReportItemKeywords{*this, "ReportItemKeywords"};
    // The import's advanced options: Active, FileStartOption above 0 and Overwrite 1 (values
    // of a merged file replace existing ones). Unset: no overwrite.
    vq::Hook<bool()> ImportOverwrite{*this, "ImportOverwrite"};
    // Parsing of a feature's annotation lines into the target (DIFTBPInfoParse) and the PPAP
    // item places of a loaded specification (DIPPAPPlacesAdd). Unset: nothing.
    vq::Hook<void(clsDataMatrix& target, clsFeature& feature)> AnnotationParse{*this, "AnnotationParse"};
    vq::Hook<void()> PPAPPlacesAdd{*this, "PPAPPlacesAdd"};
};
DIDerivedHooks& DIDerivedServices();

// ---- merging and match IDs ------------------------------------------------------------------

// Merges the samples, features, notes and images of source into target.
bool DIMXMerge(clsDataMatrix& target, clsDataMatrix& source, bool& selectionOnNew);
// Builds every feature's and axis's match ID afresh and numbers the occurrences of equal match
// IDs anew (features per matrix, axes per feature, in order); the match index and the counters
// follow, so later merges line up by the new IDs.
bool DIMXMatchIDsSet(clsDataMatrix& matrix);

// ---- derived axes and values ------------------------------------------------------------------

// The display name of report item 1-28 in the loaded template ("" when the template does not
// use it): the ReportItemName service, else the first comma-separated part of setting 21.
QString DIReportItemName(long item);
// What the settings alone give, without a loaded template: the first comma-separated part of
// element <item> of setting 21, and its other parts in upper case (blanks left out).
QString DIReportItemNameSetting(long item);
QStringList DIReportItemKeywordsSetting(long item);
// The sample keys of the matrix in matrix order, the master left out.
QStringList DIMXSampleKeys(const clsDataMatrix& matrix);
// The axis type group of the per-group settings: type 2 -> 0, 14 (profile) -> 1, others -> 2.
long DIAXTypeGroup(const clsAxis& axis);
// Builds the total-profile worst-case axis "AXPofileWC" of the feature's characteristic.
bool DIAXProfileTotalCreate(const QString& featureID);
// Removes every worst-case axis of the matrix (when it has samples).
bool DIAXProfileClear(clsDataMatrix& matrix);
// Chooses which measured value of one value is in use (ActualInfo 5).
bool DIACTSetMMMeasWC(const std::shared_ptr<clsAxis>& axis, const QString& sampleID);
bool DIACTSetMMMeasWCAll(clsDataMatrix& matrix);
// Which extra lines the grid shows for the axis: 3 min/max and measured, 1 measured, 2 min/max,
// 0 none; measuredLine tells whether the measured line is shown.
long DIAXMinMaxLines(const std::shared_ptr<clsAxis>& axis, bool& measuredLine);
// AxisInfo 27 of every axis: its name is in the template's bonus-axes list (setting 39).
bool DIMXBonusApplicableAXSet(clsDataMatrix& matrix);
// The default "in statistics" (setting 248) and "charted" (setting 212) flags of the axes of a
// feature, or of every feature of the data matrix when none is given.
bool DIMXSTSetDefault(const std::shared_ptr<clsFeature>& feature = nullptr);
bool DIMXCHSetDefault(const std::shared_ptr<clsFeature>& feature = nullptr);
// Empties the line statistics of every value of the data matrix (partial: ids 3, 2, 4 and 6).
bool DIMXLSClear(bool partial);
// Empties groups of column statistics of every axis; all of them when no group is asked.
bool DIMXCSClear(bool counts, bool capability, bool outBy, bool spread, bool performance);
// Merges the section title and note of an incoming feature by template setting 53.
bool DISNTAction(clsFeature& existing, const clsFeature& incoming);
// The report information of item index in a report line ("" when no keyword of it counts).
QString DIRIExtractResult(long index, const QString& line, long offset, const QString& original);
// The template's overwrite-on-merge flag of nominal (0), plus (1) or minus (2) tolerance:
// element q of setting 241 is 1 and that quantity is part of neither match ID (settings 52, 54).
bool AxisIDOverwriteActive(long quantity);
