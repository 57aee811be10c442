#include "GridLoad.h"

#include "DataMatrixGlobals.h"
#include "FlexGridView.h"
#include "GridColumns.h"
#include "GridLayout.h"
#include "PlainGridFill.h"
#include "RuntimeError.h"
#include "SpecState.h"
#include "basDataInterface.h"
#include "basMisc.h"
#include "clsDataMatrix.h"
#include "frmVelquor.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// The "Loading Data" dialog: the feature being filled, a bar and Cancel, which asks first
// because a cancelled load leaves no data.
class frmDataLoad : public QDialog {
public:
    explicit frmDataLoad(QWidget* owner) : QDialog(owner)
    {
        setObjectName(QStringLiteral("frmDataLoad"));
        setWindowTitle(QStringLiteral("Loading Data"));
        setModal(true);
        auto* layout = new QVBoxLayout(this);
        m_message = new QLabel(this);
        m_bar = new QProgressBar(this);
        m_bar->setTextVisible(false);
        auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
        cancel->setObjectName(QStringLiteral("cmdCancel"));
        layout->addWidget(m_message);
        layout->addWidget(m_bar);
        layout->addWidget(cancel, 0, Qt::AlignRight);
        connect(cancel, &QPushButton::clicked, this, [this] {
            if (MCMsgBox(QStringLiteral("Cancel Import"),
                         QStringLiteral("Cancelling now will clear all data.\r\n\r\nDo you wish to cancel?"),
                         mbYesNo | mbQuestion, this) == 6)
                m_cancel = true;
        });
        resize(360, 110);
    }
    GridFillProgress Progress()
    {
        GridFillProgress p;
        p.start = [this](long maximum) {
            m_bar->setRange(0, static_cast<int>(std::max(0L, maximum)));
            m_bar->setValue(0);
        };
        p.step = [this](long value, const QString& message) {
            m_bar->setValue(static_cast<int>(value));
            m_message->setText(message);
            QCoreApplication::processEvents();
            return m_cancel;
        };
        return p;
    }

private:
    QLabel* m_message = nullptr;
    QProgressBar* m_bar = nullptr;
    bool m_cancel = false;
};

struct CursorMemory {
    int col = 0, row = 0, top = 0, left = 0;
    bool kept = false;
};

CursorMemory remember(const vq::FlexGrid& g, bool keepCell)
{
    CursorMemory m;
    m.kept = keepCell;
    if (keepCell)
        m = {g.Col(), g.Row(), g.TopRow() - g.FixedRows(), g.LeftCol() - g.FixedCols(), true};
    return m;
}

void restore(vq::FlexGrid& g, const CursorMemory& m)
{
    if (g.Rows() == 0 || g.Cols() == 0)
        return;
    if (m.kept) {
        g.setRow(std::clamp(m.row, g.FixedRows(), g.Rows() - 1));
        g.setCol(std::clamp(m.col, g.FixedCols(), g.Cols() - 1));
        g.setTopRow(g.FixedRows() + m.top);
        g.setLeftCol(g.FixedCols() + m.left);
    } else {
        g.setCol(g.FixedCols());
        g.setRow(g.FixedRows());
        g.setTopRow(g.FixedRows());
        g.setLeftCol(g.FixedCols());
    }
}

// Builds both grids; false when the user cancelled the All Data fill.
bool buildGrids(frmVelquor& window, bool keepCell, const GridFillProgress* progress)
{
    bool finished = true;
    if (!gSpecState().SpecLoading) {
        vq::FlexGrid& g = window.Grid(gdAllData)->Grid();
        const CursorMemory cursor = remember(g, keepCell);
        finished = VQ_FGADGridLoad(g, progress);
        if (finished)
            restore(g, cursor);
    }
    PlainGridFill(*window.Grid(gdPPAP), gdPPAP);
    return finished;
}

} // namespace

bool VQ_FGDataLoad(frmVelquor& window, bool clear, bool keepCell)
{
    bool loaded = false;
    vq::TrapOk(QStringLiteral("frmVelquor: VQ_FGDataLoad"), [&] {
        if (clear && !(gSpecState().SpecLoading ? DISXClear(true) : DIMXClear(true)))
            return;
        const long samples = gDataMatrix ? gDataMatrix->SampleCount(false) : 0;
        const long features = gDataMatrix ? gDataMatrix->FeatureCount() : 0;
        if (!GridLoadNeedsProgress(samples, features, gSpecState().SpecLoading, false)) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            buildGrids(window, keepCell, nullptr);
            QApplication::restoreOverrideCursor();
            loaded = true;
            return;
        }
        auto dialog = std::make_unique<frmDataLoad>(&window);
        dialog->show();
        const GridFillProgress progress = dialog->Progress();
        const bool finished = buildGrids(window, keepCell, &progress);
        dialog->close();
        if (!finished) {
            // A cancelled load leaves an empty matrix and empty grids.
            DIMXClear(false);
            buildGrids(window, false, nullptr);
            return;
        }
        loaded = true;
    });
    for (int g = 0; g < 2; ++g)
        if (!window.Grid(g)->Grid().Redraw())
            window.Grid(g)->Grid().setRedraw(true);
    DIDTMUpdateExists();
    return loaded;
}

GridCell VQ_FGCurrentCell(const frmVelquor& window, int grid)
{
    if (grid != gdAllData)
        return PlainGridCell(*window.Grid(grid), grid);
    GridCell cell;
    const vq::FlexGrid& g = window.Grid(grid)->Grid();
    const GridInfo& info = gGridInfo[gdAllData];
    const int row = g.Row(), col = g.Col();
    if (row < info.lngFixedRows || row >= static_cast<int>(info.tpRows.size()) || col < 0 ||
        col >= static_cast<int>(info.tpColumns.size()))
        return cell;
    const GridColumn& column = info.tpColumns[static_cast<std::size_t>(col)];
    const GridRow& record = info.tpRows[static_cast<std::size_t>(row)];
    cell.columnID = column.lngColumnID;
    cell.rightOfFeat = col > info.Column(gcFeat);
    cell.rowKind = record.enRowType;
    cell.featureID = record.strFeatureID;
    cell.axisID = record.strAxisID;
    cell.sampleKey = column.strSampleID;
    cell.gdtFont = g.CellStyleAt(row, col).fontName == QLatin1String("VQGDT");
    return cell;
}

QString VQ_FGLastRowText(const frmVelquor& window, long columnID)
{
    const vq::FlexGrid& g = window.Grid(gdAllData)->Grid();
    const long col = gGridInfo[gdAllData].Column(columnID);
    if (col < 0 || col >= g.Cols() || g.Rows() <= g.FixedRows())
        return QString();
    return g.TextMatrix(g.Rows() - 1, static_cast<int>(col));
}
