/*
 * Edits two groups of chart print settings in one dialog, with a stacked page for each. The form
 * type chooses the page when the dialog loads: the settings are read into its widgets, and OK
 * writes the same page back. The form type must therefore be set before loading and stay unchanged
 * until the dialog closes. Information-line codes are kept as the first four characters of a list
 * entry, so the entry builder, the lookup on loading and the store on OK depend on the same text
 * layout.
 */
#include "frmChartPSST.h"

#include "ProgramState.h"
#include "RuntimeError.h"
#include "STWindowServices.h"
#include "basMisc.h"
#include "basSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QString label(const char* procedure) { return QStringLiteral("frmChartPSST: ") + QLatin1StringView(procedure); }

// Pads the number to two digits, so code "CI" with number 3 gives "CI03 - " and the name. The four
// characters before the blank are what PS_FormLoad compares and PS_PeformAction stores.
QString entry(const char* code, long number, const QString& name)
{
    return QString::fromLatin1(code) + QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')) + QStringLiteral(" - ") +
           name;
}

bool settingOn(long id, long element = -1)
{
    const vq::Variant v = INIValueGet(id, element);
    // The value may come back as a Boolean or as text or a number; outside a Boolean, just "1"
    // counts as on, which matches the 1 and 0 that OK writes.
    return v.IsBoolean() ? v.ToBool() : v.ToString().trimmed() == QLatin1String("1");
}

} // namespace

