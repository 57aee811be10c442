#pragma once
// The software templates: the one program-wide record of the loaded template, prepared for
// parsing, and the two small vocabularies other subsystems show (the names of the 31 software
// types and of the five file-information fields).
//
// TMInitialize reads every template setting once through the settings store and keeps each
// text in its matching form (upper-cased, control words replaced, length measured) and each
// list already split, so that the readers never read the store, split a list or upper-case a
// template text while they parse.
//
// Every procedure traps its own errors ("basTemplate: <name>") and returns its failure value.

#include "ProgramState.h" // KeywordEntry

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

// One prepared text: Text as the template holds it, TextUpper the form matched against,
// Length the length of TextUpper.
using TemplateMarker = KeywordEntry;

// A zero-based list of prepared texts with its upper bound (entries - 1). An empty list holds
// one empty entry and has the upper bound -1.
struct TemplateList {
    std::vector<TemplateMarker> Items = std::vector<TemplateMarker>(1);
    std::int16_t Upper = -1;
};

struct ColumnHeader : TemplateMarker {
    bool IsFeatureName = false; // the column names the feature
    bool IsAxisValue = false;   // true: AxisInfo(InfoIndex); false: ActualInfo(InfoIndex)
    std::int16_t InfoIndex = 0;
};

struct AxisKind {
    TemplateList Names;
    QString SpecCode;
};

struct LineMarker : TemplateMarker {
    long Kind = 0; // the marker's number 1..6
};

struct ReportInfoItem {
    long Index = 0; // 1..28, the sample's ReportInfo index
    QString DisplayName;
    std::vector<TemplateMarker> Keywords; // TextUpper only upper-cased
    std::int16_t KeywordsUpper = -1;
};

struct ReplaceRule {
    std::int16_t Active = 0; // the rule applies only when 1
    QString Find;
    QString Replace;
    std::int16_t CompareMode = 1; // 0 case-sensitive, 1 case-insensitive
    long Occurrences = -1;        // -1 all
};

// Report column position -> measurement-header index. Positive keys are character positions
// of an axis line; negative keys are split-cell column numbers of the range mode. Lookups sit
// in the inner loop of every axis line, so positive keys live in a plain array.
class TemplateColumnMap {
public:
    bool Exists(long key) const;
    long Item(long key) const; // -1 when absent
    void Add(long key, long header); // an existing key keeps its header
    void Clear();
    long Count() const { return m_count; }

private:
    std::vector<std::int16_t> m_positive; // index = key, -1 none
    std::map<long, long> m_negative;
    long m_count = 0;
};

