/*
 * Lays out the features of the data matrix as rows of the All Data grid, in a walk meant to run
 * twice: without a grid to count rows, then with one to write them. The row records are sized from
 * the count, so both passes must take the same rows. Whether a characteristic title repeats
 * depends on a title memory that outlives the calls, which is why each fill resets it first. The
 * row kinds recorded during the walk are read back at its end to number the Char and Feat columns.
 */
#include "GridFill.h"

#include "DataMatrixGlobals.h"
#include "GridCharts.h"
#include "GridColumns.h"
#include "GridFillInternal.h"
#include "MainEnablingTable.h"
#include "RuntimeError.h"
#include "SpecState.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"

#include <array>

namespace {

QString label(const char* name) { return QStringLiteral("frmVelquor: ") + QLatin1String(name); }

// The title memory kept between title rows of one fill.
struct TitleMemory {
    std::array<QString, 4> texts;
    // Both counters count title rows written, named ones included: an unnamed characteristic after
    // one named title becomes "Characteristic: 2".
    long characteristics = 0;
    long features = 0;
};
TitleMemory& titleMemory()
{
    static TitleMemory memory;
    return memory;
}

// A kind without a slot of its own falls into slot 0, which the characteristic title uses.
int titleSlot(long kind) { return kind == rkFeatureTitle ? 1 : kind == rkSectionTitle ? 3 : kind == rkSectionNote ? 2 : 0; }

struct TitleLook {
    QString text;
    long lines = 1;
    bool takesRow = false;
    long back = 0;
};

// A stored count below 1 becomes 1 and a fraction is cut, so 2.7 gives 2.
long lineCount(const vq::Variant& v) { return std::max(1L, static_cast<long>(v.ToDouble())); }

// Works out text, height, colour and whether a row is needed, without touching the grid. For a
// characteristic title it also stores the text in the memory, even when counting, so call it once
// per title: a second call would see a repeat and take no row.
TitleLook titleLook(const clsFeature& feature, long kind, bool counting)
{
    TitleMemory& memory = titleMemory();
    TitleLook look;
    switch (kind) {
    case rkBlank:
        look = {QStringLiteral(" "), 1, true, -1};
        break;
    case rkCharTitle:
        look.text = feature.FeatureInfo(11).ToString();
        look.lines = lineCount(feature.FeatureInfo(12));
        if (look.text.isEmpty()) {
            look.text = QStringLiteral("Characteristic: ") + QString::number(memory.characteristics + 1);
            look.lines = 1;
        }
        look.back = GridRGB(191, 219, 255);
        // The memory holds the stored text, so features without one share the generated title.
        look.takesRow = !VQ_FGADWriteTitleSame(feature.FeatureInfo(11).ToString(), kind, false, false);
        break;
    case rkFeatureTitle:
        look.text = feature.FeatureInfo(2).ToString();
        look.lines = lineCount(feature.FeatureInfo(3));
        if (look.text.isEmpty()) {
            look.text = QStringLiteral("Feature: ") + QString::number(memory.features + 1);
            look.lines = 1;
        }
        // Holds even for an unnamed feature, which is why the fill can advance its row without
        // testing the result.
        look.takesRow = true;
        look.back = GridRGB(221, 235, 255);
        break;
    case rkSectionTitle:
    case rkSectionNote:
        look.text = feature.FeatureInfo(kind == rkSectionTitle ? 5 : 8).ToString();
        look.lines = lineCount(feature.FeatureInfo(kind == rkSectionTitle ? 6 : 9));
        look.takesRow = !look.text.isEmpty();
        look.back = kind == rkSectionTitle ? GridRGB(254, 177, 69) : GridRGB(254, 219, 116);
        break;
    case rkTotalProfileWCTitle:
        look = {QStringLiteral("Total Profile (Worst Case)"), 1, true, GridRGB(247, 211, 159)};
        break;
    default:
        break;
    }
    // The counting pass leaves the numbers alone; they affect only the text, not the number of
    // rows.
    if (look.takesRow && !counting) {
        if (kind == rkCharTitle)
            ++memory.characteristics;
        else if (kind == rkFeatureTitle)
            ++memory.features;
    }
    return look;
}

} // namespace

