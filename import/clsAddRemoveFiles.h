#pragma once
// The engine of the import window "Add Remove Files", without the window: the report text of
// the file being read and the line engine that walks it, the staged sample and the private
// matrix the readers build into, the warning list, and the feature and axis builder with its
// GD&T, bonus and manual-entry rules. Text in, a staged sample out; the window drives it.
//
// The line engine keeps no copy of the report: it walks the one text through a 1-based cursor
// that, after any cursor operation, points at the first character of a line (0: past the end
// or no line). Lines end in CR LF.
//
// Every procedure traps its own errors ("frmAddRemoveFiles: <name>") and returns false, "" or
// 0 (the cursor procedures also set the cursor to 0, which ends any line walk).

#include "Variant.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class clsAxis;
class clsDataMatrix;
class clsFeature;
class clsSampleNew;
namespace pugi {
class xml_document;
}
namespace ar {
struct Block;
}

// Line kinds of the report line engine.
enum enLineType : long {
    LT_None = 0,
    LT_Axis = 1,
    LT_BOMMarker = 2,
    LT_MeasHeader = 3,
    LT_FeatureDivider = 4,
    LT_BlankLine = 5,
    LT_Text = 6,
    LT_PageDivider = 7,
    LT_EOFMarker = 8,
    LT_StripChars = 9,
    LT_SkipLine = 12,
};

// Text-line kinds: the number of the template line marker a text line starts with.
enum enTextLineType : long {
    TL_None = 0,
    TL_Characteristic = 1,
    TL_Feature = 2,
    TL_MEAxis = 3,
    TL_SectionTitle = 4,
    TL_SectionNote = 5,
    TL_Note = 6,
};

class clsAddRemoveFiles {
public:
    clsAddRemoveFiles();
    ~clsAddRemoveFiles();

    // ---- state of one run ----------------------------------------------------------------
    // The heading the next warnings are grouped under (the file's name with extension).
    void setHeading(const QString& heading) { m_heading = heading; }
    const QString& Warnings() const { return m_warnings; }
    const QString& ReportText() const { return m_text; }
    long ReportLength() const { return static_cast<long>(m_text.size()); }
    // The staged sample of the file being read (a new one when none is set) and the private
    // matrix of the import (made on first use).
    std::shared_ptr<clsSampleNew> StagedSample();
    void setStagedSample(std::shared_ptr<clsSampleNew> sample);
    std::shared_ptr<clsDataMatrix> PrivateMatrix();
    // Everything that lasts for one report text: page-divider state, pending GD&T, balloon-item
    // memory. The column map lasts across files.
    void ReportStateReset();

