#pragma once
// The settings dialog's window tests: a program folder with the named settings files, the
// dialog shown at a page with what runs inside its modal loop, its title and tree nodes.

#include "../corewidgets/WidgetTestSupport.h"
#include "../settingsdialog/SettingsDialogFixture.h"

#include "frmSettings.h"

#include <QLabel>
#include <QTreeWidget>

#include <functional>

class frmSettingsTest : public WidgetTest {
protected:
    void prepare(const QStringList& forms = {"AIAG CFG-1003 4thEd - Portrait"},
                 const QStringList& projects = {"Default Project"}, const QStringList& templates = {"PC-DMIS"})
    {
        settingsfixture::Prepare(folder, {forms, projects, templates});
    }
    // Shows the dialog at a page; `inside` runs in its modal loop, then the answer closes it.
    long show(long vsTab, const std::function<void(frmSettings&)>& inside, DialogTestHook::Answer close)
    {
        DialogTestHook::Push([inside, close](QDialog& d) {
            inside(static_cast<frmSettings&>(d));
            close(d);
        });
        frmSettings dialog(owner.get());
        dialog.setVSTab(vsTab);
        return dialog.ShowModal();
    }
    QString title(frmSettings& d) { return d.findChild<QLabel*>("lblTitle")->text(); }
    QTreeWidgetItem* node(frmSettings& d, const QString& key)
    {
        QTreeWidgetItemIterator it(d.Tree());
        for (; *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == key)
                return *it;
        return nullptr;
    }
};

