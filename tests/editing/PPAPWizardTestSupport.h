#pragma once
// A specification and results for the PPAP wizard: specification axes by item number and type
// with nominal and tolerances, and result axes of the data matrix carrying item numbers.

#include "EditingTestSupport.h"

#include "SpecState.h"

class PPAPFixture {
public:
    // A specification feature with one axis per item.
    static void specAdd(const QString& name, const QStringList& items, const QString& type = "Dim.",
                        const QString& nominal = "10", const QString& tol = "0.1")
    {
        auto feature = std::make_shared<clsFeature>();
        feature->setFeatureInfo(0, name.toUpper());
        feature->setFeatureInfo(1, 1);
        feature->setFeatureInfo(2, name);
        for (const QString& item : items) {
            auto axis = std::make_shared<clsAxis>();
            axis->setAxisInfo(2, "D" + item);
            axis->setAxisInfo(3, nominal);
            axis->setAxisInfo(4, tol);
            axis->setAxisInfo(5, tol);
            axis->setAxisInfo(30, item);
            axis->setAxisInfo(31, type);
            axis->setAxisInfo(32, "Note " + item);
            feature->AxisAdd(axis, feature->AxisIDGetNext());
        }
        bool select = false;
        gSpecMatrix->FeatureAdd(feature, false, true, false, select);
    }
    // A result feature of the data matrix: one axis per (name, item) pair, valued in sample ID1.
    static std::shared_ptr<clsFeature> resultAdd(const QString& name, const QList<QPair<QString, QString>>& axes,
                                                 const QString& nominal = "10", const QString& type = "Dim.")
    {
        auto feature = std::make_shared<clsFeature>();
        feature->setFeatureInfo(0, name.toUpper());
        feature->setFeatureInfo(1, 1);
        feature->setFeatureInfo(2, name);
        for (const auto& [axisName, item] : axes) {
            auto axis = std::make_shared<clsAxis>();
            axis->setAxisInfo(2, axisName);
            axis->setAxisInfo(3, nominal);
            axis->setAxisInfo(4, "0.1");
            axis->setAxisInfo(5, "0.1");
            axis->setAxisInfo(31, type);
            if (!item.isEmpty())
                axis->setAxisInfo(30, item);
            auto actual = std::make_shared<clsActual>();
            actual->setActualInfo(0, nominal);
            axis->ActualAdd(actual, "ID1", false);
            feature->AxisAdd(axis, feature->AxisIDGetNext());
        }
        bool select = false;
        gDataMatrix->FeatureAdd(feature, false, false, false, select);
        return feature;
    }
};
