/*
 * Builds page elements as string lists indexed by field number and hands them to EA_DocPageCNAdd.
 * The four record functions share one pattern: a record of empty fields with its type set, then
 * the position, then the fields that kind needs. EABlock combines such a record with the top and
 * height of its block, so a caller gives positions relative to the block and takes the bool result
 * as success or failure.
 */
#include "basExportRecords.h"

#include "basExportElements.h"
#include "Variant.h"

namespace {

// Slots 0 to kCNInfoLast are filled up front because QStringList does not grow on an indexed
// write; the assignments that follow depend on it.
QStringList emptyRecord(long type)
{
    QStringList r;
    for (long i = 0; i <= kCNInfoLast; ++i)
        r << QString();
    r[kElementType] = QString::number(type);
    return r;
}

// For a line the last two values are the end point x2, y2 and not a size, although they go into
// the width and height slots.
void place(QStringList& r, double left, double top, double width, double height)
{
    r[cnLeft] = vq::NumberToString(left);
    r[cnTop] = vq::NumberToString(top);
    r[cnWidth] = vq::NumberToString(width);
    r[cnHeight] = vq::NumberToString(height);
}

} // namespace

QStringList EARecordText(double left, double top, double width, double height, long alignment, double fontSize,
                         const QString& fontName)
{
    QStringList r = emptyRecord(ctLabel);
    place(r, left, top, width, height);
    r[cnAlignment] = QString::number(alignment);
    r[cnBackColor] = QStringLiteral("16777215");
    r[cnBackStyle] = QStringLiteral("1");
    r[cnBorderStyleSM] = QStringLiteral("0");
    r[cnForeColor] = QStringLiteral("0");
    r[cnFontName] = fontName;
    r[cnFontSize] = vq::NumberToString(fontSize);
    for (int flag : {cnFontBold, cnFontItalic, cnFontStrikethrough, cnFontUnderline})
        r[flag] = QStringLiteral("False");
    return r;
}

QStringList EARecordFrame(double left, double top, double width, double height)
{
    QStringList r = emptyRecord(ctShape);
    place(r, left, top, width, height);
    r[cnBackColor] = QStringLiteral("0");
    r[cnBorderStyleSM] = QStringLiteral("1");
    r[cnFillStyle] = QStringLiteral("1");
    r[cnForeColor] = QStringLiteral("0");
    r[cnShape] = QStringLiteral("0");
    return r;
}

// The colour holds red in its lowest byte: 221 + 235 * 256 + 255 * 65536 = 16772061 is the
// header's light blue.
QStringList EARecordFill(double left, double top, double width, double height, long colour)
{
    QStringList r = emptyRecord(ctShape);
    place(r, left, top, width, height);
    r[cnBackColor] = QString::number(colour);
    return r;
}

QStringList EARecordLine(double x1, double y1, double x2, double y2, long borderWidth)
{
    QStringList r = emptyRecord(ctLine);
    place(r, x1, y1, x2, y2);
    r[cnBackColor] = QStringLiteral("0");
    r[cnBorderStyleCX] = QStringLiteral("1");
    r[cnBorderWidth] = QString::number(borderWidth);
    return r;
}

// An empty label counts as drawn and returns true, so callers can pass blank values without a
// test. Other kinds pass a null text pointer.
bool EABlock::Draw(const QStringList& record, const QString& text) const
{
    long last = kCNInfoLast;
    const long type = record.value(kElementType).toLong();
    if (type == ctLabel && text.isEmpty())
        return true;
    return EA_DocPageCNAdd(record, type, m_top, m_height, last, false, type == ctLabel ? &text : nullptr);
}

bool EABlock::Text(double left, double top, double width, double height, long alignment, double fontSize,
                   const QString& text, const QString& fontName) const
{
    return Draw(EARecordText(left, top, width, height, alignment, fontSize, fontName), text);
}

bool EABlock::Frame(double left, double top, double width, double height) const
{
    return Draw(EARecordFrame(left, top, width, height));
}

bool EABlock::Fill(double left, double top, double width, double height, long colour) const
{
    return Draw(EARecordFill(left, top, width, height, colour));
}

bool EABlock::Line(double x1, double y1, double x2, double y2, long borderWidth) const
{
    return Draw(EARecordLine(x1, y1, x2, y2, borderWidth));
}
