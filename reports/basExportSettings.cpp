/*
 * Converts network printer names between device and list form, and checks typed page ranges and
 * copy counts through one shared digits test.
 */
#include "basExportSettings.h"

#include <QRegularExpression>

namespace {

const QString kOn = QStringLiteral(" on ");

bool wholeNumber(const QString& text, long& value)
{
    // At most nine digits keep the value inside a 32-bit long, so the conversion cannot overflow.
    static const QRegularExpression digits(QStringLiteral("^\\s*\\d{1,9}\\s*$"));
    if (!digits.match(text).hasMatch())
        return false;
    value = text.trimmed().toLong();
    return true;
}

} // namespace

QString EAPrinterListName(const QString& deviceName)
{
    if (!deviceName.startsWith(QLatin1String("\\\\")))
        return deviceName;
    const QString rest = deviceName.mid(2);
    const qsizetype slash = rest.indexOf(u'\\');
    if (slash <= 0 || slash == rest.size() - 1)
        return deviceName;
    return rest.mid(slash + 1) + kOn + rest.left(slash);
}

QString EAPrinterDeviceName(const QString& listName)
{
    // The last " on " splits the name, so "Laser on desk on srv" gives server "srv" and printer
    // "Laser on desk".
    const qsizetype on = listName.lastIndexOf(kOn);
    if (on <= 0 || on + kOn.size() >= listName.size())
        return listName;
    return QStringLiteral("\\\\") + listName.mid(on + kOn.size()) + u'\\' + listName.left(on);
}

bool EAPageRangeValid(const QString& from, const QString& to)
{
    long a = 0, b = 0;
    return wholeNumber(from, a) && wholeNumber(to, b) && a >= 1 && a <= b;
}

bool EACopiesValid(const QString& text)
{
    long copies = 0;
    return wholeNumber(text, copies) && copies >= 1 && copies <= 9999;
}
