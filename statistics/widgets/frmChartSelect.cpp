/*
 * Runs the dialog in which one chart kind, or the three-chart combo page, is picked, previewed and
 * sent on to output. Loading fills the lists from the saved settings, and the first activation
 * draws the picture. After that a change of kind first updates which controls are enabled and then
 * redraws through CS_ChartDraw, which also decides whether the output buttons can be used. An
 * output action saves the choices before it either runs the preview in place or closes with a
 * return code.
 */
#include "frmChartSelect.h"

#include "ChartPictureSurface.h"
#include "ChartPictureView.h"
#include "ReportOutputHooks.h"
#include "RuntimeError.h"
#include "STWindowServices.h"
#include "basCharting.h"
#include "basDataInterface.h"
#include "basMisc.h"
#include "basSettings.h"
#include "clsChart.h"
#include "frmChartPSST.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString label(const char* procedure) { return QStringLiteral("frmChartSelect: ") + QLatin1StringView(procedure); }

const char* const kActionCaptions[] = {"Export", "Print", "Preview", "Back", "Cancel", "Print Setup", "Settings"};
enum Action { acExport, acPrint, acPreview, acBack, acCancel, acPrintSetup, acSettings };

// Header and footer layouts of combo pages: at most this high (twips).
constexpr long kHeaderLimit = 2200;
constexpr long kFooterLimit = 1100;

} // namespace

frmChartSelect::frmChartSelect(QWidget* owner)
    : DialogProtocol(owner, QStringLiteral("frmChartSelect"), QStringLiteral("Select Chart"))
{
    auto* options = new QGridLayout;
    options->addWidget(new QLabel(QStringLiteral("Chart type:"), this), 0, 0);
    m_cboChartType = new QComboBox(this);
    m_cboChartType->setObjectName(QStringLiteral("cboChartType"));
    options->addWidget(m_cboChartType, 0, 1);
    const char* comboCaptions[] = {"Upper chart:", "Lower chart:", "Box chart:", "Header:", "Footer:"};
    for (int i = 0; i < 5; ++i) {
        m_lblCombo[static_cast<std::size_t>(i)] = new QLabel(QString::fromLatin1(comboCaptions[i]), this);
        options->addWidget(m_lblCombo[static_cast<std::size_t>(i)], i + 1, 0);
        auto* list = new QComboBox(this);
        if (i < 3) {
            list->setObjectName(QStringLiteral("cboCombo(%1)").arg(i));
            m_cboCombo[static_cast<std::size_t>(i)] = list;
            // The sketch shows only the names in these three lists, so a change needs no chart
            // computation. Nothing is redrawn while the dialog is hidden or another kind is
            // listed.
            connect(list, &QComboBox::currentIndexChanged, this, [this] {
                if (isVisible() && listedKind() == CT_Combo)
                    comboPictureDraw();
            });
        } else {
            list->setObjectName(QStringLiteral("cboHF(%1)").arg(i - 3));
            m_cboHF[static_cast<std::size_t>(i - 3)] = list;
        }
        options->addWidget(list, i + 1, 1);
    }
    options->setRowStretch(6, 1);
    connect(m_cboChartType, &QComboBox::currentIndexChanged, this, [this] {
        if (!isVisible())
            return;
        CS_OptionsSet();
        CS_ChartDraw();
    });

    m_picPreview = new ChartPictureView(&m_previewBox, this);
    m_picPreview->setObjectName(QStringLiteral("picPreview"));
    m_picPreview->setMinimumSize(420, 300);
    // A resize while visible draws the chart anew, which also centres the warning again.
    m_picPreview->setResizeHandler([this] {
        if (isVisible())
            CS_ChartDraw();
    });
    m_lblWarning = new QLabel(QStringLiteral("No charts can be drawn from the specified selection"), m_picPreview);
    m_lblWarning->setObjectName(QStringLiteral("lblWarning"));
    m_lblWarning->setStyleSheet(QStringLiteral("QLabel { background: #FFFFE1; border: 1px solid #808080; padding: 12px; }"));
    m_lblWarning->hide();

    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 7; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(kActionCaptions[i]), this);
        button->setObjectName(QStringLiteral("cmdAction(%1)").arg(i));
        connect(button, &QPushButton::clicked, this, [this, i] { CS_PeformAction(i); });
        m_cmdAction[static_cast<std::size_t>(i)] = button;
        if (i == acBack)
            buttons->addStretch();
    }
    // The loop has left only the stretch in the row. Inserting at position 0 twice puts Print
    // Setup first and Settings second, then comes the stretch, and the loop below appends Export
    // to Cancel on the right.
    buttons->insertWidget(0, m_cmdAction[acSettings]);
    buttons->insertWidget(0, m_cmdAction[acPrintSetup]);
    for (int i = 0; i <= acCancel; ++i)
        buttons->addWidget(m_cmdAction[static_cast<std::size_t>(i)]);

    auto* top = new QHBoxLayout;
    top->addLayout(options);
    top->addWidget(m_picPreview, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
}

