#pragma once
// The PDF printing of DocPrint (for clsUtilix and its tests).

#include <QString>

class QPrinter;

namespace utx {

// Renders the pages first to last (0-based; -1 the last page) of the PDF file onto the printer,
// each fitted to the printable area with its proportions kept and centred, or with fitToPage
// false at its own size from the printable area's top left. False when the file is no readable
// PDF, has no pages in the range or the printer cannot be started.
bool PrintPdf(const QString& file, QPrinter& printer, int firstPage = 0, int lastPage = -1, bool fitToPage = true);

} // namespace utx
