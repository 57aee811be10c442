/*
 * Shows one chart in a resizable dialog and lets the user change its kind, inspect, export, print
 * or copy it. The caller sets the chart type and the IDs first; loading fills the kind list and
 * builds the title, and the first activation draws. Later kind changes, resizes and title settings
 * draw again through the same method, which also refreshes the hit map, the warning and the
 * toolbar state. Copying uses a second picture box, so the preview on screen and its hit map stay
 * as they are.
 */
#include "frmChartPreview.h"

#include "ChartPictureSurface.h"
#include "ChartPictureView.h"
#include "ProgramPictures.h"
#include "ReportOutputHooks.h"
#include "RuntimeError.h"
#include "STWindowServices.h"
#include "basMisc.h"
#include "basMiscWindows.h"
#include "basSettings.h"
#include "clsChart.h"
#include "clsFeature.h"
#include "frmChartPSST.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString label(const char* procedure) { return QStringLiteral("frmChartPreview: ") + QLatin1StringView(procedure); }

// A key names the picture, the action and its button, and is the command CP_ToolbarClick compares,
// so a change here must be made there too. The tips run parallel to the keys by index.
const char* const kToolbarKeys[] = {"Export", "Print", "QuickPrint", "PrintSetup", "Settings", "Copy"};
const char* const kToolbarTips[] = {"Export", "Print", "Quick Print", "Print Setup", "Settings", "Copy"};

// The copy picture box: a landscape chart of 21450 x 11545 twips.
constexpr double kCopyWidthTwips = 21450;
constexpr double kCopyHeightTwips = 11545;

} // namespace

frmChartPreview::frmChartPreview(QWidget* owner)
    : DialogProtocol(owner, QStringLiteral("frmChartPreview"), QStringLiteral("Chart Preview"))
{
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("tlbChart"));
    m_toolbar->setIconSize(QSize(24, 24));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (std::size_t i = 0; i < std::size(kToolbarKeys); ++i) {
        const QString key = QString::fromLatin1(kToolbarKeys[i]);
        QAction* action = m_toolbar->addAction(vq::ProgramPicture(key), QString::fromLatin1(kToolbarTips[i]));
        action->setObjectName(key);
        m_toolbar->widgetForAction(action)->setObjectName(key);
        connect(action, &QAction::triggered, this, [this, key] { CP_ToolbarClick(key); });
        m_actions.insert(key, action);
        // The separators make three groups: output, setup, and copy.
        if (key == QLatin1String("QuickPrint") || key == QLatin1String("Settings"))
            m_toolbar->addSeparator();
    }

    m_picChart = new ChartPictureView(&m_previewBox, this);
    m_picChart->setObjectName(QStringLiteral("picChart"));
    m_picChart->setClickHandler([this](QPoint pixel) { CP_ChartClick(pixel); });
    // Size changes before the dialog is visible draw nothing; CP_FormActivate makes the first
    // drawing.
    m_picChart->setResizeHandler([this] {
        if (isVisible())
            CP_ChartDraw(false);
    });
    // A child of the chart view rather than of the dialog, so it lies over the chart and is placed
    // in the view's coordinates.
    m_lblWarning = new QLabel(QStringLiteral("can not draw chart with selected data points"), m_picChart);
    m_lblWarning->setObjectName(QStringLiteral("lblWarning"));
    m_lblWarning->setAlignment(Qt::AlignCenter);
    m_lblWarning->setStyleSheet(QStringLiteral("QLabel { background: #FFFFE1; border: 1px solid #808080; padding: 12px; }"));
    m_lblWarning->hide();

    m_cboChartType = new QComboBox(this);
    m_cboChartType->setObjectName(QStringLiteral("cboChartType"));
    // A change of kind rebuilds the title before drawing, because CP_ChartDraw uses the stored
    // title.
    connect(m_cboChartType, &QComboBox::currentIndexChanged, this, [this] {
        if (isVisible()) {
            CP_CaptionSet();
            CP_ChartDraw(false);
        }
    });
    m_cmdUpdate = new QPushButton(QStringLiteral("Update"), this);
    m_cmdUpdate->setObjectName(QStringLiteral("cmdUpdate"));
    connect(m_cmdUpdate, &QPushButton::clicked, this, [this] { CP_Update(); });
    m_cmdClose = new QPushButton(QStringLiteral("Close"), this);
    m_cmdClose->setObjectName(QStringLiteral("cmdClose"));
    connect(m_cmdClose, &QPushButton::clicked, this, [this] { close(); });

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Chart type:"), this));
    bottom->addWidget(m_cboChartType);
    bottom->addStretch();
    bottom->addWidget(m_cmdUpdate);
    bottom->addWidget(m_cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 6);
    layout->addWidget(m_toolbar);
    // The stretch factor gives the chart view the spare height when the dialog grows.
    layout->addWidget(m_picChart, 1);
    layout->addLayout(bottom);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);
}

frmChartPreview::~frmChartPreview() = default;