    // ---- the per-file loop ---------------------------------------------------------------------
    // Input: the report files to import and the sample IDs to remove.
    QStringList FileAddList;
    QStringList FileRemoveList;
    // 0 while running; 11 when a matrix was changed (merge done, or samples removed); 4 when
    // cancelled or nothing was merged.
    long ActionReturnEvent = 0;
    // Called after each status change and after each file, so a window can show where the loop
    // is and let the user press Cancel: (file number, count, verb and heading).
    std::function<void(long number, long count, const QString& status)> Progress;
    // Asks the loop to stop after the current file.
    void Cancel() { ActionReturnEvent = 4; }
    // Runs the import as the window's first activation does: removals, then the import loop
    // into the private matrix; with no warnings the private matrix is merged at once. With
    // warnings the caller shows them and calls AR_MatrixMerge when the user imports anyway.
    // Refused (false) while a run is going on.
    bool Run();
    bool AR_FilesAddRemove(bool removing);
    // "3 files ready to import -- 1 file not ready to import." and the removal line.
    QStringList AR_FilesAddRemoveMsg() const;
    bool AR_MatrixMerge();
    long ImportedCount() const { return m_imported; }
    // Prepared texts saved for diagnosis in this import ("Diag Save Input").
    long DiagnosticDumpCount = 0;
    // How many samples beyond one the files of this import produced so far (multi-sample files).
    long ExtraSampleOffset = 0;
    long RemovedCount() const { return m_removed; }
    // The text of a report file: RTF as its plain text, other files by their byte-order mark
    // (UTF-8, UTF-16) or else as Windows-1252; lone LF and lone CR line ends become CR LF.
    static bool AR_FileLoad(const QString& path, QString& text);
    bool AR_FIExtract(const QString& path);
    // A file that holds several samples one after another: each chunk between the markers
    // (found ignoring case) is read into a staged sample of its own, at most 1000 of them.
    bool AR_DSAddMultiSampleFile(const QString& text, const QString& startMarker, const QString& endMarker,
                                 const QString& path);
    // True when the list names an Excel workbook (".xls", ".xlsx", ".xlsm", any case).
    static bool AR_FileExcelFilesExist(const QStringList& list);
    // Converts the workbooks of the list into text files (the template's convert type; beside
    // the workbooks or in the "Convert" folder of the public data folder) and puts them in
    // their place. A workbook that cannot be converted is left out with a warning.
    bool AR_FileExcelConvert(QStringList& list);
    // Applies the template's language pack (one "foreign=replacement" rule a line, kept in a
    // Unicode RTF or text file) to a report text, ignoring case. The pack file is read for the
    // first file of an import (packLoaded false) and kept for the others.
    bool AR_FileApplyLanguagePack(QString& text, bool packLoaded, const QString& packPath);

    // ---- import services -----------------------------------------------------------------
    // Adds a warning under the current heading; ".END" lines are ignored.
    bool AR_MsgWarning(const QString& text);
    // The sample ID for the file being read: "ID1" while a specification loads, else the next
    // free sample ID.
    QString AR_SMGetID();
    // Prepares a text (line ends, replace rules, per-type preparation, trailing blanks) and
    // makes it the report text.
    bool AR_DSInitialize(const QString& text);
    long RowOffset() const { return m_rowOffset; }
    // Prepares the text and runs the reader of the template's software type; false when the
    // staged sample may not be kept (an empty text adds "File contains no data.").
    bool AR_DSAdd(const QString& text);

    // ---- readers -------------------------------------------------------------------------------
    bool AR_DSAddPCDmis();
    // A characteristic line that continues the number a feature name ends in is joined to it.
    bool AR_ParseFeaturePCDCharCR(QString& line, clsFeature& feature);

    // ---- delimited readers: one characteristic per row, columns named by a header row -----------
    // Column map for these readers: column kind -> 0-based column index. An empty line takes
    // the header row from the first "Meas Head Markers" entry found in the report text.
    bool AR_ParseMeasHeaderCSV(const QString& line);
    bool AR_LineIsAxisCSV(const QString& upper, long& axisKind, long& axisIndex) const;
    bool AR_LineIsAxisQC5000(const QString& upper, long& axisKind, long& axisIndex) const;
    // extraLines (Calypso only, may be null): the trimmed "id" and "comment" cells.
    bool AR_ParseAxisCSV(const QString& line, clsFeature& feature, long axisKind, long axisIndex,
                         QStringList* extraLines);
    bool AR_DSAddCSV();
    bool AR_DSAddStatsExport();
    bool AR_DSAddMetrologic();
    bool AR_DSAddQC5000();
    bool AR_DSAddFaroCam2CSV();
    bool AR_DSAddCalypso();
    bool AR_DSAddMetrosoftCM();
    bool AR_DSAddOpenDmisCSV();
    // The report information held in the part-number cells ("c_", "s_", "l_") as a line in
    // front of the text.
    QString AR_DSInitializeCalypso(const QString& text);
    bool AR_DSAddPCDmisCSV();
    bool AR_MeasHeaderPCDmisCSVFirst();
    // Sample IDs of the further samples of the current file (horizontal actuals); emptied per
    // file by AR_DSAdd.
    QStringList ExtraSampleIDs;

