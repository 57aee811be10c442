#pragma once
// What manual entry knows without its window: the fields of the dialog, the value list and
// the rules that fill it, the temporary axis its statistics are worked out on, and the two
// ways its rows reach the data matrix: a new feature merged in from a private matrix, or the
// write-back of one edited axis.
//
// Mode 1 makes new features ("Manual Entry"); mode 2 edits the axis AxisID of feature FeatID.
// The dialog copies its boxes into Info and Checks before it calls a procedure here and shows
// Info and the list afterwards. Every procedure traps its own errors ("frmManualEntry: <name>").

#include "MEDataList.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class clsAxis;

enum MEInfo : int {
    meCharacteristic = 0,
    meSectionTitle = 1,
    meFeature = 2,
    meSectionNote = 3,
    meNominal = 4,
    mePlusTol = 5,
    meMinusTol = 6,
    meActual = 7,
    mePrefix = 8,
    meDecimals = 9,
    meSubgroupSize = 10,
    meSampleName = 11,
    meItem = 12,
    meSpecType = 13,
    meInfoCount = 14,
};

enum MECheck : int {
    meRememberTrace = 0,
    meRememberNom = 1,
    meRememberTols = 2,
    meSMAutoIncrement = 3,
    mePrefixUse = 4,
    meUpdateGrid = 5,
    meCheckCount = 6,
};

// The footer: "File Count:", "Mean:", "Range:", "Max Dev:", "Std Dev:".
struct MEFooter {
    QString count = QStringLiteral("0");
    QString mean, range, maxDev, stdDev;
};

class clsManualEntry {
public:
    clsManualEntry();

    long FormType = 1;
    QString FeatID;
    QString AxisID;
    long ActionReturnEvent = 0;

    std::array<QString, meInfoCount> Info;
    std::array<bool, meCheckCount> Checks{};
    QString Traceability;
    QStringList TraceabilityHistory; // at most 50 entries
    QStringList StartFiles;          // "File: 1" ... and "New"
    int StartIndex = 0;
    bool GDTNominal = false;
    QString NumberFormat;
    QStringList SampleIDs; // of the data matrix, master excluded
    MEFooter Footer;

    MEDataList& List() { return m_list; }
    const MEDataList& List() const { return m_list; }

    // Sample IDs, number format and (mode 2) the axis fields, the start files and the rows.
    bool ME_Load();
    bool ME_FeatInfoInitialize();
    bool ME_FileInfoInitialize(int position);
    // Enter in the "Actual:" box: a row for the typed text at the end of the list.
    bool ME_DataListAdd(const QString& typed);
    QString ME_SMNameGet(const QString& key, bool fromBox);
    bool ME_DataListSGUpdate();
    bool ME_DataListFLUpdate(bool keepNames, bool byCount);
    // The temporary axis of the dialog's fields with one value per row (or the row of key).
    std::shared_ptr<clsAxis> ME_AxisCreate(const QString& key, bool valuesOnly);
    // Row statistics of one row (-1 every row) and the footer.
    bool ME_DataListLSStatUpdate(int row);
    bool ME_DataListCSStatUpdate();
    // Every numeric shown value again in the number format (after the decimal places changed).
    bool ME_DataListFormat();
    bool ME_FeatureClear(bool all);
    bool ME_FeatureAddNew();
    bool ME_FeatureAddAxisExisting();
    bool ME_TraceabilityListAdd(const QString& text);

    // The list commands on the selected rows.
    QString ME_ListCopy() const;
    bool ME_ListDelete();
    // Paste (24), Paste Before (26), Paste After (27) or Insert (30) at the focused row.
    bool ME_ListPaste(const QStringList& values, long command, int focusedRow);
    // Reindex New Samples (false) or Reindex All Samples (true).
    bool ME_ListReindex(bool all);
    // The shown text of a typed value in the dialog's number format.
    QString ShownText(const QString& tag) const;

private:
    MERow newRow(const QString& tag, int position);
    void rowsChanged(bool rekey);
    QString editedShown(long field) const;

    MEDataList m_list;
    long m_newRowCounter = 0;
    long m_smCounter = 0;
    // Mode 2: what the boxes showed at load and the stored texts behind them, so that an
    // untouched box writes back the stored text and not its shown (formatted) form.
    std::array<QString, meInfoCount> m_shownAtLoad;
    bool m_gdtAtLoad = false;
};

// Today's date and the time as the file stamp of a sample made by hand.
QString MESampleStamp();
