#pragma once
// The one program-wide state record: folders, the named settings files in use, run flags,
// the messages queued before any window exists, the report data-field names and a cache
// of settings that statistics, formatting and the grids read on every value.
//
// Access it through gProgramState(); there is exactly one instance for the process.
// Tests that need a clean record assign a fresh one: gProgramState() = ProgramState{};
//
// Arrays "of three" are indexed by named settings kind: 0 Form Designs, 1 Projects,
// 2 Templates. Folders are full paths without a trailing separator. Fields marked
// "setting N" are copies of that numbered setting, filled by the main window's settings read.
// Later subsystems add the fields they own (grid, dialog and export settings) to this record.

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// One entry of a keyword list (the OK and reject words).
struct KeywordEntry {
    QString Text;
    QString TextUpper;
    std::int16_t Length = 0; // length of TextUpper
};

// One document-information field DC01..DC15 (setting 124: title, comma, text).
struct DCDataField {
    QString Title;
    QString Text;
};

// The operating-system version as the start-up road records it.
struct ProgramWinVersion {
    long PlatformID = 0;
    QString VersionName;
    QString VersionNo;
    QString ServicePack;
    long BuildNo = 0;
};

struct ProgramState {
    // Run flags
    bool DebugMode = false;     // diagnostic mode: the error sink also shows each error
    bool Compiled = false;      // runs as the built program; the window message hook is used only then
    bool Closing = false;       // the main window is unloading
    bool DataExists = false;    // the data matrix has samples
    bool SpecExists = false;    // the specification matrix has features
    bool DataChanged = false;   // unsaved changes of the data matrix
    bool SpecChanged = false;   // unsaved changes of the specification matrix
    bool DecimalCommaLocale = false; // the system writes numbers with a decimal comma
    bool EuroFormatMismatch = false; // setting 276 disagrees with the system's decimal symbol
    bool EuroZoneFormat = false;     // setting 276: numbers shown and typed with a decimal comma

    // Folders
    QString ProgramFolder;      // folder of the running program
    QString DataFolder;         // ProgramFolder + "Data", or ProgramFolder when that is missing
    QString DrawingFolder;      // ProgramFolder + "Data" + "Drw"
    QString MainSettingsFolder; // folder of "Velquor.ini" (equal to DataFolder)
    QString DefaultFilesFolder; // DataFolder + "Default": factory copies of the settings files
    QString ImagesFolder;       // SettingsFolder[0] + "Images"

    // Named settings kinds 0..2
    std::array<QString, 3> SettingsFolder;        // folder in use
    std::array<QString, 3> SettingsDefaultFolder; // DataFolder + kind folder name, or DataFolder
    std::array<QString, 3> SettingsName;          // file name in use, without extension (setting 1)
    std::array<QString, 3> SettingsExtension;     // "VQF", "VQP", "VQT"
    std::array<bool, 3> SettingsKindSaved{};      // a file of the kind was written; the main window reloads it
    bool GridReloadRequested = false;             // a setting the grids show changed; the main window refills them
    long ReloadMode = 0; // set by the settings dialog: 1 reload the grids, 2 the data matrix was restructured

    // Page-region file extension of regions 0..10 of a form design
    std::array<QString, 11> RegionFileExtension;

    long FormOrientation = 0;   // setting 6 (1 portrait, 2 landscape)
    QString PendingMessages;    // messages raised while no window is loaded
    QString SessionFile;        // path of the current data-matrix file

    // Report data-field names MC01..MC24: index 1..24, index 0 unused
    std::array<QString, 25> MCDataFieldNames;
    // Document-information fields DC01..DC15: index 1..15, index 0 unused
    std::array<DCDataField, 16> DCDataFields;

    // Attribute result words (settings 203 and 204); the count is the upper bound, -1 when empty
    std::vector<KeywordEntry> OKKeywords;
    long OKKeywordCount = -1;
    std::vector<KeywordEntry> RejectKeywords;
    long RejectKeywordCount = -1;

    ProgramWinVersion WinVersion;

    // Settings cache
    long DecimalPlaces = 0;          // setting 62
    QString DecimalFormat;           // number format string of setting 62
    QString MEDecimalFormat;         // number format string of setting 150
    long TolWarningCutoff = 0;       // setting 63, whole part
    bool BonusUse = false;           // setting 64
    long SubGroupSize = 0;           // setting 69
    bool NonTolAsOK = false;         // setting 71
    bool MatchGDDecimalPlaces = false; // setting 74
    QString StatDecimalFormat;       // number format string of setting 75
    QString SigmaDecimalFormat;      // number format string of setting 76
    bool CRPRAsPercentage = false;   // setting 77
    bool RejOutByAsZero = false;     // setting 78
    long CPPPUnilateralsReport = 0;  // setting 84, whole part
    double JustOutByWarning = 0;     // setting 85
    double RangeWarning = 0;         // setting 86
    double CpkWarning = 0;           // setting 87
    double PpkWarning = 0;           // setting 88
    double SkewnessWarning = 0;      // setting 90
    double KurtosisUpper = 0;        // 3 + setting 89
    double KurtosisLower = 0;        // 3 - setting 89
    bool ProfilesNoXYZTol = false;   // setting 92
    bool ProfilesShowWorstCase = false; // setting 93
    long CPUCalcPosition = 0;        // setting 97
    long CPUCalcPositionShowMeas = 0; // setting 240
    bool DecimalPlacesFormat = false; // setting 223
    bool ShowMinMaxMeas = false;     // setting 98
    bool ReportMinMaxMeas = false;   // setting 99
    std::array<long, 3> ShowMinMaxAxes{}; // setting 231, elements 0..2
    std::array<long, 3> ShowMeasAxes{};   // setting 232, elements 0..2
    std::array<long, 3> UseMinMaxMeas{};  // setting 233, elements 0..2
    long FNRemoveExt = 0;            // setting 244
    long ModifiedOP = 0;             // setting 245
    long InfoChars = 0;              // setting 246
    long InfoLastChars = 0;          // setting 247
    bool ImagesSaveRelative = false; // setting 256
    bool FIUseInspectionDate = false; // setting 351
};

// The program's one state record.
ProgramState& gProgramState();