// One line gives 350 twips and two give 550; from 32 lines on the height stays at 6550.
long GridTitleHeight(long lines) { return std::min(lines, 32L) * 200 + 150; }

// After a reset no slot holds an empty text, so the first characteristic without a title still
// gets its row, and those directly after it count as repeats.
bool VQ_FGADWriteTitleSame(const QString& title, long kind, bool initialize, bool checkOnly)
{
    return vq::Trap(label("VQ_FGADWriteTitleSame"), false, [&] {
        TitleMemory& memory = titleMemory();
        if (initialize) {
            memory.texts.fill(QStringLiteral("[None]"));
            memory.characteristics = memory.features = 0;
            return false;
        }
        QString& slot = memory.texts[static_cast<std::size_t>(titleSlot(kind))];
        if (title == slot)
            return true;
        if (!checkOnly)
            slot = title;
        return false;
    });
}

// Without a grid it only answers whether a row is needed. With one, the row must lie within the
// sized row records, and a title that needs no row leaves grid and record untouched.
bool VQ_FGADWriteTitle(vq::FlexGrid* g, const QString& featureID, long kind, long row, int grid)
{
    return vq::Trap(label("VQ_FGADWriteTitle"), false, [&] {
        // The PPAP grid lists the items of a loaded specification.
        const bool specification = grid == gdPPAP && !gSpecState().SpecName.isEmpty();
        const std::shared_ptr<clsFeature> feature = (specification ? gSpecMatrix : gDataMatrix)->Feature(featureID);
        if (!feature)
            return false;
        const TitleLook look = titleLook(*feature, kind, g == nullptr);
        if (!g || !look.takesRow)
            return look.takesRow;
        GridInfo& info = gGridInfo[static_cast<std::size_t>(grid)];
        const long back = kind == rkBlank ? g->BackColor() : look.back;
        // Text in the background colour keeps the divider's cells looking empty.
        const long fore = kind == rkBlank ? back : 0;
        if (info.lngTitleColStart >= 0)
            for (long c = info.lngTitleColStart; c < g->Cols(); ++c)
                GridCellWrite(*g, row, c, look.text, vq::flexAlignLeftCenter, back, fore);
        // The same text stands in every cell from the title column on, so merging the row shows it
        // as one wide title.
        g->setMergeRow(static_cast<int>(row), true);
        GridRow& record = info.tpRows[static_cast<std::size_t>(row)];
        if (kind != rkBlank)
            g->setRowHeight(static_cast<int>(row), static_cast<int>(GridTitleHeight(look.lines)));
        else if (grid == gdPPAP)
            g->setRowHeight(static_cast<int>(row), 5); // a hairline between items

        // Read back from the grid because a divider in the All Data grid sets no height of its
        // own.
        record.lngHeight = g->RowHeight(static_cast<int>(row));
        record.enRowType = kind;
        record.strFeatureID = featureID;
        return true;
    });
}

