#include "frmTemplateSelection.h"

#include "ProgramState.h"
#include "RuntimeError.h"
#include "basMisc.h"
#include "basMiscWindows.h"
#include "basSettings.h"
#include "basVelquor.h"
#include "clsUtilix.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmTemplateSelection::frmTemplateSelection(QWidget* owner)
    : DialogProtocol(owner, QStringLiteral("frmTemplateSelection"), QStringLiteral("Velquor V5 - Template Selection"))
{

    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Welcome to Velquor V5.  Please select a software template:"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    m_lsvTemplates = new QListWidget(this);
    m_lsvTemplates->setObjectName(QStringLiteral("lsvTemplates"));
    m_chkTemplateSkipSelection = new QCheckBox(QStringLiteral("Do not show selection next time"), this);
    m_chkTemplateSkipSelection->setObjectName(QStringLiteral("chkTemplateSkipSelection"));
    m_cmdSelect = new QPushButton(QStringLiteral("Select"), this);
    m_cmdSelect->setObjectName(QStringLiteral("cmdAction(0)"));
    m_cmdSelect->setDefault(true);
    layout->addWidget(title);
    layout->addWidget(m_lsvTemplates);
    layout->addWidget(m_chkTemplateSkipSelection);
    layout->addWidget(m_cmdSelect, 0, Qt::AlignRight);
    connect(m_cmdSelect, &QPushButton::clicked, this, [this] { TS_FormPeformAction(0); });
    connect(m_lsvTemplates, &QListWidget::itemDoubleClicked, this, [this] { TS_FormPeformAction(0); });
    resize(qRound(9915 / 15.0), qRound(6765 / 15.0));
}

frmTemplateSelection::~frmTemplateSelection() = default;

bool frmTemplateSelection::TS_FormLoad()
{
    return vq::TrapOk(QStringLiteral("frmTemplateSelection: TS_FormLoad"), [&] {
        m_actionReturnEvent = 0;
        const QString remembered = INIValueGet(1, 2).ToString();
        m_chkTemplateSkipSelection->setChecked(INIValueGet(164).ToDouble() == 1);

        clsUtilix& utx = Utilix();
        const ProgramState& ps = gProgramState();
        m_lsvTemplates->clear();
        if (const UtxFilesRef files = utx.FilList(ps.SettingsFolder[2]))
            for (const UtxFileRef& file : *files)
                if (utx.FilType(file->Name()).toUpper() == ps.SettingsExtension[2].toUpper())
                    m_lsvTemplates->addItem(utx.FilName(file->Name(), true));
        if (m_lsvTemplates->count() == 0)
            m_lsvTemplates->addItem(QStringLiteral("[None]"));
        const QList<QListWidgetItem*> match = m_lsvTemplates->findItems(remembered, Qt::MatchFixedString);
        if (!match.isEmpty()) {
            m_lsvTemplates->setCurrentItem(match.constFirst());
            m_lsvTemplates->scrollToItem(match.constFirst());
        }
    });
}

bool frmTemplateSelection::TS_FormActivate()
{
    return vq::TrapOk(QStringLiteral("frmTemplateSelection: TS_FormActivate"), [&] {
        if (!FirstActivation())
            return;
        MCFormPositionCentre(this);
        update();
    });
}

bool frmTemplateSelection::TS_FormPeformAction(int index)
{
    return vq::TrapOk(QStringLiteral("frmTemplateSelection: TS_FormPeformAction"), [&] {
        if (index != 0)
            return;
        const QListWidgetItem* item = m_lsvTemplates->currentItem();
        if (!item || !item->isSelected())
            vq::Raise(vq::errObjectNotSet);
        INIValueSet(1, item->text(), 2);
        gProgramState().SettingsName[2] = item->text();
        INIValueSet(164, m_chkTemplateSkipSelection->isChecked() ? 1.0 : 0.0);
        m_actionReturnEvent = arDataChanged;
        close();
    });
}

bool frmTemplateSelection::TS_FormUnload()
{
    return vq::TrapOk(QStringLiteral("frmTemplateSelection: TS_FormUnload"), [&] {
        ActionReturnDefault();
        hide();
    });
}
