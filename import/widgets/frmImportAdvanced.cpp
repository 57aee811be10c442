/*
 * Asks which template an import uses, at which file its data starts and whether measurements are
 * overwritten. IA_FormLoad fills the controls from the stored settings, the template names in the
 * settings folder and the samples of the data matrix. OK copies the controls into the members and
 * the settings, and the caller reads the members through the getters after the dialog has closed.
 * A template the caller wants preselected must be set before the dialog is shown.
 */
#include "frmImportAdvanced.h"

#include "DataMatrixGlobals.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "basMisc.h"
#include "basMiscWindows.h"
#include "basSettings.h"
#include "basTemplate.h"
#include "clsDataMatrix.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
constexpr long kBackColour = 0xEEE7DD; // &H00EEE7DD&
QString label(const char* name) { return QStringLiteral("frmImportAdvanced: ") + QLatin1String(name); }
} // namespace

frmImportAdvanced::frmImportAdvanced(QWidget* owner)
    : DialogProtocol(owner, QStringLiteral("frmImportAdvanced"), QStringLiteral("Import Advanced"))
{
    setFixedDesign(5400, 3330, kBackColour);
    m_imgCommandBar = new QLabel(this);
    m_imgCommandBar->setObjectName(QStringLiteral("imgCommandBar"));
    m_imgCommandBar->setGeometry(TwipsRect(-15, 2640, 7000, 705));
    m_imgCommandBar->setScaledContents(true);
    const char* labels[2] = {"Template:", "Data starts at file:"};
    for (int i = 0; i < 2; ++i) {
        auto* text = new QLabel(QString::fromLatin1(labels[i]), this);
        text->setObjectName(QStringLiteral("lblLabel(%1)").arg(i));
        text->setGeometry(TwipsRect(300, 250 + i * 800, 4800, 250));
        GrowToLine(text);
        m_cboList[i] = new QComboBox(this);
        m_cboList[i]->setObjectName(QStringLiteral("cboList(%1)").arg(i));
    }
    m_cboList[0]->setGeometry(TwipsRect(300, 550, 4800, 315));
    m_cboList[1]->setGeometry(TwipsRect(3300, 1350, 1800, 315));
    auto* group = new QButtonGroup(this);
    const char* options[3] = {"End", "First", "Custom"};
    for (int i = 0; i < 3; ++i) {
        m_optFile[i] = new QRadioButton(QString::fromLatin1(options[i]), this);
        m_optFile[i]->setObjectName(QStringLiteral("optFile(%1)").arg(i));
        m_optFile[i]->setGeometry(TwipsRect(300 + i * 1000, 1380, 950, 250));
        group->addButton(m_optFile[i], i);
        // Changing the choice fires this twice, for the button switched off and the one switched
        // on. That does no harm, since enablingSet() works everything out from the present state.
        connect(m_optFile[i], &QRadioButton::toggled, this, [this] { enablingSet(); });
    }
    m_chkCheckBox = new QCheckBox(QStringLiteral("Overwrite existing measurements"), this);
    m_chkCheckBox->setObjectName(QStringLiteral("chkCheckBox"));
    m_chkCheckBox->setGeometry(TwipsRect(300, 1950, 4800, 250));
    GrowToLine(m_chkCheckBox);
    const char* captions[2] = {"OK", "Cancel"};
    for (int i = 0; i < 2; ++i) {
        m_cmdAction[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        m_cmdAction[i]->setObjectName(QStringLiteral("cmdAction(%1)").arg(i));
        m_cmdAction[i]->setGeometry(TwipsRect(2500 + i * 1400, 2820, 1250, 350));
        connect(m_cmdAction[i], &QPushButton::clicked, this, [this, i] { IA_FormPeformAction(i); });
    }
    m_cmdAction[0]->setDefault(true);
    // The bar picture overlaps the buttons, so it goes to the bottom of the stack.
    m_imgCommandBar->lower();
}

frmImportAdvanced::~frmImportAdvanced() = default;

void frmImportAdvanced::enablingSet()
{
    // The file list matters only for "Custom". The enabled test is needed because a disabled radio
    // button can still be checked, as happens when there are no samples.
    m_cboList[1]->setEnabled(m_optFile[2]->isEnabled() && m_optFile[2]->isChecked());
    // "End" offers no overwriting.
    m_chkCheckBox->setEnabled(!m_optFile[0]->isChecked());
}

bool frmImportAdvanced::IA_FormLoad()
{
    return vq::TrapOk(label("IA_FormLoad"), [&] {
        m_actionReturnEvent = 0;
        m_imgCommandBar->setPixmap(LoadResPicture(QStringLiteral("CommandBar")));
        // The caller's template wins, then the one stored at the last OK, then the current one.
        if (m_template.isEmpty())
            m_template = INIValueGet(235).ToString();
        if (m_template.isEmpty())
            m_template = TemplateSettings().TemplateName;
        const bool hasData = gProgramState().DataExists;
        long option = 0;
        if (hasData) {
            // The value becomes an index into the three radio buttons, so a stored 7 is cut to 2
            // and a stored -1 to 0. Without data the option stays 0, "End".
            option = std::clamp(static_cast<long>(INIValueGet(236).ToDouble()), 0L, 2L);
            m_fileStart = static_cast<long>(INIValueGet(237).ToDouble());
            m_chkCheckBox->setChecked(INIValueGet(238).ToDouble() == 1);
        }
        m_optFile[option]->setChecked(true);

        const ProgramState& ps = gProgramState();
        QStringList names;
        // Extensions are compared without regard to case. completeBaseName() drops only the last
        // extension, so a name with dots inside keeps them: "a.b.c" is listed as "a.b".
        for (const QFileInfo& file : QDir(ps.SettingsFolder[2]).entryInfoList(QDir::Files, QDir::Name))
            if (file.suffix().toUpper() == ps.SettingsExtension[2].toUpper())
                names << file.completeBaseName();
        m_cboList[0]->addItems(names);
        const int chosen = static_cast<int>(names.indexOf(m_template));
        // A template that is not in the folder gives -1, which becomes 0 and selects the first
        // name. With no names at all the box is left without a selection.
        if (chosen >= 0 || !names.isEmpty())
            m_cboList[0]->setCurrentIndex(std::max(0, chosen));

        const long samples = hasData && gDataMatrix ? gDataMatrix->SampleCount(false) : 0;
        if (samples > 0) {
            for (long n = 1; n <= samples; ++n)
                m_cboList[1]->addItem(QStringLiteral("File: ") + QString::number(n));
            // The captions count from 1 but m_fileStart from 0: a stored 2 selects "File: 3". With
            // 3 samples a stored 5 is out of range and falls back to "File: 1".
            m_cboList[1]->setCurrentIndex(m_fileStart >= 0 && m_fileStart < samples ? static_cast<int>(m_fileStart) : 0);
        } else {
            m_cboList[1]->addItem(QStringLiteral("No Files"));
            m_cboList[1]->setCurrentIndex(0);
            // With no samples there is no position to choose, so all three options are switched
            // off.
            for (QRadioButton* o : m_optFile)
                o->setEnabled(false);
        }
        // Needed although setChecked() above may already have triggered it: disabling the radio
        // buttons sends no toggled signal, so the file list would keep its earlier state.
        enablingSet();
    });
}

bool frmImportAdvanced::IA_FormActivate()
{
    return vq::TrapOk(label("IA_FormActivate"), [&] {
        if (FirstActivation())
            update();
    });
}

bool frmImportAdvanced::IA_FormPeformAction(int index)
{
    return vq::TrapOk(label("IA_FormPeformAction"), [&] {
        if (index == 0) {
            // Read back from the box, so the name is one found in the folder, or empty when none
            // was found; the caller then keeps the current template.
            m_template = m_cboList[0]->currentText();
            for (long i = 0; i < 3; ++i)
                if (m_optFile[i]->isChecked())
                    m_fileStartOption = i;
            // The position in the list, counted from 0, and stored like that for the next
            // IA_FormLoad. It is taken whichever option is checked, so it has a meaning only
            // together with m_fileStartOption.
            m_fileStart = m_cboList[1]->currentIndex();
            m_overwrite = m_chkCheckBox->isChecked() ? 1 : 0;
            INIValueSet(235, m_template);
            INIValueSet(236, static_cast<double>(m_fileStartOption));
            INIValueSet(237, static_cast<double>(m_fileStart));
            INIValueSet(238, static_cast<double>(m_overwrite));
            m_actionReturnEvent = arOK;
        } else {
            // The settings are left as they were, so the next dialog starts from the choices of
            // the last OK.
            m_actionReturnEvent = arCancel;
        }
        // The result has to be set before this, because closing runs IA_FormUnload, which calls
        // ActionReturnDefault().
        close();
    });
}

bool frmImportAdvanced::IA_FormUnload()
{
    return vq::TrapOk(label("IA_FormUnload"), [&] {
        ActionReturnDefault();
        hide();
    });
}
