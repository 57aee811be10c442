/*
 * Turns the stored column definitions into a grid's column table and keeps the lookup from key to
 * position in step with the display order. VQ_FGColsInitialize appends the columns in id order
 * with their fixed-row texts and ends by calling VQ_FGColsSort, which reorders them and rebuilds
 * the lookup. Both work on the grid's entry in gGridInfo. The lookup mixes decimal column ids with
 * sample ids, which the sort recognises by their "ID" prefix, so tpColumns and dicColumns have to
 * change together.
 */
#include "GridColumns.h"

#include "DataMatrixGlobals.h"
#include "IdentifierArray.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "basSettings.h"
#include "clsDataMatrix.h"

#include <cmath>

namespace {

QString label(const char* name) { return QStringLiteral("frmVelquor: ") + QLatin1String(name); }

long leadingWhole(const QString& text) { return static_cast<long>(std::trunc(vq::LeadingNumber(text))); }

QStringList sampleIDs()
{
    return gDataMatrix ? IdentifierList(gDataMatrix->SampleEnum(false)) : QStringList();
}

// The fixed-row text of a sample column for one fixed-row kind.
QString fixedRowText(const QString& sampleID, int kind, long titleChars)
{
    // A negative kind is passed on negated as the third argument, so -7 asks with (-1, 7), and
    // titleChars plays no part in it.
    if (kind < 0)
        return DISMInfo(sampleID, -1, -kind, 0).ToString();
    return DISMInfo(sampleID, kind, -1, titleChars).ToString();
}

} // namespace

GridColumnDefinition GridColumnDefinitionParse(const QString& text)
{
    GridColumnDefinition d;
    const QStringList fields = (text.isEmpty() ? QStringLiteral(" ") : text).split(QLatin1Char(','));
    if (fields.size() < 4)
        return d;
    d.defined = true;
    d.show = leadingWhole(fields[0]);
    // Rounded first, then held to the range: 5200 becomes 4000 and -10 becomes 0.
    d.width = std::clamp(static_cast<long>(std::llround(vq::LeadingNumber(fields[1]))), 0L, 4000L);
    const long alignment = leadingWhole(fields[2]);
    // Keeps the result within 0 to 9: 12 falls back to 4, -1 becomes 0.
    d.alignment = alignment >= 10 ? 4 : static_cast<int>(std::max(0L, alignment));
    d.title = fields[3];
    return d;
}

bool GridColumnHidden(long show, int grid)
{
    return grid == gdPPAP ? (show == 0 || show == 2) : (show == 0 || show == 3);
}

bool VQ_FGColsInitialize(int grid)
{
    return vq::TrapOk(label("VQ_FGColsInitialize"), [&] {
        GridInfo& info = gGridInfo[static_cast<std::size_t>(grid)];
        // The old table is gone from here on, so after an error the grid has an empty or partly
        // built one.
        info.dicColumns.RemoveAll();
        info.tpColumns.clear();
        const long titleChars = static_cast<long>(INIValueGet(131).ToDouble());
        const QStringList samples = sampleIDs();
        const bool noSamples = samples.isEmpty();
        // At least one text is allocated, because strFixedText[0] is written below without a test.
        const std::size_t fixedRows = static_cast<std::size_t>(std::max(1L, info.lngFixedRows));
        bool titleColSet = false;
        for (long id = gcLine; id <= gcLastColumn; ++id) {
            const GridColumnDefinition d = GridColumnDefinitionParse(
                id == gcLine ? QStringLiteral("1,500,4,Line,0") : INIValueGet(59, id).ToString());
            // An undefined id takes no position and gets no key, so positions and ids drift apart
            // from here on.
            if (!d.defined)
                continue;
            long width = d.width;
            if (id == gcAxis)
                width = INIValueGet(156).ToDouble() != 0 ? 1750 : 750;
            else if (id == gcNominal)
                width = INIValueGet(206).ToDouble() != 0 ? 3000 : 2000;
            // With three samples column 9 becomes three grid columns; without samples it stays one
            // column that shows the definition's title.
            const long subColumns = id == gcSamples && !noSamples ? samples.size() : 1;
            for (long j = 0; j < subColumns; ++j) {
                const long n = static_cast<long>(info.tpColumns.size());
                GridColumn c;
                c.bolHidden = GridColumnHidden(d.show, grid);
                c.lngColumnID = id;
                c.lngWidth = width;
                c.intAlignment = grid == gdPPAP && id == gcSamples && noSamples ? 6 : d.alignment;
                // Stays -1 until the first defined column with an id of 4 or more. With ids 0 to 4
                // all defined that is position 4, which the sort leaves alone because it places
                // those ids first.
                if (id < gcItem) {
                    info.lngTitleColStart = -1;
                } else if (!titleColSet) {
                    info.lngTitleColStart = n;
                    titleColSet = true;
                }
                // The id leads to the first of several sample columns; the others are found by
                // their sample id.
                if (j == 0)
                    info.dicColumns.Add(QString::number(id), n);
                c.strFixedText.assign(fixedRows, QString());
                if (id == gcSamples && !noSamples) {
                    c.strSampleID = samples[static_cast<int>(j)];
                    info.dicColumns.Add(c.strSampleID, n);
                    c.strFixedText[0] = QStringLiteral("File: ") + QString::number(j + 1);
                    // Row 0 holds the file number, so the kinds start at row 1 and those beyond
                    // the fixed rows are dropped: three fixed rows show at most two kinds.
                    for (std::size_t k = 0; k < info.intFixedRowKinds.size() && k + 1 < fixedRows; ++k)
                        c.strFixedText[k + 1] = fixedRowText(c.strSampleID, info.intFixedRowKinds[k], titleChars);
                } else {
                    c.strFixedText[0] = d.title;
                }
                info.tpColumns.push_back(std::move(c));
            }
        }
        // The sort traps its own errors and reports them as false; raising here makes this call
        // fail as well.
        if (!VQ_FGColsSort(grid))
            vq::Raise(vq::errInvalidCall);
    });
}

