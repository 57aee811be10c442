#pragma once
// The PPAP report: the title page, the verification pages when the form design includes them,
// then the grid of PPAP items (one row per item, the values of every axis with the item number
// stacked inside it), page after page between the PPAP header and footer, and the OK and reject
// counts of each page and of the report in the fields that wait for them.
//
// The form design's [DataSheet] and [PPAP] keys (and its "PPAPColumns" lists) choose the columns;
// widths start from the All Data grid's (EAServices().GridColumn) and are scaled to the page.

#include "basExportPPAPCells.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class clsAxis;
class clsFeature;
class clsPrintJobItem;

struct PPAPColumn {
    long columnID = 0;
    QString title;
    long titleLines = 1;
    long size = 0;       // configured width in twips; 0 takes the All Data grid's
    long alignment = -1; // -1: by the column's kind
    double left = 0, width = 0;
    bool sideCell = false;
    double sideWidth = 0;
    QStringList subTitles; // sample columns: the titles of later page groups
    long sampleIndex = -1; // sample columns: which of the page group's samples
};

struct PPAPReportState {
    // Options of the form design.
    bool integTols = false, smSelection = false, titlesShow = true, titlesFRN = true, chBackcolour = true,
         stBackcolour = true, reportDeviation = false, useTBH = false, combineMeasNote = false, firstColumnFill = true,
         asterisks = true, markRej = true, ntAsOK = true, sort = true;
    bool lineStats[7] = {false, false, false, false, false, false, false}; // [Line Stats] "Stat0".."Stat6"
    // [Data Sheet AD Titles] "Show0".."Show5": report items 1-3, file name, size and date under each sample title.
    bool titleInfo[6] = {false, false, false, false, false, false};
    long smSelCount = 6, titlesAbbSP = 0, baseFontChars = 11, gridBackcolour = 1, nomSpecInfo = 0, chartSize = 20;
    QString okTitle, rejectTitle, itemTitle, samplesTitle, nomTitle1, nomTitle2;
    // "PPAPColumns", "PPAPColumnsNM", "PPAPColumnsSZ", "PPAPColumnsAL" as read.
    QStringList columnLists;

    std::vector<PPAPColumn> columns;
    double scale = 1.0 / 20; // points per twip of the All Data grid
    double baseFont = 12;
    double rowHeight = 0;
    QStringList sampleIDs;   // the document's samples
    long pageGroups = 0;     // sample page groups minus one

    // Items by upper-case number, in report order.
    QStringList itemKeys;
    std::vector<std::shared_ptr<clsPrintJobItem>> items;

    std::vector<PPAPRow> rows;
    double gridHeight = 0, gridWidth = 0, used = 0;
    double pageTop = 0;            // where the item rows of the current page begin
    bool pageStartPending = false; // the next row placed starts a new page
    long page = 0;
    long group = 0; // the sample page group being laid out
    // How far the title row of the current page is abbreviated: 0 every line, 1 the first line of
    // the sample titles, 2 the sample number alone (also the retry of a title row that is too tall).
    long titleAbbreviation = 0;
};
PPAPReportState& EAPPAP();

// The whole report of a form design; false when it failed or was cancelled.
bool EA_DocPPAPCreate(const QString& formDesign);
bool EA_DocPPAPItemsSet();
bool EA_DocPPAPOptionsRead(const QString& formDesign);
bool EA_DocPPAPColumnsInitialize();
bool EA_DocPPAPColumnsWidthSet();
bool EA_DocPPAPFontSizeSet();
bool EA_DocPPAPSampleInfo();
bool EA_DocPPAPItemList();
// Sorts keys by their number (2, 2-1, 2A, 10, A2, A10); equal keys keep their order.
void EA_DocPPAPItemsSort(QStringList& keys);
bool EA_DocPPAPItemsNewPageSet();
bool EA_DocPPAPColumnsTitleSet(PPAPRow& row);
// The title of the document's sample at index (lines joined by CR LF) at an abbreviation level.
QString EA_DocPPAPSampleTitle(long index, long abbreviation);
// The row of an item for its axis references first .. first + count - 1.
bool EA_DocPPAPItemCreate(const clsPrintJobItem& item, long first, long count, PPAPRow& row);
bool EA_DocPPAPItemAdd(const clsPrintJobItem& item);
bool EA_DocPPAPPrintJob();
bool EA_DocPPAPItemOKRejCTAdd();

// Every axis of the item source (the loaded specification, else the data matrix) that carries
// an item number (trimmed), in matrix order; the worst-case axes are left out.
void EAPPAPNumberedAxes(const std::function<void(const QString& number, const clsFeature& feature,
                                                 const QString& featureID, const std::shared_ptr<clsAxis>& axis,
                                                 const QString& axisID)>& f);

// The fill colour of the title row for a "Grid Backcolour" choice (1 to 6).
long EA_DocPPAPGridBackcolour(long choice);
