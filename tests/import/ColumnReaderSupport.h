#pragma once
// Shared by the tests of the column-aligned text readers: a report read through the reader of a
// template written for the test, and short ways to look at the staged sample.

#include "ImportTestSupport.h"

#include <utility>

// A report line with each text beginning at its 1-based column.
inline QString Columns(std::initializer_list<std::pair<int, const char*>> parts)
{
    QString line;
    for (const auto& [column, text] : parts) {
        if (!*text)
            continue;
        EXPECT_LE(line.size(), column - 1) << "texts overlap at column " << column;
        line += QString(std::max<qsizetype>(0, column - 1 - line.size()), u' ') + QString::fromUtf8(text);
    }
    return line;
}

class ColumnReaderTest : public ImportEngineTest {
protected:
    // Loads the template and reads the report lines into a fresh staged sample.
    bool read(const QByteArray& ini, const QStringList& lines)
    {
        EXPECT_TRUE(loadTemplate(ini));
        reader = std::make_unique<clsAddRemoveFiles>();
        reader->setHeading("report.txt");
        return reader->AR_DSAdd(lines.join("\r\n"));
    }
    std::shared_ptr<clsSampleNew> staged() const { return reader->StagedSample(); }
    std::vector<std::shared_ptr<clsFeature>> features() const { return StagedFeatures(*reader); }
    static std::vector<std::shared_ptr<clsAxis>> axes(const clsFeature& f)
    {
        std::vector<std::shared_ptr<clsAxis>> out;
        for (const QString& id : f.AxisKeys())
            out.push_back(f.Axis(id));
        return out;
    }
    static QStringList names(const clsFeature& f)
    {
        QStringList out;
        for (const auto& a : axes(f))
            out << a->AxisInfo(2).ToString();
        return out;
    }
    static QString info(const clsAxis& a, long i) { return a.AxisInfo(i).ToString(); }
    // A value of the staged sample's measured value; "<none>" when the axis has none.
    QString value(const clsAxis& a, long i) const
    {
        const auto actual = a.Actual(staged()->SampleID());
        return actual ? actual->ActualInfo(i).ToString() : QStringLiteral("<none>");
    }
    // A number held as text or as a number, rounded to 9 decimals for comparison.
    static double number(const vq::Variant& v) { return std::round(v.ToDouble() * 1e9) / 1e9; }

    std::unique_ptr<clsAddRemoveFiles> reader;
};
