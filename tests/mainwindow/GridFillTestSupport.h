/*
 * Builds a small data matrix in memory and reads back the All Data grid that a test fills from it.
 * addFeature() puts features with their axes and values into gDataMatrix, and addSamples()
 * supplies the samples whose IDs those values carry. The readers look at gGridInfo[gdAllData] for
 * columns and rows and at the grid for the texts. Filling the grid is the test's own step and has
 * to come before the readers are used. The grid records and the service hooks are global, so they
 * are reset around each test.
 */
#pragma once
// The All Data grid tests' set-up: default settings, the statistics engine, a data matrix
// built feature by feature, and readers of the grid and its records.
#include "../datamatrix/DataMatrixTestSupport.h"

#include "FlexGrid.h"
#include "GridColumns.h"
#include "GridLayout.h"
#include "MainEnablingTable.h"
#include "MainSettingsCache.h"
#include "basStatistics.h"

class GridFillTest : public DataMatrixTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first and its TearDown last, so its state is there for as long as
        // this class works.
        DataMatrixTest::SetUp();
        folder = vqtest::TestFolder();
        DefaultSettingsUse(folder);
        STServicesInstall();
        STColumnStatResetData();
        VQ_STReadWrite(false);
        gGridInfo = {};
    }
    void TearDown() override
    {
        // Takes out hooks that a test has installed, which would otherwise be called in later
        // tests.
        DIServices() = DIServiceHooks{};
        gGridInfo = {};
        DataMatrixTest::TearDown();
    }

    // A feature "name" with one axis per entry: {axis name, nominal, plus, minus, values...}.
    void addFeature(const QString& name, const std::vector<std::vector<const char*>>& axes,
                    const QString& characteristic = QString())
    {
        auto feature = std::make_shared<clsFeature>();
        feature->setFeatureInfo(0, name);
        feature->setFeatureInfo(1, 1);
        feature->setFeatureInfo(2, name);
        if (!characteristic.isEmpty())
            feature->setFeatureInfo(11, characteristic);
        // Each entry needs at least four texts, since a[0] to a[3] are read without a check.
        // Values may be absent.
        for (const auto& a : axes) {
            auto axis = std::make_shared<clsAxis>();
            axis->setAxisInfo(0, a[0]);
            axis->setAxisInfo(1, 1);
            axis->setAxisInfo(2, a[0]);
            axis->setAxisInfo(3, a[1]);
            axis->setAxisInfo(4, a[2]);
            axis->setAxisInfo(5, a[3]);
            axis->setAxisInfo(28, true);
            // Values start at index 4, so a[4] gets ID1 and a[5] gets ID2, the same numbering as
            // in addSamples().
            for (std::size_t v = 4; v < a.size(); ++v) {
                auto actual = std::make_shared<clsActual>();
                actual->setActualInfo(0, a[v]);
                axis->ActualAdd(actual, QStringLiteral("ID%1").arg(v - 3), false);
            }
            feature->AxisAdd(axis, axis->AxisInfo(2).ToString());
        }
        feature->setFeatureInfo(26, true);
        bool select = false;
        gDataMatrix->FeatureAdd(feature, false, true, false, select);
    }
    void addSamples(int n)
    {
        QStringList ids;
        for (int i = 1; i <= n; ++i)
            ids << QStringLiteral("ID%1").arg(i);
        DataMatrixTest::addSamples(ids);
    }
    static const GridInfo& info() { return gGridInfo[gdAllData]; }
    static std::vector<long> columnIDs()
    {
        std::vector<long> ids;
        for (const GridColumn& c : info().tpColumns)
            ids.push_back(c.lngColumnID);
        return ids;
    }
    QString text(long row, long columnID) const
    {
        // Takes a column ID and not a position; the record translates it to where the column
        // stands in the grid.
        return grid.TextMatrix(static_cast<int>(row), static_cast<int>(info().Column(columnID)));
    }
    std::vector<long> rowKinds() const
    {
        std::vector<long> kinds;
        for (const GridRow& r : info().tpRows)
            kinds.push_back(r.enRowType);
        return kinds;
    }
    long rowOfKind(long kind, int nth = 0) const
    {
        // nth counts from 0 and goes down only on rows of the right kind, because && skips the
        // decrement on others. With that kind in rows 2 and 5, nth = 1 gives 5. Too few such rows
        // give -1.
        for (std::size_t r = 0; r < info().tpRows.size(); ++r)
            if (info().tpRows[r].enRowType == kind && nth-- == 0)
                return static_cast<long>(r);
        return -1;
    }

    QString folder;
    vq::FlexGrid grid;
};
