#pragma once
// Small helpers shared by the procedures of the import engine (not part of its interface).

#include "Variant.h"

#include <QString>

namespace ar {

inline const QString kCrLf = QStringLiteral("\r\n");

// The error label of a procedure of the import window: "frmAddRemoveFiles: <name>".
inline QString Label(const char* name) { return QStringLiteral("frmAddRemoveFiles: ") + QLatin1String(name); }

// Unset, Null or the empty text.
inline bool IsBlank(const vq::Variant& v) { return v.IsEmpty() || v.IsNull() || (v.IsString() && v.ToString().isEmpty()); }

// Replaces at most count occurrences (-1 all) of find by replacement.
QString ReplaceCount(const QString& text, const QString& find, const QString& replacement, long count,
                     Qt::CaseSensitivity cs);

// A number in the report's own writing ("." decimals, as the model keeps them).
bool ReportNumber(const QString& text, double& value);

// A numeric cell without its first "-" (or, when it has none, its first "+"); other text as it is.
QString SignRemoved(const QString& cell);

// The delimiter of the delimited rows of the template's type (the Calypso delimiter for
// Calypso, the information delimiter for the others).
QString RowDelimiter();

} // namespace ar
