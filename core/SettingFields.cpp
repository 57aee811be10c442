#include "SettingFields.h"

namespace vq {

namespace {

constexpr QChar kQuote = u'"';
constexpr QChar kComma = u',';

bool needsQuotes(const QString& field)
{
    if (field.isEmpty())
        return false;
    return field.contains(kComma) || field.front() == kQuote || field.front().isSpace() || field.back().isSpace();
}

QString quoted(const QString& field)
{
    if (!needsQuotes(field))
        return field;
    QString inner = field;
    inner.replace(QString(kQuote), QStringLiteral("\"\""));
    return kQuote + inner + kQuote;
}

} // namespace

QString SettingFieldsJoin(const QStringList& fields, bool lastRaw)
{
    QStringList parts;
    for (qsizetype i = 0; i < fields.size(); ++i)
        parts << (lastRaw && i == fields.size() - 1 ? fields[i] : quoted(fields[i]));
    QString record = parts.join(kComma);
    // The store drops one pair of quotes around a whole value; a record that would lose its
    // own first and last quote to that gets a pair to spare.
    if (record.size() >= 2 && record.front() == kQuote && record.back() == kQuote)
        record = kQuote + record + kQuote;
    return record;
}

QStringList SettingFieldsSplit(const QString& record, int maxFields)
{
    QStringList fields;
    qsizetype at = 0;
    while (true) {
        if (maxFields > 0 && fields.size() == maxFields - 1) {
            fields << record.mid(at);
            return fields;
        }
        QString field;
        qsizetype next = -1;
        if (at < record.size() && record[at] == kQuote) {
            // A quoted field runs to the quote that is not doubled; what follows it up to the
            // next comma is kept too, as an unquoted reader would have kept it.
            qsizetype i = at + 1;
            while (i < record.size()) {
                if (record[i] == kQuote) {
                    if (i + 1 < record.size() && record[i + 1] == kQuote) {
                        field += kQuote;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += record[i++];
            }
            next = record.indexOf(kComma, i);
            field += record.mid(i, next < 0 ? -1 : next - i);
        } else {
            next = record.indexOf(kComma, at);
            field = record.mid(at, next < 0 ? -1 : next - at);
        }
        fields << field;
        if (next < 0)
            return fields;
        at = next + 1;
    }
}

} // namespace vq
