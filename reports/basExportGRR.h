#pragma once
// The gauge R&R report: one landscape page per studied axis of the study gGRR() with the axis
// information, the table of measured values by appraiser, trial and part with their ranges and
// averages, and the statistics of the average-and-range method (GRRStudyCompute).
//
// The run (EA_DocCreateGRR) is one of the export window's document kinds, FormType 9 print,
// 10 export, 11 preview (EARun().FormType); the export run (EA_EXAction) starts it.

#include "GRRStudy.h"
#include "Variant.h"

#include <QString>
#include <QStringList>

// The whole run. fileName: the name the user typed for an export ("" for temporary
// documents). True when the run ended or was cancelled at an overwrite question; false
// without a study, without the folder, when the page regions cannot be loaded or after Cancel.
bool EA_DocCreateGRR(const QString& fileName);

// One entry per studied axis, in the order of the study's features and their axes.
bool EA_DocCreateGRRSelectionInfo(QStringList& featIDs, QStringList& axisIDs);

// One page: header, axis information, study table, statistics, footer and credit line.
bool EA_DocCreateGRRDraw(const QString& featID, const QString& axisID);
bool EA_DocCreateGRRDrawAXInfo(const QString& featID, const QString& axisID);
bool EA_DocCreateGRRDrawSMInfo(const QString& featID, const QString& axisID);
bool EA_DocCreateGRRDrawSTInfo(const QString& featID, const QString& axisID);

// The one number format of the report: statID -1 a measured value of the axis, else as that
// column statistic; asPercent rounds to 2 decimals and appends "%". A value that is not a
// number comes back as it is.
QString EA_DocCreateGRRFormatValue(const QString& featID, const QString& axisID, const vq::Variant& value,
                                   long statID, bool asPercent);

// The axis information of a report page: three rows of label and value pairs (characteristic,
// nominal; feature, upper tolerance, upper spec limit; axis, lower tolerance, lower spec
// limit; the first row's third pair empty) in the report's number format, and the axis's
// GD&T text for the number locale. False when the axis is not there.
struct EAAxisInfoTexts {
    QString label[3][3], value[3][3];
    QString gdt;
};
bool EA_DocCreateGRRAxisTexts(const QString& featID, const QString& axisID, EAAxisInfoTexts& texts);

// The measured values of the axis by appraiser, trial and part as the study chose them (the
// values themselves, never the bonus-scaled ones), with the axis's tolerances.
GRRStudyValues EA_DocCreateGRRValues(const QString& featID, const QString& axisID);
