#pragma once
// The All Data grid as a dimensional report prints it: the columns shown on the screen with the
// sample columns of the document's samples only, and the rows of the export's row selection.

#include "GridInfo.h"
#include "ReportServices.h"

#include <QStringList>

namespace vq {
class FlexGrid;
}

// rowSelection 0 every row (rows hidden on the screen at their own height), 1 the marked rows
// (with their axis blocks), 2 the rows shown. No sample ids: every sample column.
EADataSheetSource GridDataSheetSource(const vq::FlexGrid& grid, const GridInfo& info, const QStringList& sampleIds,
                                      long rowSelection);
