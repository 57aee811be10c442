#pragma once
// The matrix operations of the data matrix: clearing the two matrices, numbering samples,
// the sample master, removing samples, display texts and value lists, matrix notes,
// selections, small questions about axes and values; and the typing and formatting of
// values with a decimal point or comma (EuroZoneFormat, DecimalCommaLocale of ProgramState).
//
// Every procedure traps its own errors ("basDataInterface: <name>") and returns false,
// "" or Empty after one.

#include "Variant.h"

#include "ProgramState.h" // KeywordEntry

#include "ServiceHooks.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class clsActual;
class clsAxis;
class clsDataMatrix;
class clsFeature;
class clsSample;

// ---- services of other subsystems --------------------------------------------------------
// The data matrix sits below the statistics, the import, the form designs and the windows;
// what it needs of them is installed here at start-up. A hook left unset does the quiet
// thing noted beside it.
struct DIServiceHooks : vq::HookTable {
    // The save question before a matrix is cleared: true to go on. Unset: the session file's own
    // DIMXSaveQuery (basDataInterfaceFile.h).
    vq::Hook<bool()> SaveQuery{*this, "SaveQuery"};
    // Refreshes the report-page fields that show the data file (MCDataFileUpdate). Unset: nothing.
    vq::Hook<void()> DataFileUpdate{*this, "DataFileUpdate"};
    // Clears the main window's data-bound state and its chart clipboard (VQ_FormClear,
    // ChartClipboard). Unset: nothing.
    vq::Hook<void()> FormClear{*this, "FormClear"};
    // The statistics engine: STColumnStatResetData, STColumnStat (over a list of sample IDs when
    // one is given as an array, else over the axis's values, its cache read first) and
    // STLineStat. Unset: nothing is reset; statistics are read from the caches only.
    vq::Hook<void()> ColumnStatResetData{*this, "ColumnStatResetData"};
    vq::Hook<vq::Variant(const std::shared_ptr<clsAxis>& axis, long id, const vq::Variant& sampleIDs)> ColumnStat{*this, "ColumnStat"};
    vq::Hook<vq::Variant(const std::shared_ptr<clsAxis>& axis, const std::shared_ptr<clsActual>& actual, long id)> LineStat{*this, "LineStat"};
    // The software template: display name of report item 1-28, the comma-list splitter
    // (TMListEnum with trim and keep-blank). Unsets: "", a plain split at "," with each entry
    // trimmed.
    vq::Hook<QString(long item)> ReportItemName{*this, "ReportItemName"};
    vq::Hook<QStringList(const QString& text)> ListEnum{*this, "ListEnum"};
    // Merging (template settings): overwrite-on-merge flag of nominal (0), plus (1) and minus (2)
    // tolerance; merging of section title and note (DISNTAction); chart and statistics
    // selection defaults of a new feature (DIMXCHSetDefault, DIMXSTSetDefault).
    // Unsets: the template's settings (AxisIDOverwriteActive, DISNTAction, DIMXCHSetDefault and
    // DIMXSTSetDefault of basDataInterfaceMerge.h).
    vq::Hook<bool(long quantity)> OverwriteOnMerge{*this, "OverwriteOnMerge"};
    vq::Hook<void(clsFeature& existing, const clsFeature& incoming)> SectionNoteTitleMerge{*this, "SectionNoteTitleMerge"};
    vq::Hook<void(clsFeature& feature)> SelectionDefaults{*this, "SelectionDefaults"};
};
DIServiceHooks& DIServices();

// ---- matrix operations --------------------------------------------------------------------

// New empty data matrix; with ask, the save question first (Cancel returns false, nothing cleared).
bool DIMXClear(bool ask);
// New empty specification matrix (and SpecState SpecName cleared).
bool DISXClear(bool ask);
// Next sample identifier "ID<n>"; reset sets the counter to 0 and returns "".
QString DISMIDGetNext(bool reset);
// Builds the sample master "SMMasterID" from the first sample.
bool DISMMasterInitialize();
// Removes a sample and its values from the data matrix (false when no data is loaded).
bool DISMRemove(const QString& sampleID);
// The display text of one file item (fileIndex not -1) or report item of a sample.
vq::Variant DISMInfo(const QString& sampleID, long reportIndex, long fileIndex, long titleLength,
                     const QString& text = QString());
// The sample identifiers of one export document.
bool DISMExportList(vq::VArray& ids, long& count, long direction, long mode, long start, long end, long perDocument,
                    long offset, const vq::Variant& list = vq::Variant());