frmChartSelect::~frmChartSelect() = default;

// Row 0 is the combo page, so the kind is the row less one: row 0 gives -1 and row 6 gives 5.
long frmChartSelect::listedKind() const { return m_cboChartType->currentIndex() - 1; }

// Uses isHidden() rather than isVisible(), so the text depends on the label's own state and is
// reported even while the dialog is not on screen.
QString frmChartSelect::FormText() const { return m_lblWarning->isHidden() ? QString() : m_lblWarning->text(); }

bool frmChartSelect::CS_FormLoad()
{
    return vq::TrapOk(label("CS_FormLoad"), [&] {
        m_actionReturnEvent = 0;
        m_firstDrawable.clear();
        m_chartType = static_cast<long>(INIValueGet(249).ToLong());
        // Blocks the signal until the load ends, so that refilling a visible dialog does not start
        // a redraw from half-filled lists.
        const QSignalBlocker quiet(m_cboChartType);
        m_cboChartType->clear();
        m_cboChartType->addItem(CHChartNameGet(CT_Combo, false));
        for (long kind = CT_Individuals; kind <= CT_Target; ++kind)
            m_cboChartType->addItem(CHChartNameGet(kind, false));
        // A saved kind outside -1 to 11 is brought into range before it becomes a row: 5 selects
        // row 6, 40 selects row 12 and -7 selects row 0.
        m_cboChartType->setCurrentIndex(static_cast<int>(std::clamp(m_chartType, -1L, 11L) + 1));
        for (int i = 0; i < 3; ++i) {
            QComboBox* list = m_cboCombo[static_cast<std::size_t>(i)];
            const QSignalBlocker quietList(list);
            list->clear();
            for (long kind = CT_Individuals; kind <= CT_Target; ++kind)
                list->addItem(CHChartNameGet(kind, false));
            list->setCurrentIndex(static_cast<int>(std::clamp(static_cast<long>(INIValueGet(273, i).ToLong()), 0L, 11L)));
        }
        STLayoutListFill(m_cboHF[0], 0, INIValueGet(272, 0).ToString().trimmed(), kHeaderLimit);
        STLayoutListFill(m_cboHF[1], 1, INIValueGet(272, 1).ToString().trimmed(), kFooterLimit);
        // Must follow the two layout fills, since the header and footer lists are enabled
        // according to their number of entries.
        CS_OptionsSet();
    });
}

bool frmChartSelect::CS_FormActivate()
{
    // Drawing waits for the first activation because the change and resize handlers do nothing
    // while the dialog is hidden. Later activations keep the picture.
    return vq::TrapOk(label("CS_FormActivate"), [&] {
        if (FirstActivation())
            CS_ChartDraw();
    });
}

bool frmChartSelect::CS_FormUnload()
{
    return vq::TrapOk(label("CS_FormUnload"), [&] {
        ActionReturnDefault();
        hide();
    });
}

bool frmChartSelect::CS_OptionsSet()
{
    return vq::TrapOk(label("CS_OptionsSet"), [&] {
        const bool combo = listedKind() == CT_Combo;
        for (QComboBox* list : m_cboCombo)
            list->setEnabled(combo);
        // A header or footer list with a single entry offers no choice and stays disabled even on
        // the combo page.
        for (QComboBox* list : m_cboHF)
            list->setEnabled(combo && list->count() > 1);
        for (QLabel* caption : m_lblCombo)
            caption->setEnabled(combo);
        m_cmdAction[acPrintSetup]->setEnabled(!combo);
    });
}

// Back, Cancel and the two set-up buttons are left alone, so the user can still leave when no
// chart can be drawn.
void frmChartSelect::actionsEnable(bool enabled)
{
    for (int i : {acExport, acPrint, acPreview})
        m_cmdAction[static_cast<std::size_t>(i)]->setEnabled(enabled);
}

// The combo page as a sketch: the two line charts above the box chart, each named.
void frmChartSelect::comboPictureDraw()
{
    m_previewBox.Cls();
    QPainter p(&m_previewBox.Image());
    p.setRenderHint(QPainter::Antialiasing);
    const int w = m_previewBox.WidthPixels(), h = m_previewBox.HeightPixels();
    // Each area takes 4/14 of the height, after a margin of 1/14, so the three adjoin: at 280
    // pixels high they start at 20, 100 and 180 and end at 260. The inset of 4 pixels when drawing
    // makes the gaps between the frames.
    const QRect areas[] = {QRect(w / 8, h / 14, w * 3 / 4, h * 4 / 14), QRect(w / 8, h * 5 / 14, w * 3 / 4, h * 4 / 14),
                           QRect(w / 8, h * 9 / 14, w * 3 / 4, h * 4 / 14)};
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(10, h / 28));
    p.setFont(font);
    for (int i = 0; i < 3; ++i) {
        const QRect& r = areas[i];
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.setBrush(QColor(0xF4, 0xF8, 0xFC));
        p.drawRect(r.adjusted(4, 4, -4, -4));
        p.setPen(QColor(0x00, 0x80, 0x80));
        p.drawText(r, Qt::AlignCenter, m_cboCombo[static_cast<std::size_t>(i)]->currentText());
    }
    p.end();
    m_previewBox.Refresh();
}