    // ---- cell readers: rows of cells in fixed places ----------------------------------------------
    // MCosmos workbooks as converted text: pairs of rows under a header row.
    bool AR_DSAddMCosmosXLS();
    bool AR_ParseMeasHeaderMcosmosXLS(const QString& row, bool clear);
    bool AR_LineIsAxisMCosmosXLS(const QString& row, long& axisKind, long& axisIndex) const;
    bool AR_ParseAxisMCosmosXLS(const QString& first, const QString& second, clsFeature& feature, long axisKind,
                                long axisIndex, QString& lineValue);
    bool AR_DSAddPowerInspect();
    // Empties the column map and fills it with header kind -> cell of the header row.
    bool AR_ParseMeasHeaderPowerInspect(const QString& row);
    // Also sets PowerInspectAxisCell to the cell the name stood in (0 for a profile).
    bool AR_LineIsAxisPowerInspect(const QString& row, long& axisKind, long& axisIndex) const;
    // With a pending axis ID the row only completes that axis's maximum; returns the new axis's
    // ID when a minimum was read, so the next row can complete it.
    QString AR_ParseAxisPowerInspect(const QString& row, clsFeature& feature, long axisKind, long axisIndex,
                                     const QString& pendingID);
    // The cell the last axis row held its name in: 1 and 4 linear, 2 label/value, 5 position
    // block (6 without its result row), 0 surface point.
    mutable long PowerInspectAxisCell = 0;
    bool AR_DSAddTarusTDR();
    // Names the feature and adds one axis per group of four numbers (nominal, value, minus and
    // plus tolerance) of the row.
    bool AR_ParseAxisTarusTDR(const QString& row, clsFeature& feature, long axisKind, long axisIndex);
    bool AR_ParseAxisTarusTDRAdd(clsFeature& feature, const QString& label, const QString& nominal,
                                 const QString& plusTol, const QString& minusTol, const QString& value);
    bool AR_DSAddMicroVu();
    // info: feature part, axis part ("AX" when none), then the value cells (measured, nominal,
    // plus and minus tolerance, deviation); last: the number of value cells plus 1.
    bool AR_LineIsAxisMicroVUGetInfo(const QString& row, QStringList& info, long& last) const;
    bool AR_LineIsAxisMicroVU(const QString& row, long& axisKind, long& axisIndex) const;
    bool AR_ParseAxisMicroVu(const QString& row, clsFeature& feature, long axisKind, long axisIndex);
    // A label row and a value row: each cell one characteristic, its sub-cells label/value pairs.
    bool AR_DSAddMarposs();
    bool AR_ParseMarpossLines(QString& labelRow, QString& valueRow);
    bool AR_ParseMarpossArrays(const QString& labelRow, const QString& valueRow, QStringList& labels,
                               QStringList& values) const;
    bool AR_ParseMarpossReportInfo(const QStringList& labels, const QStringList& values, long& lastInfoCell);
    // The number of axes built.
    long AR_ParseMarpossAxes(const QStringList& labels, const QStringList& values, long firstCell);

    // ---- column-position variants of the block walk ------------------------------------------
    bool AR_DSAddMeasureMax();
    bool AR_DSAddVirtualDmis();
    bool AR_DSAddOGPSmartScope();
    bool AR_DSAddCappsEdges();
    bool AR_ParseGDTMeasureMax(const QString& line, bool isCharacteristic);
    static bool AR_LineIsMMSeqNumber(const QString& line);
    bool AR_ParseFeatureMeasureMaxPosGroup(clsFeature& feature, const QString& previousID);
    static QString AR_ParseFeatureVDDateTimeRemove(const QString& line);
    bool AR_ParseFeatureCappsMMC(QString& line, clsFeature& feature);
    bool AR_LineIsAxisCMMManagerPosCoord(const QString& line, clsFeature& feature);
    // feature null: only the header test. position: the cursor of the header line, moved to
    // the last table line read.
    bool AR_LineIsAxisCMMManagerProfileTable(const QString& line, clsFeature* feature, long& position);
    bool AR_LineIsAxisCMMManagerProfileTableParse(const QString& line, clsFeature& feature, long& position);
    bool AR_DSAddTutor();
    bool AR_DSAddFaroCam2();
    static QString AR_ParseFeatureTutorSNRemove(const QString& text);

