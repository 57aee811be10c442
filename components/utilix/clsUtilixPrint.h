#pragma once
// The PDF printing of DocPrint (for clsUtilix and its tests).

#include <QString>

class QPrinter;

namespace utx {

// Renders every page of the PDF file onto the printer, each fitted to the printable area with
// its proportions kept and centred. False when the file is no readable PDF, has no pages or the
// printer cannot be started.
bool PrintPdf(const QString& file, QPrinter& printer);

} // namespace utx