bool frmChartSelect::CS_ChartDraw()
{
    return vq::TrapOk(label("CS_ChartDraw"), [&] {
        const long kind = listedKind();
        m_lblWarning->hide();
        if (kind == CT_Combo) {
            comboPictureDraw();
            actionsEnable(true);
            return;
        }
        // The search for a drawable axis is done once per kind and kept until the next
        // CS_FormLoad. A failed search is stored as an empty string, so it is not repeated either.
        if (!m_firstDrawable.contains(kind)) {
            QString feat, axis;
            long count = -1;
            vq::VArray feats, axes;
            vq::PictureBox probe(QSize(200, 150));
            m_firstDrawable.insert(kind, CHChartSelectionInfo(&probe, kind, feat, axis, count, feats, axes)
                                             ? feat + QLatin1Char(',') + axis
                                             : QString());
        }
        const QString first = m_firstDrawable.value(kind);
        // An empty entry skips the drawing call. Otherwise the text is split at its first comma:
        // "12,3" gives feature 12 and axis 3, and further commas would stay with the axis.
        const bool drawn = !first.isEmpty() &&
                           CHChartDraw(&m_previewBox, kind, first.section(QLatin1Char(','), 0, 0),
                                       first.section(QLatin1Char(','), 1),
                                       false,
                                       CHChartTitleGet(kind, first.section(QLatin1Char(','), 0, 0),
                                                       first.section(QLatin1Char(','), 1), false, false));
        if (!drawn) {
            m_previewBox.setPicture(QImage());
            m_lblWarning->adjustSize();
            // Centring needs the size set by adjustSize() above: a 300-pixel label in a 420-pixel
            // view starts at x = 60.
            m_lblWarning->move((m_picPreview->width() - m_lblWarning->width()) / 2,
                               (m_picPreview->height() - m_lblWarning->height()) / 2);
            m_lblWarning->show();
        }
        actionsEnable(drawn);
    });
}

// The layouts are saved by name and the three charts by row, which is how CS_FormLoad reads them
// back.
void frmChartSelect::settingsSave()
{
    INIValueSet(249, listedKind());
    for (int i = 0; i < 2; ++i)
        INIValueSet(272, m_cboHF[static_cast<std::size_t>(i)]->currentText(), i);
    for (int i = 0; i < 3; ++i)
        INIValueSet(273, static_cast<long>(m_cboCombo[static_cast<std::size_t>(i)]->currentIndex()), i);
}

bool frmChartSelect::CS_PeformAction(int index)
{
    return vq::TrapOk(label("CS_PeformAction"), [&] {
        switch (index) {
        case acExport:
        case acPrint:
        case acPreview: {
            settingsSave();
            // ChartType() follows the list only from here: until an output action it keeps the
            // value read at load.
            m_chartType = listedKind();
            m_chartCount = 0;
            if (m_chartType == CT_Combo) {
                DIMXSelection(m_chartCount);
            } else {
                QString feat, axis;
                vq::VArray feats, axes;
                vq::PictureBox probe(QSize(200, 150));
                CHChartSelectionInfo(&probe, m_chartType, feat, axis, m_chartCount, feats, axes);
            }
            // Preview leaves the dialog open and returns from the lambda before a return code is
            // set.
            if (index == acPreview) {
                ExportActionRequest run;
                run.FormType = m_chartType == CT_Combo ? 15 : 12;
                run.ChartType = m_chartType;
                RPDocumentPreview(RPExportAction(run).Preview);
                return;
            }
            m_actionReturnEvent = index == acExport ? 18 : 19;
            close();
            return;
        }
        case acBack:
            m_actionReturnEvent = 20;
            close();
            return;
        case acCancel:
            m_actionReturnEvent = arCancel;
            close();
            return;
        case acPrintSetup:
        case acSettings: {
            frmChartPSST dialog(this);
            dialog.setFormType(index == acSettings ? 1 : 0);
            // Only accepted settings redraw the preview; the result of the print set-up is not
            // used here.
            if (dialog.ShowModal() == arOK && index == acSettings)
                CS_ChartDraw();
            return;
        }
        default: return;
        }
    });
}
