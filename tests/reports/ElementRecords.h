#pragma once
// Element records as a page-region file holds them: a full default line of the given type with
// some fields changed.

#include "basExportElements.h"

#include <QStringList>

#include <initializer_list>
#include <utility>

inline QStringList ElementRecord(long type, std::initializer_list<std::pair<int, QString>> changes = {})
{
    QStringList r = {QString::number(type), "Element", "100", "100", "500", "200", "1", "1", "[None]", "0",
                     "16777215", "1", "1", "1", "1", "Arial", "8", "False", "False", "False", "False", "0",
                     "0", "0", "0", "0", "0", "0", "0", "0", "1", "0", "Caption text"};
    if (type == ctLine)
        r[cnBackColor] = "0";
    for (const auto& [field, value] : changes)
        r[field] = value;
    return r;
}