    // ---- Yachiyo CSV: one sample per data row ------------------------------------------------
    // Adds its own samples to the private matrix (counted in YachiyoImported); CurrentPath
    // names the file for their file information; every row after the first raises
    // ExtraSampleOffset.
    bool AR_DSAddYachiyoCSV();
    bool AR_ParseYachiyoCSVFeatures(const QStringList& headerCells, const QStringList& rowCells);
    QString CurrentPath;
    long YachiyoImported = 0;
    // ---- column-aligned text readers ------------------------------------------------------------
    // MCosmos in its one-line layout; the rules of its text lines are shared by the readers below.
    bool AR_DSAddMCosmosType1();
    bool AR_LineIsMCosmosAxisSD(const QString& line) const;
    bool AR_ParseAxisMCosmosSD(const QString& line, clsFeature& feature);
    bool AR_ParseAxisMCosmosMeasID(const QString& line, clsFeature& feature, QString& id);
    // MCosmos in its element layouts (an element line, an axis-name line, perhaps a "Z" line).
    bool AR_DSAddMCosmosType2and3();
    bool AR_LineIsAxisMComosType2and3(const QString& line, long& axisKind, long& axisIndex, long cursor) const;
    bool AR_ParseAxisMCosmos2and3(const QString& line, clsFeature& feature, long axisKind, long axisIndex);
    bool AR_DSAddTarus();
    bool AR_LineIsAxisTarus(const QString& line) const;
    bool AR_ParseFeatureTarus(const QString& line, clsFeature& feature, long& axisKind, long& axisIndex);
    bool AR_ParseAxisTarus(const QString& line, clsFeature& feature, long axisKind, long axisIndex);
    bool AR_DSAddGeomeasure();
    bool AR_LineIsAxisGeomeasure(const QString& line) const;
    bool AR_LineIsGeoMeasAxisVariable(const QString& line, long& length) const;
    bool AR_ParseMeasHeaderGeomeasure(QString& line, clsFeature& feature);
    bool AR_ParseAxisGeoMeasure(const QString& line, clsFeature& feature);
    bool AR_ParseAxisGeoMeasureVariable(const QString& line, clsFeature& feature, long length);
    bool AR_DSAddLKDmis();
    bool AR_ParseAxisLKDmisHD(const QString& line, clsFeature& feature);
    bool AR_ParseAxisLKDmisDatumBonus(const QString& line, clsFeature& feature);
    bool AR_DSAddMetrosoftQuartis();
    bool AR_LineIsAxisMetrosoftQuartis(const QString& line, long axisKind, long axisIndex) const;
    bool AR_LineIsAxisMetrosoftQuartisType(clsFeature& feature, const QString& line, long& axisKind, long& axisIndex,
                                           QString& item) const;
    bool AR_DSAddOpenDmis();
    bool AR_DSAddPolyWorks();
    bool AR_LineIsAxisPolyworks(const QString& line, long& axisKind, long& axisIndex) const;

    // ---- XML readers -----------------------------------------------------------------------
    // The reader kind of the XML road for the file about to be read: -1 specification XML, 17
    // DML, 27 PC-DMIS XML; 0 for the text road.
    static long AR_XMLReaderKind();
    // The XML road of the loop: loads the file (no DTD, no external entity), reports a file
    // that is not XML under its name and reads the document into the staged sample.
    bool AR_DSAddXMLFile(const QString& path, long kind);
    // A null document or one without nodes adds "File contains no data.".
    bool AR_DSAddXML(const pugi::xml_document* document, long kind);
    bool AR_DSAddSpecXML(const pugi::xml_document& document);
    bool AR_DSAddDML(const pugi::xml_document& document);
    bool AR_DSAddPCDmisXML(const pugi::xml_document& document);

