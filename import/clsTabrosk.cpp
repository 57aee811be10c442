/*
 * Turns Excel workbooks into text files, so that a list of import files can go on with plain text
 * in their place. FilesAddTabrosk walks the list and has WorkbookRead choose a reader by suffix:
 * zip parts and XML for the newer formats, FreeXL for .xls. Both readers reduce one worksheet to
 * rows of strings, with dates and numbers already in their shown form. RowsWrite joins these rows
 * with tabs, commas or padding, and the result is written under a new name that replaces the
 * workbook in the list.
 */
#include "clsTabrosk.h"

#include "basMisc.h"
#include "RuntimeError.h"
#include "TextCodec1252.h"
#include "Variant.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <freexl.h>
#include <pugixml.hpp>
#include <zip.h>

#include <cmath>
#include <cstring>

namespace {

QString label(const char* name) { return QStringLiteral("clsTabrosk: ") + QLatin1String(name); }

// One part of a zip archive; empty when it is missing.
QByteArray zipPart(zip_t* archive, const char* name)
{
    // The size must be known, since the buffer is allocated from it. A short read gives an empty
    // result as well, so callers do not parse half a part.
    zip_stat_t st;
    if (zip_stat(archive, name, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        return {};
    zip_file_t* file = zip_fopen(archive, name, 0);
    if (!file)
        return {};
    QByteArray bytes(static_cast<qsizetype>(st.size), '\0');
    const zip_int64_t read = zip_fread(file, bytes.data(), st.size);
    zip_fclose(file);
    return read == static_cast<zip_int64_t>(st.size) ? bytes : QByteArray();
}

// "A1" -> column 0.
int columnOf(const char* reference)
{
    // Counts in base 26 with A as 1 and stops at the first digit: for "AB12", A gives 1, B gives 1
    // * 26 + 2 = 28, and the result is 27. A reference without leading capitals gives -1, which
    // makes the caller append the cell without padding.
    int column = 0;
    for (const char* p = reference; *p >= 'A' && *p <= 'Z'; ++p)
        column = column * 26 + (*p - 'A' + 1);
    return column - 1;
}

// Serial day numbers of the workbook's 1900 date system.
QString dateText(double serial, bool withDate, bool withTime)
{
    // Excel counts a 29 February 1900 that did not exist, so day 0 is put at 30 December 1899 to
    // make later dates fall right: 45292 is 2024-01-01.
    const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
    // Rounded to the nearest millisecond, because a day fraction is seldom exact in binary and
    // cutting it off could show a time one second early.
    const QDateTime at = base.addMSecs(static_cast<qint64>(std::llround(serial * 86400000.0)));
    if (withDate && withTime)
        return at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return withDate ? at.toString(QStringLiteral("yyyy-MM-dd")) : at.toString(QStringLiteral("HH:mm:ss"));
}

QString numberText(double v) { return vq::NumberToString(v); }

// Which number formats show dates or times: the built-in ids, and custom codes with date or
// time letters outside quotes and brackets.
struct DateKind {
    bool date = false, time = false;
};
// The built-in ids are decided by number, the rest by their code. The letter m is not tested,
// because it can mean months or minutes. "dd.mm.yyyy" gives a date, "yyyy-mm-dd hh:mm" both, while
// the d in "[Red]0.00" is skipped as bracketed. An empty code gives neither.
DateKind formatKind(int id, const QString& code)
{
    if (id >= 14 && id <= 17)
        return {true, false};
    if (id >= 18 && id <= 21)
        return {false, true};
    if (id == 22)
        return {true, true};
    DateKind k;
    bool quoted = false;
    int bracket = 0;
    for (QChar c : code) {
        if (c == u'"')
            quoted = !quoted;
        else if (c == u'[')
            ++bracket;
        else if (c == u']')
            --bracket;
        else if (!quoted && bracket == 0) {
            const QChar l = c.toLower();
            if (l == u'y' || l == u'd')
                k.date = true;
            if (l == u'h' || l == u's')
                k.time = true;
        }
    }
    return k;
}

// The workbook, its relationships and the sheet are required, and the read fails without them.
// Shared strings and styles are optional: lacking them, string cells come out blank and dates show
// as plain numbers.
bool readXlsx(const QString& path, std::vector<QStringList>& rows)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return false;
    // Closes the archive on each of the returns below.
    struct Closer { zip_t* a; ~Closer() { zip_close(a); } } closer{archive};

    // The first worksheet named by the workbook, through its relationship.
    pugi::xml_document workbook, rels;
    const QByteArray workbookXml = zipPart(archive, "xl/workbook.xml");
    const QByteArray relsXml = zipPart(archive, "xl/_rels/workbook.xml.rels");
    // A missing part arrives as an empty buffer, which pugixml refuses to load, so it is caught
    // here too.
    if (!workbook.load_buffer(workbookXml.constData(), workbookXml.size()) ||
        !rels.load_buffer(relsXml.constData(), relsXml.size()))
        return false;
    const pugi::xml_node sheet = workbook.child("workbook").child("sheets").child("sheet");
    const char* id = sheet.attribute("r:id").value();
    QString target;
    for (pugi::xml_node r : rels.child("Relationships").children("Relationship"))
        if (std::strcmp(r.attribute("Id").value(), id) == 0)
            target = QString::fromUtf8(r.attribute("Target").value());
    if (target.isEmpty())
        return false;
    // A target with a leading slash counts from the root of the archive, where entry names have no
    // slash; others count from xl/. "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
    target = target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;

    QStringList shared;
    pugi::xml_document strings;
    const QByteArray stringsXml = zipPart(archive, "xl/sharedStrings.xml");
    if (!stringsXml.isEmpty() && strings.load_buffer(stringsXml.constData(), stringsXml.size()))
        for (pugi::xml_node si : strings.child("sst").children("si")) {
            QString s;
            // Formatted text is split into several runs, each with its own t element, so the
            // pieces are joined. An entry without text is still added, because cells refer to
            // entries by position.
            for (const pugi::xpath_node& t : si.select_nodes(".//t"))
                s += QString::fromUtf8(t.node().text().get());
            shared << s;
        }

    std::vector<DateKind> styles;
    pugi::xml_document stylesDoc;
    const QByteArray stylesXml = zipPart(archive, "xl/styles.xml");
    if (!stylesXml.isEmpty() && stylesDoc.load_buffer(stylesXml.constData(), stylesXml.size())) {
        const pugi::xml_node sheetStyles = stylesDoc.child("styleSheet");
        QHash<int, QString> codes;
        for (pugi::xml_node f : sheetStyles.child("numFmts").children("numFmt"))
            codes.insert(f.attribute("numFmtId").as_int(), QString::fromUtf8(f.attribute("formatCode").value()));
        // One entry per xf in file order, because the s attribute of a cell is an index into this
        // list and not a format id.
        for (pugi::xml_node xf : sheetStyles.child("cellXfs").children("xf")) {
            const int fmt = xf.attribute("numFmtId").as_int();
            styles.push_back(formatKind(fmt, codes.value(fmt)));
        }
    }

    pugi::xml_document sheetDoc;
    const QByteArray sheetXml = zipPart(archive, target.toUtf8().constData());
    if (!sheetDoc.load_buffer(sheetXml.constData(), sheetXml.size()))
        return false;
    for (pugi::xml_node row : sheetDoc.child("worksheet").child("sheetData").children("row")) {
        // Row numbers start at 1 and empty rows may be left out of the file. If row 4 follows row
        // 1, two empty rows are put in, so that positions match the sheet. A row without a number
        // counts as the next one.
        const long number = row.attribute("r").as_int(static_cast<int>(rows.size()) + 1);
        while (static_cast<long>(rows.size()) < number - 1)
            rows.emplace_back();
        QStringList cells;
        for (pugi::xml_node c : row.children("c")) {
            // Cells may be left out as well: "C5" after a single cell in column A adds one blank,
            // so that it lands at index 2.
            const int column = c.attribute("r") ? columnOf(c.attribute("r").value()) : static_cast<int>(cells.size());
            while (cells.size() < column)
                cells << QString();
            const QString type = QString::fromLatin1(c.attribute("t").value());
            const QString value = QString::fromUtf8(c.child("v").text().get());
            QString shown;
            if (type == QLatin1String("s")) {
                // The value of such a cell is an index into the shared strings; one out of range
                // is shown as blank.
                const qsizetype i = value.toLongLong();
                shown = i >= 0 && i < shared.size() ? shared[i] : QString();
            } else if (type == QLatin1String("inlineStr")) {
                for (const pugi::xpath_node& t : c.select_nodes(".//t"))
                    shown += QString::fromUtf8(t.node().text().get());
            } else if (type == QLatin1String("b")) {
                shown = value == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
            } else if (type.isEmpty() || type == QLatin1String("n")) {
                const int style = c.attribute("s").as_int(0);
                double v = 0;
                const bool numeric = vq::ParseNumber(value, &v);
                // A style index outside the list counts as no date or time. The style matters for
                // numbers alone; text that does not parse as a number is kept as written.
                const DateKind kind = style >= 0 && style < static_cast<int>(styles.size()) ? styles[static_cast<std::size_t>(style)] : DateKind{};
                shown = numeric && (kind.date || kind.time) ? dateText(v, kind.date, kind.time) : numeric ? numberText(v) : value;
            } else {
                shown = value; // formula strings and errors as written
            }
            cells << shown;
        }
        rows.push_back(cells);
    }
    return true;
}

bool readXls(const QString& path, std::vector<QStringList>& rows)
{
    const void* handle = nullptr;
    if (freexl_open(QFile::encodeName(path).constData(), &handle) != FREEXL_OK)
        return false;
    // Declared after the successful open, so that the handle is released on each later return.
    struct Closer { const void* h; ~Closer() { freexl_close(h); } } closer{handle};
    unsigned int lastRow = 0;
    unsigned short lastColumn = 0;
    // The first sheet has to be selected before its size or cells are asked for, because FreeXL
    // answers for the active sheet.
    if (freexl_select_active_worksheet(handle, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &lastRow, &lastColumn) != FREEXL_OK)
        return false;
    for (unsigned int r = 0; r < lastRow; ++r) {
        QStringList cells;
        for (unsigned short c = 0; c < lastColumn; ++c) {
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(handle, r, c, &cell) != FREEXL_OK) {
                // A blank keeps the following cells in their columns.
                cells << QString();
                continue;
            }
            switch (cell.type) {
            case FREEXL_CELL_INT: cells << QString::number(cell.value.int_value); break;
            case FREEXL_CELL_DOUBLE: cells << numberText(cell.value.double_value); break;
            // FreeXL delivers dates and times as finished text, so dateText is not needed on this
            // road.
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME: cells << QString::fromUtf8(cell.value.text_value); break;
            default: cells << QString(); break;
            }
        }
        // The grid is read at full sheet width, so short rows end in blanks; these are cut, while
        // blanks between values stay. An empty row is still added, to keep the row positions.
        while (!cells.isEmpty() && cells.back().isEmpty())
            cells.removeLast();
        rows.push_back(cells);
    }
    return true;
}

QString csvCell(const QString& cell)
{
    // Quotes are put around a cell that holds a comma, a quote or a line break, and inner quotes
    // are doubled: 5" pipe becomes "5"" pipe". Other cells pass unchanged.
    if (!cell.contains(u',') && !cell.contains(u'"') && !cell.contains(u'\n') && !cell.contains(u'\r'))
        return cell;
    return QLatin1Char('"') + QString(cell).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + QLatin1Char('"');
}

} // namespace

