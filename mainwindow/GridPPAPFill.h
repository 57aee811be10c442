#pragma once
// The PPAP grid: one block of rows per PPAP item with every axis that carries its number (and,
// with a loaded specification, each place of a specification axis), a thin divider after each
// item. The same walk counts the rows when no grid is given. And the check of the item
// numbering for gaps.

#include <QString>
#include <QStringList>

#include <functional>

namespace vq {
class FlexGrid;
}
struct GridFillProgress;

// Fills the PPAP grid g (nullptr: counts only); rows receives the grid rows used. False after an
// error or a cancel.
bool VQ_FGPPAPDataFill(vq::FlexGrid* g, long& rows, const GridFillProgress* progress = nullptr);

// Rebuilds the PPAP grid from the specification (when one is loaded) or the data matrix:
// record emptied, layout, set-up, fill. Redrawing is left off. False after an error or a cancel.
bool VQ_FGPPAPGridLoad(vq::FlexGrid& g, const GridFillProgress* progress = nullptr);

// Missing numbers listed by the item check; the rest are counted in one line.
constexpr long kItemCheckListed = 1000;

// The report of the item check over the item numbers in sorted order. askContinue is asked once
// when a thousand or more numbers are missing; false (and no report) when it answers false.
bool PPAPItemCheckText(const QStringList& numbers, QString& text, const std::function<bool()>& askContinue);

// The item check of the loaded specification or the data matrix, shown in a message box.
bool VQ_PPAPItemCheck();
