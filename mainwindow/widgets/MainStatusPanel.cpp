/*
 * Builds the status bar as labels kept in a map by key, and refills them from the program state,
 * the data matrix and the grid services. A full update sets the counts, then the two names, and
 * ends in the selection update, which describes the first grid's current cell beside both grids.
 * The code here gathers plain values into structs, and separate text functions turn them into the
 * wording shown. The updates use the looked-up panels without a null test, so a key they use must
 * have been added in the constructor. The clock runs apart from all this on its own timer.
 */
#include "MainStatusPanel.h"

#include "DataMatrixGlobals.h"
#include "FlexGridView.h"
#include "MainCommandServices.h"
#include "MainStatusTexts.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "SpecState.h"
#include "Units.h"
#include "basDataInterface.h"
#include "basDataInterfaceFile.h"
#include "basSettings.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "frmVelquor.h"

#include <QLabel>
#include <QStatusBar>
#include <QTime>
#include <QTimer>

#include <cmath>

namespace {

// The procedure's name as vq::TrapOk is given it: label("VQ_SBResize") makes "frmVelquor:
// VQ_SBResize".
QString label(const char* procedure) { return QStringLiteral("frmVelquor: ") + QLatin1String(procedure); }

// Each key names its panel in the map and also tells StatusPanelText which count to word, so a key
// renamed here must be renamed there too.
const char* const kCountPanels[] = {"SampleCount", "LineCount", "CharCount", "FeatureCount", "ItemCount"};

// Side-panel colours: normal, and while a specification is loaded.
const QColor kPanelColour(104, 142, 190);
const QColor kPanelSpecColour(174, 199, 249);

// The axis line of the selection panel: name, nominal and tolerances, then the row kind's word.
QString axisLine(const clsAxis& axis, long rowKind)
{
    // Nominal and tolerances go through the display format; the name, item 2, is shown as stored.
    auto value = [&](long info) { return DIDTValueFormat(axis.AxisInfo(info), true).ToString(); };
    QString text = axis.AxisInfo(2).ToString() + QStringLiteral("   ") + value(3) + QStringLiteral("    ") + value(4) +
                   QStringLiteral("    ") + value(5);
    switch (rowKind) {
    case rkBonus: return text + QStringLiteral("    Bonus");
    case rkTotalProfile: return text + QStringLiteral("    Total Profile");
    case rkMin: return text + QStringLiteral("    Min");
    case rkMax: return text + QStringLiteral("    Max");
    default: return text;
    }
}

} // namespace

// The labels and the timer are children of the status bar, which deletes them; m_panels only
// points to them.
MainStatusPanel::MainStatusPanel(frmVelquor& window)
    : m_window(window)
{
    QStatusBar* bar = window.statusBar();
    bar->setObjectName(QStringLiteral("sbSB"));
    // The counts and names sit at the left, the key lights and the clock at the right.
    auto add = [&](const QString& key, bool permanent) {
        auto* panel = new QLabel(bar);
        panel->setObjectName(QStringLiteral("sbSB_") + key);
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setContentsMargins(4, 0, 4, 0);
        // A permanent widget stays visible while the status bar shows a temporary message; the
        // others may be covered by it.
        if (permanent)
            bar->addPermanentWidget(panel);
        else
            bar->addWidget(panel);
        m_panels[key] = panel;
        return panel;
    };
    for (const char* key : kCountPanels)
        add(QString::fromLatin1(key), false)->setMinimumWidth(static_cast<int>(vq::TwipsToPixelsX(1500)));
    // The two name panels get no width here, because VQ_SBResize sets it from the window's width.
    add(QStringLiteral("FormDesign"), false);
    add(QStringLiteral("Template"), false);
    add(QStringLiteral("CAPS"), true)->setText(QStringLiteral("CAPS"));
    add(QStringLiteral("NUM"), true)->setText(QStringLiteral("NUM"));
    add(QStringLiteral("Clock"), true);
    m_clock = new QTimer(bar);
    QObject::connect(m_clock, &QTimer::timeout, bar, [this] { clockUpdate(); });
    // The clock shows whole minutes, so a tick every 15 seconds leaves it at most about 15 seconds
    // behind. The first tick comes only after that time, hence the direct call that follows.
    m_clock->start(15000);
    clockUpdate();
}

// Null for a key that was never added.
QLabel* MainStatusPanel::Panel(const QString& key) const
{
    const auto it = m_panels.find(key);
    return it == m_panels.end() ? nullptr : it->second;
}

long MainStatusPanel::SampleCount() const { return gDataMatrix ? gDataMatrix->SampleCount(false) : 0; }

void MainStatusPanel::clockUpdate()
{
    Panel(QStringLiteral("Clock"))->setText(QTime::currentTime().toString(QStringLiteral("h:mm AP")));
}

