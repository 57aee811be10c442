#pragma once
// The ID lists of a gauge study kept under a key (axes of a feature, trials matched to an
// operator, ...): each key holds one text with a separator between the IDs ("~AX", "~TR",
// "~OP"), as the study stores them. Failures are reported as "<owner>: <procedure>".

#include "Dictionary.h"
#include "IdentifierArray.h"
#include "RuntimeError.h"

#include <QString>
#include <QStringList>

class KeyedLists : public vq::Dictionary<QString> {
public:
    KeyedLists(const char* owner, const char* separator)
        : m_owner(QLatin1String(owner)), m_separator(QLatin1String(separator))
    {
    }

    // Appends the ID to the key's list (the key is made when missing).
    bool Append(const char* procedure, const QString& key, const QString& id)
    {
        return vq::TrapOk(label(procedure), [&] {
            QString& list = Item(key);
            list = list.isEmpty() ? id : list + m_separator + id;
        });
    }
    // The IDs under the key (none when it is missing or empty).
    QStringList IDs(const QString& key) const { return split(Find(key)); }
    QStringList Split(const QString& list) const { return split(&list); }
    // The IDs under the key as a fresh array, Empty when there are none.
    vq::Variant Enum(const char* procedure, const QString& key) const
    {
        return vq::Trap(label(procedure), vq::Variant(), [&] { return IdentifierArray(IDs(key)); });
    }
    // Removes the key with its list; a missing key is reported as an error.
    bool RemoveKey(const char* procedure, const QString& key)
    {
        return vq::TrapOk(label(procedure), [&] { Remove(key); });
    }

private:
    QStringList split(const QString* list) const
    {
        return list && !list->isEmpty() ? list->split(m_separator) : QStringList();
    }
    QString label(const char* procedure) const { return m_owner + QStringLiteral(": ") + QLatin1String(procedure); }
    QString m_owner;
    QString m_separator;
};
