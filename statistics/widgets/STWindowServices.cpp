/*
 * Fetches the statistics dialogs' hook table and fills layout combos from it, with "[None]" as the
 * fallback.
 */
#include "STWindowServices.h"

#include <QComboBox>

STWindowHooks& STWindowServices() { return vq::HookTableNamed<STWindowHooks>("STWindowServices"); }

void STLayoutListFill(QComboBox* combo, long region, const QString& currentName, long heightLimit)
{
    const auto& hook = STWindowServices().LayoutListFill;
    STLayoutList list = hook ? hook(region, currentName, heightLimit) : STLayoutList{};
    if (list.Items.isEmpty())
        list.Items << QStringLiteral("[None]");
    combo->clear();
    combo->addItems(list.Items);
    // A selected row outside the list, such as the default -1, becomes row 0.
    combo->setCurrentIndex(list.Selected >= 0 && list.Selected < list.Items.size() ? list.Selected : 0);
    combo->setEnabled(list.Enabled && list.Items.size() > 1);
}