// Needs the row kinds of the finished fill, as both numberings are derived from them alone.
bool VQ_FGADWriteCharFeatCols(vq::FlexGrid& g)
{
    return vq::TrapOk(label("VQ_FGADWriteCharFeatCols"), [&] {
        GridInfo& info = gGridInfo[gdAllData];
        const long first = info.lngFixedRows, last = static_cast<long>(info.tpRows.size());
        auto kindAt = [&](long r) { return info.tpRows[static_cast<std::size_t>(r)].enRowType; };
        if (const long col = info.Column(gcChar); col >= 0) {
            long c = 1;
            bool seen = false;
            for (long r = first; r < last; ++r) {
                // Looks past section rows to the row they introduce, so a section title above a
                // new characteristic already carries the new number.
                long k = r;
                while (k < last && (kindAt(k) == rkSectionTitle || kindAt(k) == rkSectionNote))
                    ++k;
                if (k < last) {
                    if (kindAt(k) == rkCharTitle) {
                        // Counts up only once other rows have followed the last characteristic
                        // title. With rows section, characteristic, feature, axis, section,
                        // characteristic the numbers are 1, 1, 1, 1, 2, 2.
                        if (seen)
                            ++c;
                        seen = false;
                    } else {
                        seen = true;
                    }
                }
                GridCellWrite(g, r, col, QString::number(c), vq::flexAlignCenterCenter, kGridWhite, 0);
            }
            g.setMergeCol(static_cast<int>(col), true);
        }
        if (const long col = info.Column(gcFeat); col >= 0) {
            long f = 1;
            bool seen = false, inWorstCase = false;
            for (long r = first; r < last; ++r) {
                const long kind = kindAt(r);
                if (kind >= rkCharTitle && kind <= rkSectionNote) {
                    // The first heading after other rows starts a new feature, and headings
                    // directly below it share its number. After a worst-case block the number
                    // stays, because the feature title below that block belongs to the same
                    // feature.
                    if (seen && !inWorstCase)
                        ++f;
                    seen = inWorstCase = false;
                } else if (kind == rkTotalProfileWCTitle) {
                    inWorstCase = true;
                } else {
                    seen = true;
                }
                // The blanks make the text differ from the same number in the Char column, so the
                // two cannot merge sideways in a title row.
                GridCellWrite(g, r, col, QStringLiteral(" ") + QString::number(f) + QStringLiteral(" "),
                              vq::flexAlignCenterCenter, kGridWhite, 0);
            }
            g.setMergeCol(static_cast<int>(col), true);
        }
    });
}

bool VQ_FGADDataFill(vq::FlexGrid* g, long& rows, const GridFillProgress* progress)
{
    // Remembered so that a caller who had already switched redraw off gets it back off.
    bool redrawWasOn = g && g->Redraw();
    const bool ok = vq::Trap(label("VQ_FGADDataFill"), false, [&] {
        if (g) {
            g->setRedraw(false);
            VQ_FGADChartInitialize(gdAllData, *g);
        }
        VQ_FGADWriteTitleSame(QString(), 0, true, false);
        GridInfo& info = gGridInfo[gdAllData];
        long row = info.lngFixedRows;
        const QStringList features = gDataMatrix ? gDataMatrix->FeatureKeys() : QStringList();
        if (progress && progress->start)
            progress->start(static_cast<long>(features.size()) - 1);
        for (int j = 0; j < features.size(); ++j) {
            const QString& featureID = features[j];
            const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(featureID);
            // A cancel leaves before rows is set and before the numbering columns are written.
            if (progress && progress->step && progress->step(j, feature->FeatureInfo(2).ToString()))
                return false;
            if (VQ_FGADWriteTitle(g, featureID, rkSectionTitle, row))
                ++row;
            if (VQ_FGADWriteTitle(g, featureID, rkSectionNote, row))
                ++row;
            // The worst-case block starts right below the title. With the title in row 10 and a
            // block of 3 rows, the feature title goes to row 14.
            if (VQ_FGADWriteTitle(g, featureID, rkCharTitle, row))
                row += VQ_FGADWriteProfileWC(g, featureID, row + 1, false) + 1;
            VQ_FGADWriteTitle(g, featureID, rkFeatureTitle, row);
            ++row;
            for (const QString& axisID : feature->AxisKeys())
                if (axisID != kProfileWorstCaseAxisID)
                    row += VQ_FGADWriteAxis(g, featureID, axisID, row, false);
            VQ_FGADWriteTitle(g, featureID, rkBlank, row);
            ++row;
        }
        if (g)
            VQ_FGADWriteCharFeatCols(*g);
        rows = row;
        return true;
    });
    if (g && redrawWasOn && !g->Redraw())
        g->setRedraw(true);
    return ok;
}
