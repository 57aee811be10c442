#pragma once
// The texts of the main window's status-bar panels and of the selection panel beside the grids.

#include <QString>

// What the count panels show.
struct StatusCounts {
    bool dataExists = false;
    long samples = 0;
    long features = 0;
    long items = 0;          // distinct PPAP item numbers
    QString lastLine;        // text of the All Data grid's last row in the Line column
    QString lastChar;        // ... in the Char column
};

// The text of the panel of that key ("SampleCount", "LineCount", "CharCount", "FeatureCount",
// "ItemCount"); "" for another key.
QString StatusPanelText(const QString& key, const StatusCounts& counts);
// Width in twips of the "FormDesign" and "Template" panels for a window that wide.
long StatusNamePanelWidth(long windowWidthTwips);

// What the selection panel describes of the selected All Data cell.
struct SelectionDescription {
    QString characteristic; // the characteristic line, "" when the cell names no feature
    QString feature;        // the feature line, "" when not shown
    QString axisLine;       // name, nominal and tolerances with the row-kind suffix; "" when not shown
};

// The selection panel's text: the GRR line, the specification line, then the cell's lines.
QString SelectionPanelText(const SelectionDescription& cell, bool grrMode, const QString& specName);
