// clsUtilix: popup menus.

#include "clsUtilixMenu.h"

#include "clsUtilix.h"
#include "clsUtilixMember.h"
#include "Units.h"

#include <QAbstractScrollArea>
#include <QHash>

namespace utx {

std::unique_ptr<QMenu> MenuBuild(const std::vector<tpMNUStructureGroup>& rows)
{
    auto root = std::make_unique<QMenu>();
    QHash<QString, QMenu*> submenus; // owned by root
    const auto parentOf = [&](const QString& name) -> QMenu* {
        return name.isEmpty() ? root.get() : submenus.value(name, nullptr);
    };
    for (const tpMNUStructureGroup& row : rows) {
        if (row.bolHide)
            continue;
        QMenu* parent = parentOf(row.strParent);
        if (!parent)
            continue;
        const QChar last = row.strText.isEmpty() ? QChar() : row.strText.back();
        if (last == u'>') {
            const QString name = row.strText.chopped(1);
            if (submenus.contains(name))
                continue;
            auto* submenu = new QMenu(name, root.get());
            submenus.insert(name, submenu);
            parent->addMenu(submenu)->setEnabled(!row.bolDisabled);
        } else if (last == u'-') {
            parent->addSeparator();
        } else {
            QAction* entry = parent->addAction(row.strText);
            entry->setData(row.intID);
            entry->setEnabled(!row.bolDisabled);
            if (row.bolCheckBox) {
                entry->setCheckable(true);
                entry->setChecked(true);
            }
        }
    }
    return root;
}

} // namespace utx

std::int32_t clsUtilix::MenuPopup(QWidget* objObject, std::int32_t lngX, std::int32_t lngY,
                                  const std::vector<tpMNUStructureGroup>& tpMNUStructure)
{
    return Member("MenuPopup", std::int32_t(0), [&] {
        utx::Required(objObject);
        const std::unique_ptr<QMenu> menu = utx::MenuBuild(tpMNUStructure);
        // The point is in twips of the owner's client area (a scroll area's viewport).
        const QWidget* client = objObject;
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(objObject))
            client = area->viewport();
        const QPoint local(utx::RoundInt(lngX / vq::TwipsPerPixelX()), utx::RoundInt(lngY / vq::TwipsPerPixelY()));
        const QAction* chosen = menu->exec(client->mapToGlobal(local));
        return chosen ? chosen->data().toInt() : 0;
    });
}
