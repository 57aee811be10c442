#pragma once
// Chart page documents: one SPC chart on a landscape page with eight information fields around
// it, for the one chart of the chart preview (FormType 5 print, 6 export) or for every selected
// axis that can draw the chart kind (7 print, 8 export, 12 preview).
//
// Charts are drawn by the chart engine (CHChartDraw) into a picture of the box's proportions
// and placed on the page stretched into the box.

#include "Variant.h"

#include <QString>

// The chart a run draws: the kind and, for the single chart, its axis.
struct EAChartRequest {
    long ChartType = 0;
    QString FeatID, AxisID, SpecFeatID, SpecAxisID;
    QString FileName; // the name the user typed for an export ("" for temporary documents)
};

// The run for FormType 5 to 8 and 12 (EARun().FormType).
bool EA_DocCreateCP(const EAChartRequest& request);

// One page: the fields and the chart. dateText, timeText: the run's (today when empty);
// pageCount: the "Page n of m" count (0: the document's page count).
bool EA_DocCreateCPDraw(const QString& featID, const QString& axisID, const QString& dateText,
                        const QString& timeText, long pageCount, const QString& specFeatID = QString(),
                        const QString& specAxisID = QString());

// Draws one chart of the kind stretched into the box (points on the page). The picture is
// pixelsWide pixels wide with the box's proportions. sampleIDs: the chart's values (anything
// but an array: all samples). False (the box left empty) when the chart cannot be drawn.
bool EAChartImageDraw(long chartType, const QString& featID, const QString& axisID, const QString& specFeatID,
                      const QString& specAxisID, const vq::Variant& sampleIDs, double x, double y, double width,
                      double height, double pixelsWide);

// The samples of an export (setting 115: all of them, else the range of settings 119 and
// 120); Empty when every sample counts.
vq::Variant EAExportSampleList();

// The picture width of a chart drawn across the printable width (32000 twips of the screen).
double EAChartPixelsWide();