// Goes by the suffix in any casing; the file is not opened.
bool clsTabrosk::IsWorkbook(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("xls") || suffix == QLatin1String("xlsx") || suffix == QLatin1String("xlsm");
}

bool clsTabrosk::WorkbookRead(const QString& path, std::vector<QStringList>& rows)
{
    return vq::Trap(label("WorkbookRead"), false, [&] {
        // Needed beyond tidiness: readXlsx takes the size of the vector as its current row, so
        // leftover rows would shift the sheet.
        rows.clear();
        // Whatever is not .xls goes to the zip reader, so callers check with IsWorkbook first.
        return QFileInfo(path).suffix().toLower() == QLatin1String("xls") ? readXls(path, rows) : readXlsx(path, rows);
    });
}

// Format 20 separates with tabs, 6 with commas, and other values give padded columns.
QString clsTabrosk::RowsWrite(const std::vector<QStringList>& rows, long format)
{
    QString out;
    std::vector<qsizetype> widths;
    // Padding needs the widest cell of each column before the first line is written, hence a
    // separate pass. Rows may differ in length, so the list grows as needed. With "A" and "Hole"
    // in the first column, "A" is padded to 4.
    if (format != 20 && format != 6)
        for (const QStringList& row : rows)
            for (qsizetype c = 0; c < row.size(); ++c) {
                if (static_cast<std::size_t>(c) >= widths.size())
                    widths.resize(static_cast<std::size_t>(c) + 1, 0);
                widths[static_cast<std::size_t>(c)] = std::max(widths[static_cast<std::size_t>(c)], row[c].size());
            }
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (format == 20) {
                line += (c ? QStringLiteral("\t") : QString()) + row[c];
            } else if (format == 6) {
                line += (c ? QStringLiteral(",") : QString()) + csvCell(row[c]);
            } else {
                // Columns padded to their widest cell, one blank between them.
                line += (c ? QStringLiteral(" ") : QString()) +
                        (c + 1 < row.size() ? row[c].leftJustified(widths[static_cast<std::size_t>(c)]) : row[c]);
            }
        }
        // An empty row still yields a blank line, so line numbers follow the sheet's rows.
        out += line + QStringLiteral("\r\n");
    }
    return out;
}

