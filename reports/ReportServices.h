#pragma once
// What the report pages need of the main window, reached through hooks that the program's
// wiring installs (mainwindow/VelquorServices.cpp); tests install their own.

#include "ServiceHooks.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace vq {
class FlexGrid;
}

// One print of a written PDF: copies, page range (1-based, from the print options), whether each
// page is fitted to the printer's margins, and the page orientation.
struct EAPrintRequest {
    long copies = 1;
    bool range = false;
    long from = 1, to = 1;
    bool scaleToMargins = false;
    bool landscape = false;
};

// What a dimensional report prints of the All Data grid: the grid, its columns in print order
// (the sample columns only of the document's samples) and its rows in order, fixed rows first.
struct EADataSheetSource {
    const vq::FlexGrid* grid = nullptr;
    std::vector<int> columns;
    std::vector<int> rows;
    std::vector<int> rowHeights; // twips, by position in rows (rows hidden on the screen keep their height)
    int fixedRows = 0; // how many of `rows` are column titles, repeated on every page
    int fixedColumns = 0;
    // A chart column's chart in a row: its kind and the row's axis; false when the cell shows none.
    std::function<bool(int row, int column, long& chartType, QString& featID, QString& axisID)> chartAt;
};

struct EAServiceHooks : vq::HookTable {
    // VQ_CNDataFieldGet: the text a designed control shows for its data field (control type 11
    // image, 12 and 14 label and multi-line text, 16 text; the stored data-field text; the
    // caption; the document's sample ids, or none). For an image the result is a file name;
    // isPath is set when the result is a file path. Unset: the caption alone (see EADataFieldGet).
    vq::Hook<QString(long controlType, const QString& dataField, const QString& caption,
                     const QStringList* sampleIds, bool* isPath)>
        DataFieldGet{*this, "DataFieldGet"};
    // VQ_CNDataFieldShortPath: a path shortened with an ellipsis to a box (height and width in
    // twips). Unset: the path unchanged.
    vq::Hook<QString(const QString& path, double heightTwips, double widthTwips)> DataFieldShortPath{
        *this, "DataFieldShortPath"};
    // Prints a written PDF on the program's current printer; "" when printed, else what failed.
    vq::Hook<QString(const QString& path, const EAPrintRequest& request)> DocPrint{*this, "DocPrint"};
    // The All Data grid as a dimensional report prints it, for the document's sample ids and the
    // row selection (0 all rows, 1 marked rows, 2 rows shown). Unset: no grid.
    vq::Hook<EADataSheetSource(const QStringList& sampleIds, long rowSelection)> DataSheetSource{*this,
                                                                                                "DataSheetSource"};
    // The width (twips, as the column table sets it, also for a hidden column) and the title of
    // the All Data grid's column of an id; false when the grid has no such column.
    vq::Hook<bool(long columnID, long& width, QString& title)> GridColumn{*this, "GridColumn"};
};
EAServiceHooks& EAServices();

// The hooks, or their fallbacks when unset. Without a resolver an empty or "[None]" data field
// shows the caption with "~" as a line break (a text field, type 16, keeps its "~"); any other
// field shows nothing.
QString EADataFieldGet(long controlType, const QString& dataField, const QString& caption,
                       const QStringList* sampleIds, bool* isPath);
QString EADataFieldShortPath(const QString& path, double heightTwips, double widthTwips);
// The hook, or without one every column 1000 twips wide and untitled.
bool EAGridColumn(long columnID, long& width, QString& title);
// The caption rule alone: the caption for an empty or "[None]" data field ("~" as CR LF except
// in a text field, type 16), "" for any other field.
QString EADataFieldCaption(long controlType, const QString& dataField, const QString& caption);
