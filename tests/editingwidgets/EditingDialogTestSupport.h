/*
 * Starts each dialog test from the same program state: settings declared, both global matrices
 * empty and the number formats fixed, so that texts shown in a dialog can be compared literally. A
 * test first fills gDataMatrix through samples() and feature(), then shows its dialog and looks
 * into it with Inspect() and child(). The matrices are shared by the test and the dialog, so what
 * OK stores can be read from them afterwards.
 */
#pragma once
// The editing dialogs' tests: the window-test set-up (message box, strict test hook) with the
// declared settings, fresh matrices and the main window's number formats.

#include "../corewidgets/DialogTestHelpers.h"
#include "../corewidgets/WidgetTestSupport.h"
#include "../editing/EditingTestSupport.h"

#include "DataMatrixGlobals.h"
#include "basDataInterface.h"
#include "basSettings.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "clsSample.h"

#include <QStringList>

class EditingDialogTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        INISettingsDeclare();
        DefaultSettingsUse(folder);
        DIMXClear(false);
        DISXClear(false);
        ProgramState& ps = gProgramState();
        ps.DecimalFormat = "0.000";
        ps.MEDecimalFormat = "0.00";
        ps.StatDecimalFormat = "0.000";
        ps.DecimalPlacesFormat = true;
    }
    void TearDown() override
    {
        // The matrices are globals and outlive the fixture, so they are emptied before the base
        // class takes its own set-up down.
        DIMXClear(false);
        DISXClear(false);
        WidgetTest::TearDown();
    }
    QStringList samples(int n) { return SamplesAdd(n); }
    // A feature with one axis per name and a value per sample.
    std::shared_ptr<clsFeature> feature(const QString& name, const QString& characteristic, const QStringList& axes,
                                        const QStringList& sampleIDs, const QString& value = "1.5")
    {
        auto f = std::make_shared<clsFeature>();
        // The number of features so far is appended to keep equal names apart: two features named
        // Bore become BORE0 and BORE1.
        f->setFeatureInfo(0, name.toUpper() + QString::number(gDataMatrix->FeatureCount()));
        f->setFeatureInfo(1, 1);
        f->setFeatureInfo(2, name);
        f->setFeatureInfo(11, characteristic);
        for (const QString& a : axes) {
            auto axis = std::make_shared<clsAxis>();
            axis->setAxisInfo(2, a);
            // Pass the IDs that samples() returned, as each value is stored under its sample's ID.
            for (const QString& id : sampleIDs) {
                auto actual = std::make_shared<clsActual>();
                actual->setActualInfo(0, value);
                axis->ActualAdd(actual, id, false);
            }
            f->AxisAdd(axis, f->AxisIDGetNext());
        }
        bool select = false;
        gDataMatrix->FeatureAdd(f, false, true, false, select);
        return f;
    }
    template <class Dialog, class F>
    static DialogTestHook::Answer Inspect(F&& look) { return dlgtest::Inspect<Dialog>(std::forward<F>(look)); }
    template <class T>
    static T* child(QWidget& parent, const QString& name) { return dlgtest::child<T>(parent, name); }
};