    // ---- line engine -----------------------------------------------------------------------
    QString AR_LineCurrent(long& cursor) const;
    QString AR_LineDown(long& cursor) const;
    QString AR_LineUp(long& cursor, long& count) const;
    static bool AR_LineMatch(const QString& line, const QString& keyword, long length);
    long AR_LineType(const QString& line, bool startSearch, long& axisKind, long& axisIndex, long cursor);
    long AR_LineTypeText(QString& line, bool strip) const;
    bool AR_LineIsBOMMarker(const QString& line) const;
    bool AR_LineIsSkipLine(const QString& line) const;
    bool AR_LineIsFeatureDivider(const QString& line) const;
    bool AR_LineIsPageDivider(const QString& line) const;
    bool AR_LineIsEndOfFileMarker(const QString& line) const;
    bool AR_LineIsSLChar(const QString& line) const;
    bool AR_LineIsBlankLine(const QString& line) const;
    bool AR_LineIsMeasHeader(const QString& line) const;
    bool AR_LineIsAxis(const QString& line, long& axisKind, long& axisIndex, long cursor) const;
    bool AR_StringIsAxis(const QString& text, long& axisKind, long& axisIndex) const;
    static QStringList AR_StringSplit(const QString& text, const QString& delimiter, long limit, long& compare,
                                      long removeCommas, long removeDots);
    long AR_LineBPItemType(QString& line, bool strip) const;
    long AR_DSMeasStart(long cursor);
    long AR_DSTPGetInfo();
    bool AR_DSTPAnalyze(long start, long end);
    // In every double-quoted part the information delimiter becomes "~"; then the quotes go.
    bool AR_ParsePCDmisDescriptionClean(QString& line) const;

    // ---- feature and axis builder -----------------------------------------------------------
    bool AR_ParseMeasHeader(const QString& line, bool rangeMode);
    bool AR_ParseAxisSL(const QString& line, clsFeature& feature, long& axisKind, long& axisIndex,
                        const QString& bonusText);
    bool AR_ParseAxisInfoSet(const QString& strAxisLine, clsAxis& clsAxisTarget, long enAxisType,
                             long& intAxisIndex) const;
    bool AR_ParseFeature(const QString& line, clsFeature& feature);
    bool AR_ParseCharacteristic(const QString& line, clsFeature& feature);
    QString AR_DSFeatureAdd(std::shared_ptr<clsFeature> feature, QString& previousID, bool hasCharacteristic,
                            bool toPrevious);
    QString AR_DSFeatureAddPrevious(clsFeature& feature, QString& previousID);
    bool AR_ParseNote(const QString& text);
    bool AR_ParseSectionTitle(const QString& text);
    bool AR_ParseSectionNote(const QString& text);
    bool AR_SectionTNAdd(clsFeature& feature);
    bool AR_ParseBPItem(const QString& text, clsFeature& feature, long textKind, bool noStore);
    bool AR_ParseAxisNomAsPTol(clsAxis& axis);
    bool AR_ParseAxisNomAsEmpty(clsAxis& axis);
    bool AR_ParseAxisUnilateralasZero(clsAxis& axis, const QString& axisName);
    bool AR_ParseAxisDevAsMeas(clsAxis& axis, const QString& sampleID);
    bool AR_ParseAxisProfileRelated(clsFeature& feature);
    bool AR_ParseFeatureCleanUnitsCR(clsFeature& feature, bool units);
    bool AR_RIExtract(long start, long end, bool keyNamesOnly);
    // PC-DMIS: the pending GD&T type of a dimension named in a feature line.
    bool AR_ParseFeaturePCDName(const QString& line, clsFeature& feature);

    // ---- GD&T, bonus and manual-entry lines --------------------------------------------------
    bool AR_ParseGDT(clsFeature& feature, const QString& gdtText, long typeCode, bool keyword, bool isCharacteristic,
                     QString& item);
    bool AR_ParseAxisGDTInfo(clsAxis& axis, bool force);
    bool AR_ParseAxisGDTBonus(clsAxis& axis, const QString& sampleID);
    bool AR_ParseMEAxis(const QString& line, bool fromBalloon);

