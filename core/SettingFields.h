#pragma once
// Records of several fields in one setting value, separated by commas (replace rules,
// disclaimers). A field that holds a comma, begins with a double quote or begins or ends with a
// blank is written in double quotes with its own quotes doubled, so the record keeps its fields
// and the store's trimming of the value cannot eat a field's blanks. Fields written before
// quoting existed read as they always did.

#include <QString>
#include <QStringList>

namespace vq {

// The record of the fields; with lastRaw the last field is written as it stands (a reader takes
// the rest of the record for it).
QString SettingFieldsJoin(const QStringList& fields, bool lastRaw = false);
// The fields of a record; with maxFields > 0 the last of them is the rest of the record, as it
// stands.
QStringList SettingFieldsSplit(const QString& record, int maxFields = 0);

} // namespace vq
