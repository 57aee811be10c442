#pragma once
// Session-file fixtures: one record of tab-separated values ended by its tag, padded with "~"
// (no value) to the record's size.
#include <QByteArray>
#include <QStringList>

inline QByteArray SessionRecord(QStringList values, const char* tag, int size = 0)
{
    while (values.size() < size)
        values << "~";
    QByteArray out;
    for (const QString& v : values)
        out += v.toLatin1() + '\t';
    return out + tag + "\r\n";
}
