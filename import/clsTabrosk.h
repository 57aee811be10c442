#pragma once
// The workbook conversion module: turns Excel workbooks into text files that the text readers
// read. ".xlsx" and ".xlsm" are read directly (a zip of XML parts: shared strings, numbers,
// dates written as the cell shows them), ".xls" through FreeXL. The first worksheet is written
// as tab-separated text (format 20), CSV with quoting (6) or text in padded columns (36).

#include <QString>
#include <QStringList>

#include <vector>

class clsTabrosk {
public:
    // Converts every workbook of the list into a text file in the folder ("" : beside the
    // workbook) and puts the text file's path in its place; other entries stay. A workbook that
    // cannot be read is left out of the list and named in failed. A text file never replaces an
    // existing file: a free name is taken instead.
    bool FilesAddTabrosk(QString& folder, long& format, QStringList& list, QStringList* failed = nullptr);

    // The cells of the first worksheet as the cells show them; false when it cannot be read.
    static bool WorkbookRead(const QString& path, std::vector<QStringList>& rows);
    // The rows written in one of the three shapes.
    static QString RowsWrite(const std::vector<QStringList>& rows, long format);
    static bool IsWorkbook(const QString& path);
};
