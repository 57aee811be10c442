#pragma once
// Set-up of the data-matrix window tests: the core window test base (unlocked Utilix, the
// message box behind MCMsgBox, strict dialog answers, a folder of the test's own) plus clean
// matrices and settings at their declared defaults.

#include "../corewidgets/WidgetTestSupport.h"
#include "../datamatrix/DataMatrixTestSupport.h"

#include "DataMatrixGlobals.h"
#include "basDataInterface.h"
#include "basDataInterfaceFile.h"
#include "basSettings.h"
#include "clsDataMatrix.h"
#include "clsSample.h"

#include <QDir>

class DataMatrixWidgetTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        INISettingsDeclare();
        gProgramState().DataFolder = folder;
        DefaultSettingsUse(folder);
        DIServices() = DIServiceHooks{};
        DIFileServices() = DIFileHooks{};
        DIMXClear(false);
        DISXClear(false);
    }
    void TearDown() override
    {
        DIMXFileClose();
        DIServices() = DIServiceHooks{};
        DIFileServices() = DIFileHooks{};
        WidgetTest::TearDown();
    }
    QString path(const QString& name) const { return QDir(folder).filePath(name); }
};