// The values in use of an axis for the given sample identifiers (only numbers with numericOnly).
vq::Variant DISMActualsList(const std::shared_ptr<clsAxis>& axis, const vq::Variant& sampleIDs, bool numericOnly);
bool DIFileInfoTransfer(const clsSample& source, clsSample& target);
bool DIReportInfoTransfer(const clsSample& source, clsSample& target);
// Appends a line to a matrix note unless it is empty or (checked notes) already present.
bool DIMXNoteAdd(clsDataMatrix& matrix, long index, const vq::Variant& value);
// Lists the selected axes (AxisInfo 29) of the data matrix from index count on.
bool DIMXSelection(long& count, vq::VArray* featureIDs = nullptr, vq::VArray* axisIDs = nullptr);
bool DIAXSelectionExists(bool inform);
bool DIAXSelectionSet();
// Display name of a feature (featureMode) or of its characteristic run.
QString DIMXFeatGetCHFTName(const QString& featureID, bool featureMode, const QString& axisID,
                            QString& firstFeature);
bool DIMXFeatCHNameUpdate(const QString& featureID, const QString& text, const vq::Variant& lines);
// The value in use of a measured value; an empty actual is fetched from the axis (and handed back).
vq::Variant DIACTGet(std::shared_ptr<clsActual>& actual, const std::shared_ptr<clsAxis>& axis,
                     const QString& sampleID, bool plain = false);
vq::Variant DIACTGet(const std::shared_ptr<clsActual>& actual, bool plain = false);
// A new axis with the specification axis's attributes and copies of the data axis's measured
// values (none when dataAxis is null); the two axes are left as they are.
std::shared_ptr<clsAxis> DIPPAPSpecDMAxisCombo(const std::shared_ptr<clsAxis>& specAxis,
                                               const std::shared_ptr<clsAxis>& dataAxis);
// Index of the measured value in use (0, 1 or 2).
long DIACTGetType(const clsActual* actual);
bool DIAXTolExists(const std::shared_ptr<clsAxis>& axis, bool countWords);
bool DIAXBonusExists(const std::shared_ptr<clsAxis>& axis, const std::shared_ptr<clsActual>& actual, double& bonus);
bool DIAXBonusExists(const std::shared_ptr<clsAxis>& axis);
bool AR_ParseAxisBonusApplicable(const std::shared_ptr<clsAxis>& axis, const QString& text);
// Upper-cases text in place; true when it equals one of entries 0..last.
bool DIAXIsListed(QString& text, const std::vector<KeywordEntry>& list, long last);
// Builds a keyword list from a setting's comma list (or the text given).
bool DICDListEnum(long settingID, std::vector<KeywordEntry>& list, long& last, const QString& text = QString());
// The comma list without a template: split at ",", each entry trimmed unless it is all blanks.
QStringList DIListSplit(const QString& text);
QString DIAXGetTypeName(long typeCode, bool symbol);
bool DIAXIsGDT(long typeCode, bool profileCounts);
QString DITextClean(const QString& text);
QString DIFTBPSpecClean(const QString& text);

// ---- match IDs -----------------------------------------------------------------------------
QString DIAXMatchIDCreate(const std::shared_ptr<clsAxis>& axis);
QString DIFTMatchIDCreate(const std::shared_ptr<clsFeature>& feature);

// ---- value typing and formatting ---------------------------------------------------------

// 0 empty or blank (or other text), 1 numeric, 2 pass word, 3 reject word.
long DIDTValueType(const vq::Variant& value);
// The display text of a value under the decimal-point or -comma rules; Empty when not numeric.
vq::Variant DIDTValueFormat(const vq::Variant& value, bool apply, bool unsignedValue = false,
                            const QString& format = QString(), bool force = false, bool pointOnly = false);
QString DIDTValueFormatEuropean(const QString& formatted, const vq::Variant& value, const QString& format);
bool DIDTValueFormatEuropeanGDT(QString& text);
// Normalises typed or imported number text in place (".5" -> "0.5", decimal comma -> point).
bool DIDTValueFormatNA(QString& text);
// A number, or a degrees:minutes:seconds text.
bool DIDTValueNumericDegress(const vq::Variant& value);
QString DIDTValueDPString(const clsAxis* axis);
vq::Variant DIDTLSFormat(const vq::Variant& value, long lineStatID);
vq::Variant DIDTCSFormat(const vq::Variant& value, long columnStatID);
bool DIDTLSColour(const std::shared_ptr<clsAxis>& axis, const std::shared_ptr<clsActual>& actual, long& backColour,
                  long& foreColour, bool reject, long lineStatID);
bool DIDTCSColour(const std::shared_ptr<clsAxis>& axis, long& backColour, long& foreColour, long columnStatID,
                  long& defaultBackColour, const vq::Variant& sampleIDs = vq::Variant());
bool DIDTFormatEuroNAMismatch();
// Forgets the line and column statistics cached on the data matrix's axes and values (after a
// rule they were computed under changed), so they are computed afresh.
bool DIMXStatCachesClear();
bool DIDTMUpdateExists();
