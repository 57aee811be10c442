#pragma once
// What the statistics dialogs ask of the main window and the form designs, through hooks the
// program's wiring installs.

#include "ServiceHooks.h"

#include <QString>
#include <QStringList>

class QComboBox;

// The content of a page-region list: "[None]" and the layout names, the selected row and
// whether the list is worth enabling.
struct STLayoutList {
    QStringList Items;
    int Selected = -1;
    bool Enabled = false;
};

struct STWindowHooks : vq::HookTable {
    // VQ_CHCBSet: the main window's chart clipboard. Unset: nothing is kept.
    vq::Hook<void(long chartType, const QString& featID, const QString& axisID, const QString& specFeatID,
                  const QString& specAxisID)>
        ChartClipboardSet{*this, "ChartClipboardSet"};
    // VQ_MNUSampleInfoEdit(-1, -1): the sample information editor; true when it changed
    // something. Unset: false.
    vq::Hook<bool()> SampleInfoEdit{*this, "SampleInfoEdit"};
    // MCCTListFill: the page-region layouts of a region (0 header, 1 footer) of the form-design
    // folder in use whose height is at most the limit (twips, 0 none), the current name
    // selected. Unset: "[None]" alone.
    vq::Hook<STLayoutList(long region, const QString& currentName, long heightLimit)> LayoutListFill{
        *this, "LayoutListFill"};
    // The software template's file-information names ("FI" data fields 1..n). Unset: none.
    vq::Hook<QStringList()> FileInfoNames{*this, "FileInfoNames"};
};
STWindowHooks& STWindowServices();

// Fills a combo with the layouts of a region as LayoutListFill gives them.
void STLayoutListFill(QComboBox* combo, long region, const QString& currentName, long heightLimit);
