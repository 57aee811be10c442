/*
 * Lets the user merge the sample m_sampleID into one other sample of the data matrix. SM_FormLoad
 * lists the possible targets, and position i of the combo box stands for m_targets[i], from which
 * the info display and the merge take the id. infoShow() fills the two blocks of labels, the
 * current sample on the left and the target on the right. SM_FormPeformAction runs the merge with
 * m_busy set, and SM_FormUnload refuses to close during that time.
 */
#include "frmSampleMerge.h"

#include "DataMatrixGlobals.h"
#include "IdentifierArray.h"
#include "ProgramPictures.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "basSampleMerge.h"
#include "basMisc.h"
#include "basSettings.h"
#include "clsDataMatrix.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString label(const char* procedure) { return QStringLiteral("frmSampleMerge: ") + QLatin1StringView(procedure); }

// The position in this list is also the option's place in the array given to SM_SampleMerge() and
// its index under setting 163, so the order must stay in step with both.
const char* const kOptions[4] = {"Remove current file:", "Overwrite file info", "Overwrite existing report info",
                                 "Overwrite existing measurements"};

} // namespace

frmSampleMerge::frmSampleMerge(QWidget* owner)
    : DialogProtocol(owner, QStringLiteral("frmSampleMerge"), QStringLiteral("Merge File")),
      m_lblTitle(new QLabel(this)),
      m_cboSMSelect(new QComboBox(this))
{
    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = m_lblTitle->font();
    bold.setBold(true);
    m_lblTitle->setFont(bold);
    m_cboSMSelect->setObjectName(QStringLiteral("cboSMSelect"));
    // Index -1, no selection, passes an empty id, which blanks the target block.
    connect(m_cboSMSelect, &QComboBox::currentIndexChanged, this, [this](int i) {
        infoShow(1, i >= 0 && i < m_targets.size() ? m_targets[i] : QString());
    });
    auto* info = new QGridLayout;
    for (int i = 0; i < 8; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("lblInfo(%1)").arg(i));
        l->setMinimumWidth(200);
        m_lblInfo[static_cast<std::size_t>(i)] = l;
        // Labels 0 to 3 form block 0 in column 1 and labels 4 to 7 block 1 in column 3: label 6
        // goes to row 2, column 3.
        info->addWidget(l, i % 4, i / 4 * 2 + 1);
    }
    auto* with = new QLabel(QStringLiteral("With:"), this);
    with->setFont(bold);
    info->addWidget(with, 0, 2, Qt::AlignRight);
    info->setColumnStretch(1, 1);
    info->setColumnStretch(3, 1);
    auto* options = new QVBoxLayout;
    for (int i = 0; i < 4; ++i) {
        auto* c = new QCheckBox(QString::fromLatin1(kOptions[i]), this);
        c->setObjectName(QStringLiteral("chkSMOptions(%1)").arg(i));
        m_chkSMOptions[static_cast<std::size_t>(i)] = c;
        options->addWidget(c);
    }
    auto* top = new QHBoxLayout;
    top->addWidget(m_lblTitle);
    top->addStretch();
    top->addWidget(m_cboSMSelect);
    auto* buttons = new QHBoxLayout;
    buttons->addLayout(options);
    buttons->addStretch();
    const char* captions[] = {"Merge", "Cancel"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(captions[i]), this);
        b->setObjectName(QStringLiteral("cmdAction(%1)").arg(i));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { SM_FormPeformAction(i); });
        m_cmdAction[static_cast<std::size_t>(i)] = b;
        buttons->addWidget(b, 0, Qt::AlignBottom);
    }
    QLabel* commandBar = CommandBar(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(commandBar);
    layout->addLayout(top);
    layout->addLayout(info);
    layout->addLayout(buttons);
}

frmSampleMerge::~frmSampleMerge() = default;

QString frmSampleMerge::Title() const { return m_lblTitle->text(); }

void frmSampleMerge::infoShow(int block, const QString& sampleID)
{
    const long chars = static_cast<long>(INIValueGet(131).ToDouble());
    const struct {
        long report, file;
    } lines[4] = {{1, -1}, {2, -1}, {-1, 1}, {-1, 4}};
    for (int i = 0; i < 4; ++i) {
        const vq::Variant v =
            sampleID.isEmpty() ? vq::Variant() : DISMInfo(sampleID, lines[i].report, lines[i].file, chars);
        m_lblInfo[static_cast<std::size_t>(block * 4 + i)]->setText(v.IsEmpty() ? QString() : v.ToString());
    }
}

