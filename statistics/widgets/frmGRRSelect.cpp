/*
 * Runs the dialog that sets up a gauge R&R study. GRR_StudyBuild creates the shared study and
 * hands over to GRR_ListsFill, where the lists depend on one another: operator A limits B, both
 * limit C, the operators give the trials, and operators and trials give the parts. A change by the
 * user re-enters that chain below the changed list. Export, print and preview first copy the
 * choices into the study through selectionStore, so that they outlast the dialog.
 */
#include "frmGRRSelect.h"

#include "ProgramPictures.h"
#include "ReportOutputHooks.h"
#include "RuntimeError.h"
#include "STWindowServices.h"
#include "basGRRSelect.h"
#include "basMisc.h"
#include "basSettings.h"
#include "clsGRR.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString label(const char* procedure) { return QStringLiteral("frmGRRSelect: ") + QLatin1StringView(procedure); }

enum Action { acExport, acPrint, acCancel, acSampleInfo, acPreview, acBack };
const char* const kActionCaptions[] = {"Export", "Print", "Cancel", "...", "Preview", "Back"};

const QString kNone = QStringLiteral("[None]");
constexpr long kHeaderLimit = 2200;
constexpr long kFooterLimit = 1100;

// Refills a list, keeping the previous choice when it is still offered, else selecting `fallback`.
void refill(QComboBox* list, const QStringList& items, int fallback)
{
    // The old choice is read before clear() removes it, and the signal is blocked so that a refill
    // cannot re-enter GRR_ListsFill in the middle of its own run.
    const QString previous = list->currentText();
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(items);
    const int kept = items.indexOf(previous);
    // With the items 2 and 3, an old choice of 3 is kept, while 5 gives way to the fallback index,
    // held within the list. An empty list selects nothing and is disabled, which the rest of the
    // dialog reads as no choice available.
    list->setCurrentIndex(kept >= 0 ? kept : (items.isEmpty() ? -1 : std::clamp(fallback, 0, int(items.size()) - 1)));
    list->setEnabled(!items.isEmpty());
}

QStringList numbers(long from, long to)
{
    QStringList out;
    for (long n = from; n <= to; ++n)
        out << QString::number(n);
    return out;
}

vq::Variant textArray(const QStringList& items)
{
    std::vector<vq::Variant> values(items.begin(), items.end());
    return vq::VArray::FromList(values);
}

} // namespace

frmGRRSelect::frmGRRSelect(QWidget* owner) : DialogProtocol(owner, QStringLiteral("frmGRRSelect"), QStringLiteral("Select GRR"))
{
    auto* grid = new QGridLayout;
    const char* captions[] = {"Appraiser A:", "Appraiser B:", "Appraiser C:", "Trials:", "Parts:", "Header:", "Footer:"};
    for (int i = 0; i < 7; ++i)
        grid->addWidget(new QLabel(QString::fromLatin1(captions[i]), this), i, 0);
    for (int i = 0; i < 3; ++i) {
        m_cboOps[static_cast<std::size_t>(i)] = new QComboBox(this);
        m_cboOps[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("cboOps(%1)").arg(i));
        grid->addWidget(m_cboOps[static_cast<std::size_t>(i)], i, 1);
        connect(m_cboOps[static_cast<std::size_t>(i)], &QComboBox::currentIndexChanged, this, [this, i] {
            if (isVisible())
                GRR_ListsFill(i);
        });
    }
    m_cboTrials = new QComboBox(this);
    m_cboTrials->setObjectName(QStringLiteral("cboTrials"));
    connect(m_cboTrials, &QComboBox::currentIndexChanged, this, [this] {
        if (isVisible())
            GRR_ListsFill(3);
    });
    grid->addWidget(m_cboTrials, 3, 1);
    m_cboSamples = new QComboBox(this);
    m_cboSamples->setObjectName(QStringLiteral("cboSamples"));
    grid->addWidget(m_cboSamples, 4, 1);
    for (int i = 0; i < 2; ++i) {
        m_cboHF[static_cast<std::size_t>(i)] = new QComboBox(this);
        m_cboHF[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("cboHF(%1)").arg(i));
        m_cboHF[static_cast<std::size_t>(i)]->setMinimumWidth(240);
        grid->addWidget(m_cboHF[static_cast<std::size_t>(i)], 5 + i, 1);
    }
    for (int i = 0; i < 6; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(kActionCaptions[i]), this);
        button->setObjectName(QStringLiteral("cmdAction(%1)").arg(i));
        connect(button, &QPushButton::clicked, this, [this, i] { GRR_PeformAction(i); });
        m_cmdAction[static_cast<std::size_t>(i)] = button;
    }
    m_cmdAction[acSampleInfo]->setToolTip(QStringLiteral("Edit sample information"));
    m_cmdAction[acSampleInfo]->setText(QString());
    m_cmdAction[acSampleInfo]->setIcon(vq::ProgramPicture(QStringLiteral("document"), 16));
    m_cmdAction[acSampleInfo]->setFixedWidth(32);
    grid->addWidget(m_cmdAction[acSampleInfo], 0, 2);

    m_lblWarning = new QLabel(this);
    m_lblWarning->setObjectName(QStringLiteral("lblWarning"));
    m_lblWarning->setWordWrap(true);
    m_lblWarning->setAlignment(Qt::AlignCenter);
    m_lblWarning->setStyleSheet(QStringLiteral("QLabel { background: #FFFFE1; border: 1px solid #808080; padding: 8px; }"));
    m_lblWarning->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdAction[acBack]);
    buttons->addStretch();
    for (int i : {acPreview, acExport, acPrint, acCancel})
        buttons->addWidget(m_cmdAction[static_cast<std::size_t>(i)]);
    auto* commandBar = new QLabel(this);
    commandBar->setObjectName(QStringLiteral("picCommandBar"));
    commandBar->setPixmap(vq::ProgramPicture(QStringLiteral("CommandBar")));
    commandBar->setFixedHeight(commandBar->pixmap().height() / 2);
    commandBar->setScaledContents(true);
    commandBar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(commandBar);
    layout->addLayout(grid);
    layout->addWidget(m_lblWarning);
    layout->addLayout(buttons);
}