bool VQ_FGColsSort(int grid)
{
    return vq::TrapOk(label("VQ_FGColsSort"), [&] {
        GridInfo& info = gGridInfo[static_cast<std::size_t>(grid)];
        const QStringList keys = info.dicColumns.Keys();
        if (keys.isEmpty())
            return;
        const long samplesAfterStats = static_cast<long>(INIValueGet(68).ToDouble());
        const bool noSamples = sampleIDs().isEmpty();
        QStringList order;
        // Takes the keys with ids in the range, in the order Keys() gave them. A sample key does
        // not convert to a number and so is passed over.
        auto byID = [&](long from, long to) {
            for (const QString& k : keys) {
                bool numeric = false;
                const long id = k.toLong(&numeric);
                if (numeric && id >= from && id <= to)
                    order << k;
            }
        };
        // With samples present key "9" is left out, since it points to the same column as the
        // first sample id and would put that column in twice.
        auto samplesPass = [&] {
            if (noSamples)
                byID(gcSamples, gcSamples);
            else
                for (const QString& k : keys)
                    if (k.startsWith(QLatin1String("ID"), Qt::CaseInsensitive))
                        order << k;
        };
        auto statisticsPasses = [&] {
            byID(50, 61);
            byID(40, 49);
            byID(62, 63);
            byID(10, 39);
        };
        // Ids 0..8 are placed by id, so a column left undefined cannot pull a sample key forward.
        byID(0, 4);
        byID(66, 67);
        byID(5, 6);
        byID(64, 65);
        byID(7, 8);
        byID(68, 76);
        if (samplesAfterStats == 0) {
            samplesPass();
            statisticsPasses();
        } else if (samplesAfterStats == 1) {
            statisticsPasses();
            samplesPass();
        } else {
            // With other values no sample key enters the order, so the rebuilt table has no sample
            // columns.
            statisticsPasses();
        }
        std::vector<GridColumn> sorted;
        sorted.reserve(static_cast<std::size_t>(order.size()));
        // Reads the old positions through dicColumns, so this has to run before the lookup is
        // cleared.
        for (const QString& k : order)
            sorted.push_back(info.tpColumns[static_cast<std::size_t>(info.dicColumns.Value(k))]);
        info.tpColumns = std::move(sorted);
        info.dicColumns.RemoveAll();
        bool sampleSeen = false;
        for (int n = 0; n < order.size(); ++n) {
            const QString& k = order[n];
            info.dicColumns.Add(k, n);
            const bool isSample = k.startsWith(QLatin1String("ID"), Qt::CaseInsensitive) || k == QLatin1String("9");
            if (isSample && !sampleSeen) {
                sampleSeen = true;
                // Gives the first sample column its second key again; the single column without
                // samples already went in as "9".
                if (k != QLatin1String("9"))
                    info.dicColumns.Add(QStringLiteral("9"), n);
                info.lngSampleColStart = n;
            }
            if (k == QLatin1String("50"))
                info.lngChartColStart = n;
            if (k == QLatin1String("62"))
                info.lngColumnStatColStart = n;
        }
    });
}
