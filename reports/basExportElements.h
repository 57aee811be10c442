#pragma once
// Drawing of one page element on the current PDF page: every designed control of a page region
// and every box, label, line and picture the report pages build themselves. An element is a
// record of texts: index 0 the control type, 1 to 32 the fields of a page-region line, positions
// in twips. The element is placed below the region's top, clipped to the region and to the
// printable width, and drawn by the routine of its kind.
//
// A record may be shorter than 33 fields; the fields it lacks count as white back colour, no
// border, "Courier" 8 and black text.

#include "basExportAction.h"
#include "clsControl.h"

#include <QString>
#include <QStringList>

// Index 0 of an element record: the control type (enControlType); 1 to 32 are the info
// positions of a page-region line (enCNInfoPos).
inline constexpr int kElementType = 0;

// The writer's alignments (0 left, 1 centre, 2 right; 0 top, 1 centre, 2 bottom) of an
// alignment code: units digit 0 left, 1 right, 2 centre; tens digit 0 or 1 top, 2 middle,
// 3 bottom; any other code top left. centreVertically forces the middle.
struct EATextAlign {
    long horizontal = 0;
    long vertical = 0;
};
EATextAlign EATextAlignment(long code, bool centreVertically);

// Draws the element on the current page. regionTop and regionHeight in twips; lastIndex -1
// stands for the record's upper bound and is set to it. An override text, when given, is shown
// instead of the data field. False when the element lies outside its region (or on an error,
// which goes to the error sink).
bool EA_DocPageCNAdd(const QStringList& record, long controlType, double regionTop, double regionHeight,
                     long& lastIndex, bool centreVertically = false, const QString* overrideText = nullptr);

// Draws a deferred page field's text into its box on the current page, now that the page
// count and the PPAP counts are known ("Page 2 of 3", "3 Report Items Out of Tol." ...).
bool EA_DocPageCNFill(const DeferredPageField& field);

// The data-field code of a stored data field ("MC02 - Page x of y" gives "MC02"); "" when the
// text does not start with two letters and two digits.
QString EADataFieldCode(const QString& dataField);

// The fill (stroke) colour of the following paint, from a stored &HBBGGRR number.
void EAFillColour(clsPDFEngine& pdf, long value);
void EAStrokeColour(clsPDFEngine& pdf, long value);