bool frmSampleMerge::SM_FormLoad()
{
    return vq::TrapOk(label("SM_FormLoad"), [&] {
        m_actionReturnEvent = 0;
        for (int i = 0; i < 4; ++i)
            m_chkSMOptions[static_cast<std::size_t>(i)]->setChecked(INIValueGet(163, i).ToDouble() != 0);
        const QStringList ids = gDataMatrix ? IdentifierList(gDataMatrix->SampleEnum(false)) : QStringList();
        const int current = static_cast<int>(ids.indexOf(m_sampleID));
        m_targets.clear();
        // Filling the combo box would emit currentIndexChanged and run infoShow() on a half-built
        // list. With the signals off, the target block has to be filled by hand at the end.
        const QSignalBlocker quiet(m_cboSMSelect);
        m_cboSMSelect->clear();
        for (int i = 0; i < ids.size(); ++i)
            if (i != current) {
                m_targets << ids[i];
                // Files keep their number from the full list: with three files and the second one
                // current, the box offers File 1 and File 3, and its position 1 stands for ids[2].
                m_cboSMSelect->addItem(QStringLiteral("File %1").arg(i + 1));
            }
        m_cboSMSelect->setEnabled(m_cboSMSelect->count() > 1);
        // An id that is not in the list excludes nothing, so m_targets may hold entries here;
        // Merge is therefore switched off explicitly.
        if (current < 0) {
            m_lblTitle->setText(QStringLiteral("No sample selected"));
            m_cmdAction[0]->setEnabled(false);
        } else {
            m_lblTitle->setText(QStringLiteral("Merge File %1").arg(current + 1));
            m_cmdAction[0]->setEnabled(!m_targets.isEmpty());
        }
        m_cboSMSelect->setCurrentIndex(m_targets.isEmpty() ? -1 : 0);
        infoShow(0, current < 0 ? QString() : m_sampleID);
        infoShow(1, m_targets.value(0));
    });
}

bool frmSampleMerge::SM_FormActivate()
{
    return vq::TrapOk(label("SM_FormActivate"), [&] { FirstActivation(); });
}

bool frmSampleMerge::SM_FormUnload()
{
    return vq::Trap(label("SM_FormUnload"), true, [&] {
        // The processEvents() call before a merge can deliver a close request, which must not take
        // effect while the merge is pending.
        if (m_busy)
            return false;
        ActionReturnDefault();
        hide();
        return true;
    });
}

bool frmSampleMerge::SM_FormPeformAction(int index)
{
    return vq::TrapOk(label("SM_FormPeformAction"), [&] {
        if (index == 0) {
            const int target = m_cboSMSelect->currentIndex();
            if (target < 0 || target >= m_targets.size())
                return;
            std::array<bool, 4> options{};
            for (int i = 0; i < 4; ++i)
                options[static_cast<std::size_t>(i)] = m_chkSMOptions[static_cast<std::size_t>(i)]->isChecked();
            const QString caption = windowTitle();
            m_busy = true;
            setWindowTitle(QStringLiteral("Merging...Please Wait"));
            // Both buttons go off before events are processed, or a click waiting in the queue
            // could start a second merge.
            for (QPushButton* b : m_cmdAction)
                b->setEnabled(false);
            // Gives the new title and the disabled buttons a chance to be painted before the merge
            // holds up the event loop.
            QCoreApplication::processEvents();
            const bool merged = SM_SampleMerge(m_sampleID, m_targets[target], options);
            // Cleared before close() below, which SM_FormUnload would otherwise refuse.
            m_busy = false;
            setWindowTitle(caption);
            for (QPushButton* b : m_cmdAction)
                b->setEnabled(true);
            // A merge that fails leaves the dialog open, with the choices intact and setting 163
            // unchanged, so the user can try again or cancel.
            if (!merged)
                return;
            m_actionReturnEvent = arDataChanged;
            for (int i = 0; i < 4; ++i)
                INIValueSet(163, options[static_cast<std::size_t>(i)] ? 1 : 0, i);
        }
        close();
    });
}
