/*
 * Holds the controls of a form design in a dictionary under generated keys. ControlAdd takes a key
 * from the running counter and files the control under it; the lookups and ControlRemove work by
 * that key. ControlEnum wraps the key list of ControlKeys in a Variant. Failures inside the
 * trapped methods end in the fallback value given to Trap, so callers test the result.
 */
#include "clsControls.h"

#include "RuntimeError.h"

std::shared_ptr<clsControls> gControls;

namespace {
const QString kLabel = QStringLiteral("clsControls: ");
} // namespace

QString clsControls::ControlIDGetNext()
{
    // The counter only goes up: after ID1 to ID3, removing ID3 still makes the next key ID4.
    ++m_lastID;
    return QStringLiteral("ID") + QString::number(m_lastID);
}

QString clsControls::ControlAdd(const std::shared_ptr<clsControl>& clsControlAdd)
{
    return vq::Trap(kLabel + QStringLiteral("ControlAdd"), QString(), [&] {
        if (!clsControlAdd)
            vq::Raise(vq::errObjectRequired);
        // The key is taken before the add, so an add that fails uses up its number.
        const QString key = ControlIDGetNext();
        if (clsControlAdd->Name().isEmpty())
            clsControlAdd->SetName(key);
        m_controls.Add(key, clsControlAdd);
        return key;
    });
}

std::shared_ptr<clsControl> clsControls::Control(const QString& strControlID) const
{
    return vq::Trap(kLabel + QStringLiteral("Get Control"), std::shared_ptr<clsControl>(), [&] {
        const auto* found = m_controls.Find(strControlID);
        if (!found)
            vq::Raise(vq::errInvalidCall, QStringLiteral("No control with the key ") + strControlID);
        return *found;
    });
}

bool clsControls::ControlExists(const QString& strControlID) const { return m_controls.Exists(strControlID); }

bool clsControls::ControlRemove(const QString& strControlID)
{
    return vq::Trap(kLabel + QStringLiteral("ControlRemove"), false, [&] {
        m_controls.Remove(strControlID);
        return true;
    });
}

long clsControls::ControlCount() const { return m_controls.Count(); }

QStringList clsControls::ControlKeys(long enControlType) const
{
    QStringList keys;
    m_controls.ForEach([&](const QString& key, const std::shared_ptr<clsControl>& c) {
        const long type = c->ControlType();
        // Type 10 stands for the whole group above 9, so check boxes cannot be listed on their
        // own.
        if (enControlType == 0 || (enControlType == ctCheckBox ? type > 9 : type == enControlType))
            keys << key;
    });
    return keys;
}

vq::Variant clsControls::ControlEnum(long enControlType) const
{
    return vq::Trap(kLabel + QStringLiteral("ControlEnum"), vq::Variant(), [&] {
        const QStringList keys = ControlKeys(enControlType);
        if (keys.isEmpty() && enControlType != 0)
            return vq::Variant();
        vq::VArray a;
        if (!keys.isEmpty()) {
            a.ReDim(0, static_cast<long>(keys.size()) - 1);
            for (qsizetype i = 0; i < keys.size(); ++i)
                a(static_cast<long>(i)) = keys[i];
        }
        return vq::Variant(std::move(a));
    });
}
