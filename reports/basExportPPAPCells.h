#pragma once
// The rows of the PPAP report's grid: one title row, then one row per PPAP item. A row holds one
// cell per column; a cell holds the text of the item's first axis and one sub-line for every
// further axis or value line, stacked below it. Positions inside a row are in points from the
// row's top. Sizing brings the cells of a row into line with each other (the lines of one axis
// side by side across the columns); the grid lines are laid per row and drawn with it.

#include <QString>

#include <vector>

class clsPDFEngine;

struct PPAPGeometry {
    double left = 0, top = 0, width = 0, height = 0;
};

// Font, colours and alignment of a cell; sub-lines take their cell's (use false: none set).
struct PPAPCellFormat {
    bool use = false;
    QString fontName;
    double fontSize = 0;
    bool bold = false, italic = false, strikethrough = false, underline = false;
    long foreColor = 0;
    long backColor = 0xFFFFFF;
    bool hasColour = false;
    long alignment = -1; // an alignment code (units: 0 left, 1 right, 2 centre; tens: 2 middle)
};

// One line of a cell: its place, its text, the axis it came from and what it stands for.
struct PPAPCellLine {
    PPAPGeometry geometry;
    QString text;
    long lineCount = 1;
    long foreColor = 0;
    long backColor = -1; // -1: no colour of its own (a value's status colour otherwise)
    QString specFeatureID, specAxisID, placeID, resultFeatureID, resultAxisID;
    long axisSpan = 0; // axes of the item the line stands for
    long lineSpan = 0; // lines of the sample column it stands beside
    QString sideText;  // the note beside the text (Nominal and single sample columns)
    long chartType = -1; // a chart column's line with a chart: its kind
};

struct PPAPCell : PPAPCellLine {
    long columnID = 0; // -1: the "Samples Title" cell spanning the sample columns
    std::vector<PPAPCellLine> subLines;
    PPAPCellFormat format;

    // The cell's height and the heights of all its sub-lines.
    double Total() const;
    // Lays the sub-lines' tops again: the first below the cell, each next below the one before.
    void RelayTops();
};

struct PPAPGridLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    long colour = 0;
    int kind = 1;
};

enum PPAPRowKind : long { prTitle = 1, prItem = 2 };

struct PPAPRow {
    bool startsPage = false;
    long kind = prItem;
    double left = 0, top = 0, width = 0, height = 0;
    std::vector<PPAPCell> cells;
    bool fill = false;
    long fillColour = 0;
    std::vector<PPAPGridLine> lines;
    long axisCount = 1;
    long extraValueLines = 0;
};

// Appends a cell (index below 0) with the geometry, and the format when its use flag is set, or
// a sub-line of the cell at index with the geometry. False on an error.
bool EA_DocPPAPItemCreateColAdd(PPAPRow& row, const PPAPGeometry& geometry, const PPAPCellFormat& format, long index);

// What sizing needs beside the row: the height of one text line, the grid's width, the value
// lines each axis has in the sample column, and whether a "Samples Title" cell is in the row.
struct PPAPSizing {
    double rowHeight = 0;
    double gridWidth = 0;
    long valueLinesPerAxis = 0;
};

// Sizes the row (item mode: an item row; else the title row): spans, minimum heights, the height
// of each axis handed back in axisHeights, and the row's height and width. With spansOnly it
// stops after the spans and gives false; keepSpans keeps the axis spans already set.
bool EA_DocPPAPItemSize(PPAPRow& row, bool itemMode, std::vector<double>& axisHeights, bool spansOnly, bool keepSpans,
                        const PPAPSizing& sizing);

// Lays the row's grid lines: between cells, above sub-lines (in the sample column only where a
// new axis starts) and along the bottom. samplesTitle: the title row has a "Samples Title".
bool EA_DocPPAPLinesSet(PPAPRow& row, long colour, int kind, bool spanningTitleLaid, bool samplesTitle);
bool EA_DocPPAPLineAdd(PPAPRow& row, double x1, double y1, double x2, double y2, long colour, int kind);

// The text that fits a box in the writer's active font: the text itself, or as much of it as
// fits followed by " ..." (only " ..." when nothing else fits).
QString EA_DocPPAPTextFit(clsPDFEngine& pdf, const QString& text, double width, double height);
