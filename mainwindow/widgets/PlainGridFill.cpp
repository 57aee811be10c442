/*
 * Writes a matrix into a grid, one row per axis and one column per sample, and remembers which
 * feature, axis and sample each row and column stands for. The cell lookup answers from that
 * remembered layout and not from the grid's text, so it is right only while the grid's rows and
 * columns are those of the last fill. Layouts are kept per grid number for the life of the
 * program.
 */
#include "PlainGridFill.h"

#include "DataMatrixGlobals.h"
#include "FlexGridView.h"
#include "IdentifierArray.h"
#include "basDataInterface.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "clsSample.h"

#include <map>
#include <vector>

namespace {

// Columns before the samples, with the All Data column id each stands for.
const char* const kTitles[] = {"Line", "Char", "Feat", "Axis", "Nominal", "+ Tol", "- Tol"};
// Runs index by index with kTitles, and kFirstSample is the length of both: a column added to one
// must be added to all three.
const long kColumnIDs[] = {ciLine, ciChar, ciFeat, 5, ciNominal, 7, 8};
constexpr int kFirstSample = 7;

struct RowInfo {
    QString featureID;
    QString axisID;
};

struct Layout {
    std::vector<RowInfo> rows;   // per grid row (row 0 the titles)
    QStringList sampleKeys;      // per sample column
};

// Indexing with a new grid number creates its empty layout.
std::map<int, Layout>& layouts()
{
    static std::map<int, Layout> table;
    return table;
}

QString shown(const vq::Variant& value) { return DIDTValueFormat(value, true).ToString(); }

} // namespace

void PlainGridFill(vq::FlexGridView& view, int grid)
{
    vq::FlexGrid& g = view.Grid();
    Layout& layout = layouts()[grid];
    layout = Layout{};
    // Grid 1 shows the specification matrix only when that has features and the data matrix is
    // absent or has none. Otherwise the data matrix is taken, which may be null and then leaves
    // just the titles.
    const std::shared_ptr<clsDataMatrix> matrix = grid == 1 && gSpecMatrix && gSpecMatrix->FeatureCount() > 0 &&
                                                          (!gDataMatrix || gDataMatrix->FeatureCount() == 0)
                                                      ? gSpecMatrix
                                                      : gDataMatrix;
    if (matrix)
        layout.sampleKeys = IdentifierList(matrix->SampleEnum(false));
    g.setRows(1);
    g.setCols(kFirstSample + static_cast<int>(layout.sampleKeys.size()));
    g.setFixedRows(0);
    g.setFixedCols(0);
    for (int c = 0; c < kFirstSample; ++c)
        g.setTextMatrix(0, c, QString::fromLatin1(kTitles[c]));
    for (int s = 0; s < layout.sampleKeys.size(); ++s) {
        g.setTextMatrix(0, kFirstSample + s, matrix->Sample(layout.sampleKeys[s])->FileInfo(1));
        g.setColWidth(kFirstSample + s, 1300);
    }
    // An empty entry for the title row keeps the index into rows equal to the grid row.
    layout.rows.push_back({});
    if (matrix) {
        long characteristic = 0;
        for (const QString& featureID : matrix->FeatureKeys()) {
            const std::shared_ptr<clsFeature> feature = matrix->Feature(featureID);
            ++characteristic;
            for (const QString& axisID : feature->AxisKeys()) {
                const std::shared_ptr<clsAxis> axis = feature->Axis(axisID);
                const int r = g.Rows();
                g.setRows(r + 1);
                g.setTextMatrix(r, 0, QString::number(r));
                g.setTextMatrix(r, 1, QString::number(characteristic));
                g.setTextMatrix(r, 2, feature->FeatureInfo(2).ToString());
                g.setTextMatrix(r, 3, axis->AxisInfo(2).ToString());
                // Columns 4 to 6 take axis items 3 to 5: nominal and the two tolerances.
                for (int c = 4; c <= 6; ++c)
                    g.setTextMatrix(r, c, shown(axis->AxisInfo(c - 1)));
                // A sample without a measurement on this axis leaves its cell blank.
                for (int s = 0; s < layout.sampleKeys.size(); ++s)
                    if (const std::shared_ptr<clsActual> actual = axis->Actual(layout.sampleKeys[s]))
                        g.setTextMatrix(r, kFirstSample + s, shown(actual->ActualInfo(0)));
                layout.rows.push_back({featureID, axisID});
            }
        }
    }
    if (g.Rows() > 1)
        g.setFixedRows(1);
    g.setColWidth(2, 1800);
    view.viewport()->update();
}

GridCell PlainGridCell(const vq::FlexGridView& view, int grid)
{
    GridCell cell;
    const auto it = layouts().find(grid);
    const vq::FlexGrid& g = view.Grid();
    // A grid never filled, the title row and a row beyond the layout all give an empty cell.
    if (it == layouts().end() || g.Row() < 1 || g.Row() >= static_cast<int>(it->second.rows.size()))
        return cell;
    const Layout& layout = it->second;
    const int col = g.Col();
    // Columns from 7 on are samples: column 9 is ciSample with sample key 9 - 7 = 2, the third.
    cell.columnID = col < kFirstSample ? kColumnIDs[col] : ciSample;
    cell.rightOfFeat = col > 2;
    cell.rowKind = rkAxis;
    cell.featureID = layout.rows[static_cast<std::size_t>(g.Row())].featureID;
    cell.axisID = layout.rows[static_cast<std::size_t>(g.Row())].axisID;
    if (col >= kFirstSample && col - kFirstSample < layout.sampleKeys.size())
        cell.sampleKey = layout.sampleKeys[col - kFirstSample];
    return cell;
}