// Entries that are not workbooks keep their place in the list, and a converted workbook is
// replaced by its text file in the same position. The result is true even when some workbooks
// failed, so a caller who needs to know must pass the failed list.
bool clsTabrosk::FilesAddTabrosk(QString& folder, long& format, QStringList& list, QStringList* failed)
{
    return vq::Trap(label("FilesAddTabrosk"), false, [&] {
        QStringList out;
        const QString extension = format == 6 ? QStringLiteral(".csv") : QStringLiteral(".txt");
        for (const QString& entry : list) {
            if (!IsWorkbook(entry)) {
                out << entry;
                continue;
            }
            std::vector<QStringList> rows;
            const QFileInfo info(entry);
            // An empty folder puts the text file beside its workbook. The complete base name drops
            // the last suffix alone: "part.v2.xlsx" gives "part.v2".
            const QString target = MCFileNameFree(folder.isEmpty() ? info.absolutePath() : folder, info.completeBaseName(), extension);
            // UTF-8 with its mark: a workbook's text may hold any character.
            if (!WorkbookRead(entry, rows) ||
                !vq::WriteFileReplacing(target, vq::EncodeTextFile(RowsWrite(rows, format), vq::TextEncoding::Utf8Bom))) {
                // A workbook that could not be read or written leaves the list; its path survives
                // here if the caller asked for it.
                if (failed)
                    *failed << entry;
                continue;
            }
            out << target;
        }
        // Replaced after the loop, because the loop is still iterating over the old list.
        list = out;
        return true;
    });
}
