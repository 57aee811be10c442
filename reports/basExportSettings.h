#pragma once
// The checks and name rules of the export settings dialog, without widgets.

#include <QString>

// A printer's device name as the printer list shows it: "\\server\printer" reads
// "printer on server"; any other name stays.
QString EAPrinterListName(const QString& deviceName);
// The way back: "printer on server" is "\\server\printer"; any other name stays.
QString EAPrinterDeviceName(const QString& listName);

// A page range typed into "From:" and "To:": both whole numbers (no "-" or "."), From at least 1
// and not above To.
bool EAPageRangeValid(const QString& from, const QString& to);
// "Copies:": a whole number from 1 to 9999.
bool EACopiesValid(const QString& text);