bool MainStatusPanel::VQ_SBUpdate(bool noNames)
{
    return vq::TrapOk(label("VQ_SBUpdate"), [&] {
        const ProgramState& ps = gProgramState();
        StatusCounts counts;
        counts.dataExists = ps.DataExists;
        counts.samples = SampleCount();
        counts.features = gDataMatrix ? gDataMatrix->FeatureCount() : 0;
        counts.items = DIPPAPItemCount();
        // The last line and characteristic are read from the grid's last row, so the grid has to
        // be loaded before this update. Without data they keep the defaults of StatusCounts.
        if (ps.DataExists) {
            counts.lastLine = MWGridServices().LastRowText(ciLine);
            counts.lastChar = MWGridServices().LastRowText(ciChar);
        }
        for (const char* key : kCountPanels)
            Panel(QString::fromLatin1(key))->setText(StatusPanelText(QString::fromLatin1(key), counts));
        Panel(QStringLiteral("FormDesign"))->setText(noNames ? QString() : ps.SettingsName[0]);
        Panel(QStringLiteral("Template"))->setText(noNames ? QString() : ps.SettingsName[2]);
        VQ_SBUpdateSelection(-1);
    });
}

bool MainStatusPanel::VQ_SBResize()
{
    return vq::TrapOk(label("VQ_SBResize"), [&] {
        // The width rule works in twips, so the window's pixels are converted for it and its
        // answer is converted back.
        const long windowTwips = std::lround(vq::PixelsToTwipsX(m_window.width()));
        const int width = static_cast<int>(std::lround(vq::TwipsToPixelsX(StatusNamePanelWidth(windowTwips))));
        Panel(QStringLiteral("FormDesign"))->setFixedWidth(width);
        Panel(QStringLiteral("Template"))->setFixedWidth(width);
    });
}

bool MainStatusPanel::VQ_SBUpdateSelection(long row)
{
    return vq::TrapOk(label("VQ_SBUpdateSelection"), [&] {
        Q_UNUSED(row); // the grid layout answers for its current cell
        SelectionDescription cell;
        // On the other tab, or without a data matrix, the description stays empty. The labels are
        // still set below, so no text of an earlier cell is left standing.
        if (m_window.SelectedTab() == 0 && gDataMatrix) {
            const GridCell c = MWGridServices().CurrentCell(0);
            // Blank, section title and section note rows are described only in the ciChar and
            // ciFeat columns; rows of other kinds in every column, provided the cell has a
            // feature.
            const bool described = !c.featureID.isEmpty() &&
                                   (!(c.rowKind == rkBlank || c.rowKind == rkSectionTitle || c.rowKind == rkSectionNote) ||
                                    c.columnID == ciChar || c.columnID == ciFeat);
            if (described && gDataMatrix->FeatureExists(c.featureID)) {
                QString first;
                cell.characteristic = DIMXFeatGetCHFTName(c.featureID, false, QString(), first);
                // The ciFeat column always adds the feature's name and the ciChar column never
                // does. Further columns add it except on a characteristic's title row.
                if (c.columnID == ciFeat || (c.columnID != ciChar && c.rowKind != rkCharTitle)) {
                    const vq::FlexGrid& grid = m_window.Grid(0)->Grid();
                    // The worst-case row is recognised by the text in the grid cell itself, which
                    // then stands in place of a looked-up name. A change to that wording in the
                    // grid must be made here too.
                    const QString shown = grid.TextMatrix(grid.Row(), grid.Col());
                    cell.feature = shown == QLatin1String("Total Profile (Worst Case)")
                                       ? shown
                                       : DIMXFeatGetCHFTName(c.featureID, true, c.axisID, first);
                    const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(c.featureID);
                    // The axis line is for cells outside the ciFeat column. The axis is looked up
                    // only after AxisExists, since its pointer is dereferenced at once.
                    if (c.columnID != ciFeat && !c.axisID.isEmpty() && feature->AxisExists(c.axisID))
                        cell.axisLine = axisLine(*feature->Axis(c.axisID), c.rowKind);
                }
            }
        }
        // Empty without a specification; this also decides the panel colour below.
        const QString spec = gProgramState().SpecExists ? gSpecState().SpecName : QString();
        const QString text = SelectionPanelText(cell, INIValueGet(265).ToDouble() != 0, spec);
        for (int i = 0; i < 2; ++i) {
            QLabel* info = m_window.SelectionLabel(i);
            info->setText(text);
            info->setVisible(!text.isEmpty());
            QWidget* panel = m_window.SidePanel(i);
            // The palette is copied, changed and set again, so the panel's other colours stay as
            // they are.
            QPalette palette = panel->palette();
            palette.setColor(QPalette::Window, spec.isEmpty() ? kPanelColour : kPanelSpecColour);
            panel->setPalette(palette);
        }
    });
}