// The row number is used directly as the chart kind, so the list must hold the kinds in ascending
// order without gaps, as CP_FormLoad fills it, with CT_Individuals equal to 0.
long frmChartPreview::listedKind() const { return m_cboChartType->currentIndex(); }

bool frmChartPreview::CP_FormLoad()
{
    return vq::TrapOk(label("CP_FormLoad"), [&] {
        m_actionReturnEvent = 0;
        // A kind outside the listed range falls back to the first one, so the row selected below
        // exists.
        if (m_chartType < CT_Individuals || m_chartType > CT_Target)
            m_chartType = CT_Individuals;
        // Clearing and filling the list move its current row; with signals blocked, these steps
        // cannot start a redraw from a half-filled list.
        const QSignalBlocker quiet(m_cboChartType);
        m_cboChartType->clear();
        for (long kind = CT_Individuals; kind <= CT_Target; ++kind)
            m_cboChartType->addItem(CHChartNameGet(kind, false));
        m_cboChartType->setCurrentIndex(static_cast<int>(m_chartType));
        m_cmdUpdate->setVisible(m_allowUpdate);
        // Called directly, as the blocked signal does not set the title for the initial kind.
        CP_CaptionSet();
    });
}

void frmChartPreview::FormPlace()
{
    const QString placement = INIValueGet(213).ToString();
    // Without a stored placement the fixed default text is tried; when the position cannot be
    // applied, the base class places the dialog.
    if (!MCFormPositionSet(this, placement.isEmpty() ? QStringLiteral("275,100,14775,10600,0") : placement))
        DialogProtocol::FormPlace();
}

bool frmChartPreview::CP_FormActivate()
{
    return vq::TrapOk(label("CP_FormActivate"), [&] {
        // Later activations, such as returning from a message box, neither draw again nor move the
        // focus.
        if (!FirstActivation())
            return;
        CP_ChartDraw(false);
        m_cmdClose->setFocus();
    });
}

bool frmChartPreview::CP_FormUnload()
{
    return vq::TrapOk(label("CP_FormUnload"), [&] {
        ActionReturnDefault();
        // The position is stored whichever way the dialog was closed, and is read back by
        // FormPlace.
        INIValueSet(213, MCFormPositionGet(this));
        hide();
    });
}

// Reports the warning as the form's text while it is displayed, and an empty string when the chart
// was drawn.
QString frmChartPreview::FormText() const { return m_lblWarning->isHidden() ? QString() : m_lblWarning->text(); }

bool frmChartPreview::CP_CaptionSet()
{
    return vq::TrapOk(label("CP_CaptionSet"), [&] {
        const long kind = listedKind();
        // The title is kept for CP_ChartDraw as well as for the caption, so this must run before a
        // redraw whenever the kind or the title settings change.
        m_title = CHChartTitleGet(kind, m_featID, m_axisID, false, false, m_specFeatID, m_specAxisID);
        QString caption = QStringLiteral("Chart Preview - ") + CHChartNameGet(kind, false);
        if (!m_title.isEmpty())
            caption += QStringLiteral(": ") + m_title;
        setWindowTitle(caption);
    });
}

void frmChartPreview::actionsEnable(bool enabled)
{
    // Print setup and settings are left out, so they stay usable when no chart can be drawn.
    for (const char* key : {"Export", "Print", "QuickPrint", "Copy"}) {
        QAction* action = m_actions.value(QString::fromLatin1(key));
        action->setEnabled(enabled);
        // The toolbar shows the greyed picture of the key itself while a button is off.
        action->setIcon(vq::ProgramPicture(QString::fromLatin1(key) + (enabled ? QString() : QStringLiteral("_DB"))));
    }
}

void frmChartPreview::warningShow(bool show)
{
    if (show) {
        // The label takes its final size first, since centring depends on it: a label 300 wide in
        // a view 800 wide starts at 250. A resize while visible comes here again through the
        // redraw and centres it anew.
        m_lblWarning->adjustSize();
        m_lblWarning->move((m_picChart->width() - m_lblWarning->width()) / 2,
                           (m_picChart->height() - m_lblWarning->height()) / 2);
        m_lblWarning->raise();
    }
    m_lblWarning->setVisible(show);
}

// Draws with the stored title, so CP_CaptionSet must have run for the listed kind. The result is
// the drawing's own success, and false also stands for a trapped error.
bool frmChartPreview::CP_ChartDraw(bool forCopy)
{
    return vq::Trap(label("CP_ChartDraw"), false, [&] {
        vq::PictureBox& box = forCopy ? m_copyBox : m_previewBox;
        ChartPictureSurface surface(&box);
        const bool drawn = CHChartDraw(&surface, listedKind(), m_featID, m_axisID, false, m_title, true, vq::Variant(),
                                       false, false, m_specFeatID, m_specAxisID);
        surface.Finish();
        // A copy returns before the hit map, warning and buttons are touched, because those
        // describe the preview.
        if (forCopy)
            return drawn;
        if (drawn) {
            // The map is taken over right after the preview drawing, so that it belongs to the
            // chart on screen.
            m_map = CHChartMapInfo();
            // The user coordinate of the top pixel row gives the chart's height, which
            // CP_ChartClick needs to turn pixels back into chart units.
            m_scaleTop = surface.UserPoint(QPointF(0, 0)).y();
        } else {
            m_map.clear();
        }
        warningShow(!drawn);
        actionsEnable(drawn);
        return drawn;
    });
}