    // The pending GD&T of the current block (only its first text is kept until the reader
    // empties it).
    struct PendingGDT {
        QString Text;
        long Type = 0;
        bool Keyword = false;
        void Clear() { *this = PendingGDT{}; }
    };
    PendingGDT CharacteristicGDT, FeatureGDT;
    long PCDPendingType = 0;
    QString PCDPendingTypeName;
    double MeasureMaxPendingBonus[2] = {0, 0};
    QString CappsPendingMMC;
    // Balloon items of the current characteristic.
    QStringList BalloonMemory;
    // IDs of the extra basic axes of an MCosmos position.
    QStringList MCosmosBasicAxisIDs;

private:
    bool isAxisUpper(const QString& upper, long& axisKind, long& axisIndex) const;
    bool isMeasHeaderUpper(const QString& upper) const;
    bool isBlankUpper(const QString& upper) const;
    bool isFeatureDividerUpper(const QString& upper) const;
    bool isPageDividerUpper(const QString& upper) const;
    bool isEndOfFileUpper(const QString& upper) const;
    bool isSkipLineUpper(const QString& upper) const;
    bool isStripCharsUpper(const QString& upper) const;
    bool isBOMMarkerUpper(const QString& upper) const;
    QString withoutInfoDelimiters(const QString& upper) const;
    void valueWordSet(clsAxis& axis, clsFeature& feature, const QString& sampleID, long header, const QString& word,
                      const QString& line, long wordEnd, bool& bonusColumn);
    void axisWordSet(clsAxis& axis, clsFeature& feature, long header, QString word, long axisKind, long axisIndex,
                     QString& bonus);
    void languagePackApply(QString& text);
    bool textLineParse(const QString& line, clsFeature& feature, bool isCharacteristic);
    bool stagedSampleAdd(const QString& path);
    void axisFinish(const std::shared_ptr<clsAxis>& axis, clsFeature& feature, const QString& sampleID);

    // Shared by the column-aligned readers: the measurement start (the column map from the
    // template's ranges first when they are used), a line's kind (end of file past the end; an
    // axis line without a column map is text when needsMap), the text-line table, a block
    // added as a feature of its own, and the start of the next one.
    long columnReadStart();
    long columnLineType(const QString& line, long cursor, long& axisKind, long& axisIndex, bool needsMap);
    // The text-line table on a line (false: a line kept out of the warning text).
    bool columnTextLine(const QString& line, ar::Block& block, bool charCR, bool dateStamps);
    void columnBlockAdd(ar::Block& block, QString& previousID);
    void columnBlockReset(ar::Block& block);
    // The template's axis rules for an axis the reader finishes itself, by the given name.
    void columnAxisFinish(const std::shared_ptr<clsAxis>& axis, clsFeature& feature, const QString& name);
    // Window fields of the readers' own line tests (filled while a line is classified).
    struct ElementLines {
        long Consumed = -1;          // cursor of the last line the element test read, -1 none
        QString ValueLine, ThirdLine;
        void Clear() { *this = ElementLines{}; }
    };
    mutable ElementLines m_element;
    long m_quartisKind = 0, m_quartisIndex = -1;
    long m_quartisTypeColumn = -1, m_quartisItemColumn = -1;

    QString m_text;
    QString m_heading;
    QString m_warnings;
    std::shared_ptr<clsSampleNew> m_staged;
    std::shared_ptr<clsDataMatrix> m_private;
    bool m_pageDivider = false;
    long m_pageDividerCount = 0;
    long m_rowOffset = 0;
    long m_currentFile = 0;
    QString m_languagePack; // the pack's plain text, read once per import
    bool m_languagePackLoaded = false;
    long m_imported = 0;
    long m_removed = 0;
    bool m_running = false;
};
