#pragma once
// Gauge R&R study data: samples with their appraiser (report item 15), trial (28) and part (1),
// and one selected axis with a value for each sample.

#include "ChartTestSupport.h"

#include <QStringList>

#include <vector>

namespace charttest {

struct GRRSample {
    QString op;
    QString trial;
    long part;
};

class GRRTest : public ChartTest {
protected:
    // One selected axis "D" of feature "Bore" with a value per sample, the samples in this order.
    void study(const std::vector<GRRSample>& rows)
    {
        auto feature = addFeature("Bore", "BORE");
        std::vector<QString> values;
        for (std::size_t i = 0; i < rows.size(); ++i)
            values.push_back(QString::number(10 + 0.001 * static_cast<double>(rows[i].part * 3 + (i % 7)), 'f', 4));
        const QString axis = addAxis(feature, values, AxisSpec{"D", "10", "0.05", "0.05", 3});
        feature->Axis(axis)->setAxisInfo(29, true);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto sample = gDataMatrix->Sample(QStringLiteral("ID%1").arg(i + 1));
            sample->setReportInfo(15, rows[i].op);
            sample->setReportInfo(28, rows[i].trial);
            sample->setReportInfo(1, QString::number(rows[i].part));
        }
    }

    // Every appraiser and trial with parts 1..parts, trial by trial, the parts backwards.
    static std::vector<GRRSample> full(const QStringList& ops, const QStringList& trials, long parts)
    {
        std::vector<GRRSample> rows;
        for (const QString& trial : trials)
            for (const QString& op : ops)
                for (long part = parts; part >= 1; --part)
                    rows.push_back({op, trial, part});
        return rows;
    }

    static QStringList Ids(const vq::Variant& v)
    {
        QStringList out;
        if (v.IsArray())
            for (const vq::Variant& x : v.Array().Data())
                out << x.ToString();
        return out;
    }
};

} // namespace charttest