// Builds both pages whatever the form type is, since that is set after construction. The order of
// adding fixes the page indexes PS_FormLoad uses: 0 for the information lines, 1 for the titles.
frmChartPSST::frmChartPSST(QWidget* owner) : DialogProtocol(owner, QStringLiteral("frmChartPSST"), QStringLiteral("Print Setup"))
{
    m_pages = new QStackedWidget(this);

    auto* setup = new QWidget(m_pages);
    auto* grid = new QGridLayout(setup);
    grid->addWidget(new QLabel(QStringLiteral("Information"), setup), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Caption"), setup), 0, 2);
    for (int i = 0; i < 8; ++i) {
        grid->addWidget(new QLabel(QStringLiteral("Line %1:").arg(i + 1), setup), i + 1, 0);
        m_cboCode[static_cast<std::size_t>(i)] = new QComboBox(setup);
        m_cboCode[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("cboCode(%1)").arg(i));
        m_cboCode[static_cast<std::size_t>(i)]->setMinimumWidth(220);
        grid->addWidget(m_cboCode[static_cast<std::size_t>(i)], i + 1, 1);
        m_txtCaption[static_cast<std::size_t>(i)] = new QLineEdit(setup);
        m_txtCaption[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("txtCaption(%1)").arg(i));
        grid->addWidget(m_txtCaption[static_cast<std::size_t>(i)], i + 1, 2);
    }
    m_pages->addWidget(setup);

    auto* titles = new QWidget(m_pages);
    auto* column = new QVBoxLayout(titles);
    const char* parts[] = {"Characteristic", "Feature", "Axis"};
    for (int i = 0; i < 3; ++i) {
        m_chkTitle[static_cast<std::size_t>(i)] = new QCheckBox(QString::fromLatin1(parts[i]), titles);
        m_chkTitle[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("chkTitle(%1)").arg(i));
        column->addWidget(m_chkTitle[static_cast<std::size_t>(i)]);
    }
    column->addWidget(new QLabel(QStringLiteral("Add to chart titles:"), titles));
    m_txtTitleAppend = new QLineEdit(titles);
    m_txtTitleAppend->setObjectName(QStringLiteral("txtTitleAppend"));
    column->addWidget(m_txtTitleAppend);
    m_chkDataPoints = new QCheckBox(QStringLiteral("Add data point page to Combo Charts"), titles);
    m_chkDataPoints->setObjectName(QStringLiteral("chkDataPoints"));
    column->addWidget(m_chkDataPoints);
    column->addStretch();
    m_pages->addWidget(titles);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdAction(0)"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdAction(1)"));
    // Index 0 stores and closes; PS_PeformAction takes any other index as a cancel.
    connect(ok, &QPushButton::clicked, this, [this] { PS_PeformAction(0); });
    connect(cancel, &QPushButton::clicked, this, [this] { PS_PeformAction(1); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addLayout(buttons);
}

frmChartPSST::~frmChartPSST() = default;

QStringList frmChartPSST::PS_CodeListEntries()
{
    // "[None]" must stay the first entry, because row 0 stands for no code both on loading and on
    // storing.
    QStringList entries{QStringLiteral("[None]")};
    // Codes count from 1 but the elements of setting 10 from 0, so CI01 takes its name from
    // element 0 and CI05 from element 4.
    for (long n = 1; n <= 5; ++n)
        entries << entry("CI", n, INIValueGet(10, n - 1).ToString().trimmed());
    const auto& fileInfo = STWindowServices().FileInfoNames;
    const QStringList fileNames = fileInfo ? fileInfo() : QStringList();
    for (qsizetype n = 0; n < fileNames.size(); ++n)
        entries << entry("FI", static_cast<long>(n) + 1, fileNames[n]);
    const ProgramState& ps = gProgramState();
    // Element 0 of the field tables is skipped, so the code number equals the table index; an
    // empty table adds nothing.
    for (long n = 1; n < static_cast<long>(ps.MCDataFieldNames.size()); ++n)
        entries << entry("MC", n, ps.MCDataFieldNames[static_cast<std::size_t>(n)]);
    for (long n = 1; n < static_cast<long>(ps.DCDataFields.size()); ++n)
        entries << entry("DC", n, ps.DCDataFields[static_cast<std::size_t>(n)].Title);
    // User fields share one caption and stop at 99, the highest number that fits the two digits of
    // a code.
    for (long n = 1; n <= 99; ++n)
        entries << entry("UR", n, QStringLiteral("User Field"));
    return entries;
}

bool frmChartPSST::PS_FormLoad()
{
    return vq::TrapOk(label("PS_FormLoad"), [&] {
        // Cleared on each load, so the answer of an earlier showing does not carry over.
        m_actionReturnEvent = 0;
        if (m_formType == 1) {
            setWindowTitle(QStringLiteral("Settings"));
            m_pages->setCurrentIndex(1);
            for (int i = 0; i < 3; ++i)
                m_chkTitle[static_cast<std::size_t>(i)]->setChecked(settingOn(219, i));
            m_txtTitleAppend->setText(INIValueGet(220).ToString().trimmed());
            // Any non-zero number checks the box, so -1 counts as on here, unlike in settingOn.
            m_chkDataPoints->setChecked(std::abs(INIValueGet(275).ToDouble()) != 0);
            return;
        }
        setWindowTitle(QStringLiteral("Print Setup"));
        m_pages->setCurrentIndex(0);
        // Built once and shared by the eight lists, so a row number means the same code in each of
        // them.
        const QStringList entries = PS_CodeListEntries();
        for (int i = 0; i < 8; ++i) {
            QComboBox* list = m_cboCode[static_cast<std::size_t>(i)];
            list->clear();
            list->addItems(entries);
            const QString code = INIValueGet(221, i).ToString().trimmed();
            int selected = 0;
            // The search starts after "[None]". A stored "CI02" matches the entry beginning "CI02"
            // and selects row 2; an empty code, or one no longer listed, leaves row 0 selected,
            // and a later OK then stores it as empty.
            for (int e = 1; !code.isEmpty() && e < entries.size(); ++e)
                if (entries[e].left(4) == code) {
                    selected = e;
                    break;
                }
            list->setCurrentIndex(selected);
            m_txtCaption[static_cast<std::size_t>(i)]->setText(INIValueGet(222, i).ToString().trimmed());
        }
    });
}

bool frmChartPSST::PS_FormActivate()
{
    // The result of the first-activation check is not needed, as this dialog has nothing to draw
    // on being shown.
    return vq::TrapOk(label("PS_FormActivate"), [&] { FirstActivation(); });
}

bool frmChartPSST::PS_PeformAction(int index)
{
    return vq::TrapOk(label("PS_PeformAction"), [&] {
        if (index != 0) {
            close();
            return;
        }
        // Only the shown page is written; the other page's widgets were not loaded and would
        // overwrite its settings with blanks.
        if (m_formType == 1) {
            for (int i = 0; i < 3; ++i)
                INIValueSet(219, m_chkTitle[static_cast<std::size_t>(i)]->isChecked() ? 1L : 0L, i);
            INIValueSet(220, m_txtTitleAppend->text());
            INIValueSet(275, m_chkDataPoints->isChecked() ? 1L : 0L);
        } else {
            for (int i = 0; i < 8; ++i) {
                const QComboBox* list = m_cboCode[static_cast<std::size_t>(i)];
                INIValueSet(222, m_txtCaption[static_cast<std::size_t>(i)]->text(), i);
                // Row 0, or no selection, is stored as an empty code; otherwise the name is cut
                // off and "DC07 - " with its title becomes "DC07".
                INIValueSet(221, list->currentIndex() <= 0 ? QString() : list->currentText().left(4), i);
            }
        }
        // Set after the settings are written, so an error thrown by one of those calls skips both
        // this answer and the closing.
        m_actionReturnEvent = arOK;
        close();
    });
}

bool frmChartPSST::PS_FormUnload()
{
    return vq::TrapOk(label("PS_FormUnload"), [&] {
        // Cancel sets no answer of its own, so the default is filled in here, before the dialog is
        // hidden.
        ActionReturnDefault();
        hide();
    });
}