frmGRRSelect::~frmGRRSelect() = default;

QString frmGRRSelect::FormText() const { return m_lblWarning->isHidden() ? QString() : m_lblWarning->text(); }

bool frmGRRSelect::GRR_FormLoad()
{
    return vq::TrapOk(label("GRR_FormLoad"), [&] {
        m_actionReturnEvent = 0;
        // The result is not needed: a failed build leaves its warning and disabled lists on the
        // dialog.
        GRR_StudyBuild();
    });
}

bool frmGRRSelect::GRR_FormActivate()
{
    return vq::TrapOk(label("GRR_FormActivate"), [&] { FirstActivation(); });
}

bool frmGRRSelect::GRR_FormUnload()
{
    return vq::TrapOk(label("GRR_FormUnload"), [&] {
        ActionReturnDefault();
        hide();
    });
}

void frmGRRSelect::warningShow(const QString& text)
{
    m_lblWarning->setText(text.isEmpty() ? QStringLiteral("Can not perform Gauge R & R with current selection.") : text);
    m_lblWarning->show();
}

// Sample information, Back and Cancel are not touched, so after a failed build the user can still
// edit the samples or leave.
void frmGRRSelect::listsEnable(bool enabled)
{
    for (QComboBox* list : m_cboOps)
        list->setEnabled(enabled);
    m_cboTrials->setEnabled(enabled);
    m_cboSamples->setEnabled(enabled);
    for (int i : {acExport, acPrint, acPreview})
        m_cmdAction[static_cast<std::size_t>(i)]->setEnabled(enabled);
}

bool frmGRRSelect::GRR_StudyBuild()
{
    return vq::Trap(label("GRR_StudyBuild"), false, [&] {
        gGRR() = std::make_shared<clsGRR>();
        QString warning;
        if (!GRR_InfoSort(*gGRR(), warning)) {
            // Reset before the lists are cleared: clearing a filled list in a visible dialog
            // signals a change, and GRR_ListsFill then returns at once because there is no study.
            gGRR().reset();
            for (QComboBox* list : m_cboOps)
                list->clear();
            m_cboTrials->clear();
            m_cboSamples->clear();
            listsEnable(false);
            warningShow(warning);
            return false;
        }
        m_lblWarning->hide();
        // The -1 refills the whole chain, yet refill() keeps old choices that are still offered,
        // so a rebuild after editing samples disturbs the selection as little as possible.
        GRR_ListsFill(-1);
        // Filled once per dialog object, so that a rebuild does not replace the header and footer
        // the user has picked with the saved ones.
        if (!m_headerFooterFilled) {
            STLayoutListFill(m_cboHF[0], 0, INIValueGet(264, 0).ToString().trimmed(), kHeaderLimit);
            STLayoutListFill(m_cboHF[1], 1, INIValueGet(264, 1).ToString().trimmed(), kFooterLimit);
            m_headerFooterFilled = true;
        }
        return true;
    });
}

QStringList frmGRRSelect::chosenOperators() const
{
    QStringList ops{m_cboOps[0]->currentText(), m_cboOps[1]->currentText()};
    const QString c = m_cboOps[2]->currentText();
    // C counts only if its list is enabled and shows a real operator, so the result has two
    // entries or three.
    if (m_cboOps[2]->isEnabled() && !c.isEmpty() && c != kNone)
        ops << c;
    return ops;
}

