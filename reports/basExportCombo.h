#pragma once
// Combo-chart documents: three SPC charts of one axis on a portrait page (two line charts and
// a box chart, each with a column of its statistics) below a block of axis information, then,
// when setting 275 asks for them, pages listing the axis's values. One page for every
// selected axis; FormType 13 print, 14 export, 15 preview (EARun().FormType).

#include <QString>

// The whole run. fileName: the name the user typed for an export ("" for temporary documents).
// True when the run ended or was cancelled at an overwrite question; false without the folder,
// when the page regions cannot be loaded or after Cancel.
bool EA_DocCreateCC(const QString& fileName);

// One axis: the chart page and, with withDataPages, its data pages.
bool EA_DocCreateCCDraw(const QString& featID, const QString& axisID, bool withDataPages);
// The blocks of the chart page; chart 0 and 1 the line charts, 2 the box chart. A chart that
// cannot be drawn shows "Selected Chart Not Available" in its place.
bool EA_DocCreateCCDrawAXInfo(const QString& featID, const QString& axisID);
bool EA_DocCreateCCDrawChart(const QString& featID, const QString& axisID, int chart, long chartType);
// The pages listing the axis's values (sample, value, deviation, OK or reject).
bool EA_DocCreateCCDataPages(const QString& featID, const QString& axisID);

// The chart kinds of the three charts (setting 273, defaults 0, 1 and 8).
long EAComboChartType(int chart);