struct TemplateSettingsRecord {
    QString TemplateName;
    QString TemplateVersion;
    std::array<ReportInfoItem, 29> ReportInfoItems; // 1..28
    std::array<ReplaceRule, 21> ReplaceRules;       // 1..20
    long SoftwareType = 0;
    std::int16_t AdvancedCR = 0;
    std::int16_t RIExtractInfo = 0;
    TemplateList MSBOMMarkers;
    long MSFindType = 0;
    TemplateList MSFindText;
    std::int16_t MSGoUp = 0, MSBOMAdjust = 0, MSBOMGo = 0, MSBOMGoLines = 0, MSBomOccurences = 0;
    TemplateList FeatureDividers, PageDividers;
    std::int16_t PageDividersLines = 1;
    TemplateList SkipLines;
    std::array<AxisKind, 19> AxesList; // 1..18
    std::int16_t AxesTrimLine = 0;
    TemplateList AxesBonusApplicable, AxesDevAsMeas;
    std::int16_t AxesDevAsMeasNoActual = 0;
    TemplateList AxesPostDeliminator, MeasHeadMarkers;
    std::array<ColumnHeader, 14> MeasurementHeaders; // 0..13
    TemplateColumnMap ColumnMap;
    std::int16_t RISearchEntireDoc = 0;
    TemplateList RISearchNamesPosDelim, RISearchNamesPreDelim, RISearchNamesStripChars;
    std::int16_t RIExtractInfoKeyNames = 0;
    TemplateList RISearchResultPosDelim;
    std::array<LineMarker, 6> LineMarkers; // 0..5, longest first
    TemplateMarker InfoDelimiters;
    std::array<TemplateMarker, 4> BPMarkers; // 0 begin, 1 item word, 2 end, 3 delimiter
    TemplateMarker MEMarker;
    std::array<std::int16_t, 6> FeatIDRequired{};
    std::int16_t SectionNoteTitleAction = 0;
    std::array<std::int16_t, 4> AxisIDRequired{};
    std::array<std::int16_t, 3> AxisIDOverwriteLF{};
    std::array<bool, 3> AxisIDOverwriteActive{};
    TemplateList EOFMarker, StripLineChars;
    std::int16_t NotesNoDuplicates = 0;
    TemplateList AxesUnilateral;
    std::int16_t ExtractMeasInfoFromM = 0;
    TemplateList PCDAxesUnilateral;
    std::array<AxisKind, 13> PCDAxesNamesGDT; // 1..12
    std::int16_t StripsUnits = 0;
    std::array<TemplateMarker, 2> PCDmisCSVCM;
    QString PCDmisCSVMDelimiter;
    std::int16_t FeatNameRemoveCR = 0;
    std::array<QString, 4> GeomeasureFeatureInclude; // as read
    QString GeomeasureAxisNomBonus;
    std::int16_t GeomeasureAxisNomBonusLength = 0;
    TemplateList GeomeasureAxisUnused, GeomeasureVariableAxis, AxesNomAsPlusTol;
    std::int16_t MeasureMaxFeatIncSeqNumbers = 0, MeasureMaxGroupPosLinearFeats = 0;
    TemplateList MeasureMaxProfileApplicableAxes;
    std::int16_t CMHeaderRangeUse = 0;
    std::array<QString, 18> CMHeaderRange;
    std::int16_t MCosmosAxisAsFeat = 0;
    std::int16_t MCosmosOutputFormat = 0;
    std::array<TemplateMarker, 4> MCosmosCM, CalypsoCM;
    TemplateMarker CalypsoDelimiter;
    std::array<TemplateMarker, 3> CSVCM;
    QString CSVCMHeader;
    std::int16_t CSVHorizontalActuals = 0;
    std::array<TemplateMarker, 3> StatsExportCM;
    QString StatsExportCMHeader;
    std::array<TemplateMarker, 3> Cam2CM;
    QString Cam2CMHeader;
    std::int16_t Cam2RemoveFeatID = 0, Cam2RemoveReadings = 0;
    std::array<TemplateMarker, 5> PolyworksCM;
    std::int16_t PolyworksAxisAsFeature = 0, OGPGroupPosFeats = 0;
    std::array<TemplateMarker, 3> MetrologicCM;
    QString MetrologicCMHeader;
    std::int16_t MetrologicFeatureAddItem = 0;
    std::array<TemplateMarker, 3> QC5000CM;
    QString QC5000CMHeader;
    std::int16_t VirtualDmisRemoveTimeDateStamps = 0, VirtualDmisSetLTasUT = 0, MCosmosMeasIDInFeat = 0;
    TemplateList AxesNomAsEmpty;
    std::int16_t CalypsoExtractRIFromCM = 0, CalypsoTol999Ignore = 0, CalypsoGroupPosFeats = 0;
    TemplateList CalypsoFeatGRAXLinear, CalypsoFeatGRAXDiameter, CalypsoFeatGRAXPosition;
    std::array<TemplateMarker, 5> PowerInspectCM;
    QString PowerInspectCMPreset;
    std::array<std::int16_t, 9> PowerInspectPresetColumns{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    TemplateList PowerInspectRemoveLines;
    std::int16_t PowerInspectCombinePosDiaAxes = 0, GDTNoNom = 0, AxesNomAsPTolNoActual = 0;
    TemplateMarker LKDmisPointTableMarker;
    std::int16_t MultiSample = 0;
    std::array<TemplateMarker, 2> MultiSampleMarker;
    std::int16_t TolAsBonus = 0, FaroAddTRNotes = 0, ConvertExcel = 0;
    std::int16_t ConvertExcelType = 0;
    std::int16_t ConvertExcelSaveInSource = 0;
    QString QuartisFeatTypeCM, QuartisItemCM;
    TemplateList TarusTDRGDTAdjustAxis;
    std::array<TemplateMarker, 11> MetrosoftCMCM;
    std::int16_t LinearZerosTolsUndeclared = 0, LanguagePackUse = 0;
    QString LanguagePackName;
    std::int16_t LKDmisBonusInPlusTol = 0, HiddenCSVRemoveCommas = 0, HiddenCSVRemovePeriods = 0;
};

// The record of the loaded software template.
TemplateSettingsRecord& TemplateSettings();

// Rebuilds TemplateSettings from the template the settings store holds now (kind 2, loaded by
// the caller). The new record is built aside and replaces the current one only when every part
// was read; after an error the previous record stays as it was and the result is false.
bool TMInitialize();

// The name of software type 0..30; "Unknown" for any other number.
QString TMSITypeInfoNameGet(long type);
// The type whose name equals the text exactly (case-sensitive); -1 when none, or after an error.
long TMSITypeInfoTypeGet(const QString& name);
// File-information name 1..5 ("File Name" .. "Template"); "" for any other index.
QString TMFINameGet(long index);
// The five file-information names, in order (index 0..4 for items 1..5).
QStringList TMFINamesEnum();
// Splits a text at every ",". Without keepBlank an empty or blank-only entry is dropped; every
// other entry is trimmed, upper-cased and has its control words replaced as the flags ask, in
// that order. count receives the number of entries.
QStringList TMListEnum(const QString& text, bool trim, bool upper, bool replace, bool keepBlank, long& count);
// The template list of one setting (element -1 for a scalar setting): entries keep their blanks;
// TextUpper is the upper-cased entry with its control words replaced (noBraces: every "{" and
// "}" then removed too).
bool TMListCDEnum(long settingID, TemplateList& list, long element, bool noBraces);

// Control words of a template text resolved ("{tab}", "{[3]{space}}", ...).
QString TMControlWordsReplace(const QString& text);