QStringList frmGRRSelect::GRR_TrialsChosen() const
{
    // The list holds a number of trials, not the name of one: with common trials 1, 3 and 4 and a
    // choice of 2, the result is 1 and 3. An empty list reads as 0 and gives no trials.
    const int n = m_cboTrials->currentText().toInt();
    return m_commonTrials.mid(0, std::max(0, n));
}

bool frmGRRSelect::GRR_ListsFill(int changed)
{
    return vq::TrapOk(label("GRR_ListsFill"), [&] {
        const std::shared_ptr<clsGRR>& study = gGRR();
        if (!study)
            return;
        // The tests cascade: -1 refills all the lists, 0 starts at B, 1 at C, 2 at the trials, and
        // 3 refills the parts alone. Each stage reads the lists above it as they now stand, so the
        // order of the stages matters.
        if (changed < 0) {
            QStringList ops;
            const vq::Variant all = study->OPEnum();
            if (all.IsArray())
                for (const vq::Variant& op : all.Array().Data())
                    ops << op.ToString();
            refill(m_cboOps[0], ops, 0);
        }
        const QString a = m_cboOps[0]->currentText();
        if (changed <= 0)
            refill(m_cboOps[1], GRR_OperatorsB(*study, a), 0);
        const QString b = m_cboOps[1]->currentText();
        if (changed <= 1) {
            QStringList candidates = GRR_OperatorsC(*study, a, b);
            // [None] is added only when there is a candidate, as a list holding nothing else would
            // still be enabled. Being last, it is not the default, but once chosen it is kept
            // while candidates remain.
            if (!candidates.isEmpty())
                candidates << kNone;
            refill(m_cboOps[2], candidates, 0);
        }
        if (changed <= 2) {
            const QString c = chosenOperators().value(2);
            m_commonTrials = GRR_CommonTrials(*study, a, b, c);
            // The choice is two or three trials. One common trial gives numbers(2, 1), an empty
            // list; five give 2 and 3, with 3, the last, as the fallback.
            const QStringList counts = numbers(2, std::min<long>(3, m_commonTrials.size()));
            refill(m_cboTrials, counts, int(counts.size()) - 1);
        }
        const long parts = GRR_PartCount(*study, chosenOperators(), GRR_TrialsChosen());
        // Fewer than two common trials, or fewer parts than the minimum, leave this list empty. It
        // is then disabled, and the output buttons below follow it.
        const QStringList offered = m_commonTrials.size() >= 2 ? numbers(kGRRMinParts, parts) : QStringList();
        refill(m_cboSamples, offered, int(offered.size()) - 1);
        for (int i : {acExport, acPrint, acPreview})
            m_cmdAction[static_cast<std::size_t>(i)]->setEnabled(m_cboSamples->isEnabled());
    });
}

// The caller must have made sure that there is a study, as GRR_PeformAction does.
void frmGRRSelect::selectionStore()
{
    const std::shared_ptr<clsGRR>& study = gGRR();
    study->setSelectionOP(textArray(chosenOperators()));
    study->setSelectionTR(textArray(GRR_TrialsChosen()));
    study->setSelectionSM(m_cboSamples->currentText().toLong());
    for (int i = 0; i < 2; ++i) {
        const QString name = m_cboHF[static_cast<std::size_t>(i)]->currentText();
        // [None] is remembered as a setting but is not given to the study as a layout name.
        if (name != kNone)
            study->setHeaderFooter(i == 1, name);
        INIValueSet(264, name, i);
    }
}

bool frmGRRSelect::GRR_PeformAction(int index)
{
    return vq::TrapOk(label("GRR_PeformAction"), [&] {
        switch (index) {
        case acExport:
        case acPrint:
        case acPreview:
            if (!gGRR() || !m_cboSamples->isEnabled())
                return;
            selectionStore();
            if (index == acPreview) {
                ExportActionRequest run;
                run.FormType = 11;
                RPDocumentPreview(RPExportAction(run).Preview);
                return;
            }
            m_actionReturnEvent = index == acExport ? 18 : 19;
            close();
            return;
        case acSampleInfo:
            // The editor is an optional hook, so with none installed the button does nothing. The
            // study is rebuilt only when the editor returns true, which also refills the lists.
            if (STWindowServices().SampleInfoEdit && STWindowServices().SampleInfoEdit())
                GRR_StudyBuild();
            return;
        case acBack:
            m_actionReturnEvent = 20;
            close();
            return;
        case acCancel:
            m_actionReturnEvent = arCancel;
            close();
            return;
        default: return;
        }
    });
}