bool frmChartPreview::CP_ChartClick(QPoint pixel)
{
    return vq::TrapOk(label("CP_ChartClick"), [&] {
        // While the warning shows there is no chart to hit; the size checks also keep the
        // divisions below from dividing by zero.
        if (!m_lblWarning->isHidden() || m_previewBox.WidthPixels() <= 0 || m_previewBox.HeightPixels() <= 0)
            return;
        // Chart units: 10000 wide, y upward from the bottom.
        const double x = pixel.x() * 10000.0 / m_previewBox.WidthPixels();
        // In a box of 800 x 600 pixels with a scale top of 10000, pixel (200, 150) becomes x =
        // 2500 and y = 10000 * (1 - 0.25) = 7500.
        const double y = m_scaleTop * (1 - static_cast<double>(pixel.y()) / m_previewBox.HeightPixels());
        // Searched from the end, so where areas overlap the entry added last wins. The comparisons
        // are strict: a point exactly on an edge misses.
        for (auto entry = m_map.rbegin(); entry != m_map.rend(); ++entry) {
            if (entry->Left < x && x < entry->Right && entry->Bottom < y && y < entry->Top) {
                MCMsgBox(entry->Title, entry->Text, mbInformation, this);
                return;
            }
        }
    });
}

bool frmChartPreview::CP_Update()
{
    return vq::TrapOk(label("CP_Update"), [&] {
        // A trial drawing in a small box of its own tests whether the chart is possible, leaving
        // the preview and its hit map alone.
        vq::PictureBox probe(QSize(200, 150));
        if (CHChartDraw(&probe, listedKind(), m_featID, m_axisID, true, QString(), false, vq::Variant(), false, false,
                        m_specFeatID, m_specAxisID)) {
            m_actionReturnEvent = arOK;
            // The user's choice reaches the caller's chart type here, on success; closing in
            // another way keeps the type set on loading.
            m_chartType = listedKind();
            close();
            return;
        }
        // After a failed trial the dialog stays open, so another kind can be chosen.
        MCMsgBox(QStringLiteral("Chart Not Possible"), QStringLiteral("Can not draw specified chart with axis selected."),
                 mbInformation, this);
    });
}

bool frmChartPreview::CP_ToolbarClick(const QString& key)
{
    return vq::TrapOk(label("CP_ToolbarClick"), [&] {
        ExportActionRequest run;
        run.ChartType = listedKind();
        run.ChartFeatID = m_featID;
        run.ChartAxisID = m_axisID;
        run.ChartSpecFeatID = m_specFeatID;
        run.ChartSpecAxisID = m_specAxisID;
        if (key == QLatin1String("Export") || key == QLatin1String("Print")) {
            const bool print = key == QLatin1String("Print");
            // The window caption, with chart name and title, serves as the document name.
            const ExportSettingsResult chosen = RPExportSettings({print ? 1L : 0L, true, windowTitle()});
            if (chosen.ActionReturnEvent != arDataChanged)
                return;
            run.FormType = print ? 5 : 6;
            run.FileName = chosen.FileName;
            RPExportAction(run);
        } else if (key == QLatin1String("QuickPrint")) {
            // Runs the print without the settings dialog, so the file name stays empty.
            run.FormType = 5;
            RPExportAction(run);
        } else if (key == QLatin1String("PrintSetup") || key == QLatin1String("Settings")) {
            frmChartPSST dialog(this);
            dialog.setFormType(key == QLatin1String("Settings") ? 1 : 0);
            // Title settings change the picture, so the title is rebuilt before the chart is drawn
            // again. Print setup concerns the page lines and needs no redraw.
            if (dialog.ShowModal() == arOK && key == QLatin1String("Settings")) {
                CP_CaptionSet();
                CP_ChartDraw(false);
            }
        } else if (key == QLatin1String("Copy")) {
            // The box needs its size before drawing, as the chart is laid out for this fixed area
            // and not for the window.
            m_copyBox.setSizeTwips(kCopyWidthTwips, kCopyHeightTwips);
            if (!CP_ChartDraw(true))
                return;
            // The worst-case profile axis exists only while its grid is shown: no active chart.
            if (m_axisID == kProfileWorstCaseAxisID) {
                MCMsgBoxCHProfile();
            } else if (STWindowServices().ChartClipboardSet) {
                STWindowServices().ChartClipboardSet(listedKind(), m_featID, m_axisID, m_specFeatID, m_specAxisID);
            }
            // The picture is copied in either case above, even when no chart was registered with
            // the main window.
            CHChartCopy(&m_copyBox);
        }
    });
}
