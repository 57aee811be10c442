#pragma once
// The keyed object collections of the model classes (features of a matrix, axes of a feature,
// operators of a gauge study, ...): a Dictionary of shared objects in insertion order with the
// trapped members every such class has. Each member reports its failure to the error sink as
// "<owner>: <procedure>" and returns its quiet result.

#include "Dictionary.h"
#include "IdentifierArray.h"
#include "RuntimeError.h"

#include <QString>
#include <memory>

template <class T>
class KeyedObjects : public vq::Dictionary<std::shared_ptr<T>> {
    using Base = vq::Dictionary<std::shared_ptr<T>>;

public:
    explicit KeyedObjects(const char* owner) : m_owner(QLatin1String(owner)) {}

    // The object under key; null when there is none.
    std::shared_ptr<T> Get(const char* procedure, const QString& key) const
    {
        return vq::Trap(label(procedure), std::shared_ptr<T>(), [&] { return Base::Value(key); });
    }
    // Adds the object; false (and nothing added) when the key is taken.
    bool TryAdd(const char* procedure, std::shared_ptr<T> item, const QString& key)
    {
        return vq::Trap(label(procedure), false, [&] {
            if (Base::Exists(key))
                return false;
            Base::Add(key, std::move(item));
            return true;
        });
    }
    // As TryAdd for an object that must be there (null raises Object not set): once the key is
    // known to be free, prepare(item) readies it (its match ID, say) before it is added.
    template <class Prepare>
    bool TryAddPrepared(const char* procedure, std::shared_ptr<T> item, const QString& key, Prepare&& prepare)
    {
        return vq::Trap(label(procedure), false, [&] {
            if (!item)
                vq::Raise(vq::errObjectNotSet);
            if (Base::Exists(key))
                return false;
            prepare(item);
            Base::Add(key, std::move(item));
            return true;
        });
    }
    // The keys as a fresh array (lower bound 0), Empty when there are none; with a fixed key
    // (the sample master, the worst-case axis) first when included and left out otherwise.
    vq::Variant Enum(const char* procedure) const
    {
        return vq::Trap(label(procedure), vq::Variant(), [&] { return IdentifierArray(Base::Keys()); });
    }
    vq::Variant Enum(const char* procedure, const QString& fixedKey, bool includeFixed) const
    {
        return vq::Trap(label(procedure), vq::Variant(),
                        [&] { return IdentifierArray(Base::Keys(), fixedKey, includeFixed); });
    }
    // Removes the object under key. Missing: with `missingIsError` an error is reported and
    // false returned, else nothing happens and the result is `missingResult`.
    bool RemoveKey(const char* procedure, const QString& key, bool missingIsError, bool missingResult = true)
    {
        return vq::Trap(label(procedure), false, [&] {
            if (!missingIsError && !Base::Exists(key))
                return missingResult;
            Base::Remove(key);
            return true;
        });
    }

private:
    QString label(const char* procedure) const { return m_owner + QStringLiteral(": ") + QLatin1String(procedure); }
    QString m_owner;
};
