/*
 * Runs one dialog for three jobs: naming a new control, a copy or a renamed one. The caller sets
 * the action, region, name and type first; CN_FormLoad then carries them into the widgets. Each
 * edit or option change goes through CN_ButtonStatus, which decides whether OK can be pressed.
 * CN_FormPeformAction checks the typed name with CN_NameValid and stores name, type and return
 * event for the caller to read.
 */
#include "frmControlNew.h"

#include "RuntimeError.h"
#include "basMisc.h"
#include "basMiscFormDesign.h"
#include "clsControls.h"
#include "basVelquor.h"
#include "clsUtilix.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

QString label(const char* procedure) { return QStringLiteral("frmControlNew: ") + QLatin1StringView(procedure); }

constexpr long kBackColour = 0xEEE7DD;
// The order must follow the control types from ctCheckBox on: CN_FormLoad subtracts ctCheckBox to
// find the option to tick, and CN_FormPeformAction adds it back to the index.
const char* const kKindCaptions[] = {"CheckBox", "Image", "Label", "Line", "Multi Line Text Field", "Shape", "Text Field"};

// "Title(2)" and "Title()" give "Title"; any other name is its own base.
QString numberedBase(const QString& name)
{
    if (!name.endsWith(QLatin1Char(')')))
        return name;
    const qsizetype open = name.lastIndexOf(QLatin1Char('('));
    if (open < 0)
        return name;
    const QString digits = name.mid(open + 1, name.size() - open - 2);
    // An empty pair of parentheses passes this loop, which is why "Title()" loses them, while
    // "Part(A)" stops at the letter and is returned whole.
    for (QChar c : digits)
        if (!c.isDigit())
            return name;
    return name.left(open);
}

} // namespace

frmControlNew::frmControlNew(QWidget* owner)
    : DialogProtocol(owner, QStringLiteral("frmControlNew"), QStringLiteral("New Control"))
{
    setFixedDesign(7725, 2895, kBackColour);
    auto* lblName = new QLabel(QStringLiteral("Name:"), this);
    lblName->setGeometry(TwipsRect(240, 120, 3000, 240));
    GrowToLine(lblName);
    m_txtName = new QLineEdit(this);
    m_txtName->setObjectName(QStringLiteral("txtName"));
    m_txtName->setMaxLength(250);
    m_txtName->setGeometry(TwipsRect(240, 400, 7245, 315));
    // CN_ButtonStatus uses m_cmdOK and all seven options, so nothing in this constructor may set
    // the text or tick an option before they all exist.
    connect(m_txtName, &QLineEdit::textChanged, this, [this] { CN_ButtonStatus(); });

    m_fraControl = new QGroupBox(QStringLiteral("Control Type"), this);
    m_fraControl->setObjectName(QStringLiteral("fraControl"));
    m_fraControl->setGeometry(TwipsRect(240, 840, 7245, 1300));
    for (int i = 0; i < 7; ++i) {
        // The frame as common parent makes the options exclude each other and lets CN_FormLoad
        // disable them all at once.
        auto* option = new QRadioButton(QString::fromLatin1(kKindCaptions[i]), m_fraControl);
        option->setObjectName(QStringLiteral("optControl(%1)").arg(i));
        static const int lefts[] = {160, 1920, 3680, 5440, 160, 2640, 4400};
        // Options 0 to 3 stand in the first row at 320, options 4 to 6 in the second at 740; index
        // 4 is wider for its long caption.
        option->setGeometry(TwipsRect(lefts[i], 320 + (i / 4) * 420, i == 4 ? 2400 : 1700, 300));
        connect(option, &QRadioButton::toggled, this, [this] { CN_ButtonStatus(); });
        m_optControl[std::size_t(i)] = option;
    }

    m_cmdOK = new QPushButton(QStringLiteral("OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdAction(0)"));
    m_cmdOK->setGeometry(TwipsRect(4950, 2380, 1250, 350));
    m_cmdOK->setDefault(true);
    m_cmdOK->setEnabled(false);
    m_cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdAction(1)"));
    m_cmdCancel->setGeometry(TwipsRect(6320, 2380, 1250, 350));
    connect(m_cmdOK, &QPushButton::clicked, this, [this] { CN_FormPeformAction(0); });
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] { CN_FormPeformAction(1); });
}

frmControlNew::~frmControlNew() = default;

QString frmControlNew::FormText() const { return m_txtName->text(); }

bool frmControlNew::CN_FormLoad()
{
    return vq::TrapOk(label("CN_FormLoad"), [&] {
        m_actionReturnEvent = 0;
        switch (m_actionSendEvent) {
        case seCopy: {
            setWindowTitle(QStringLiteral("Copy Control"));
            QString name = m_controlName;
            // The number is dropped before the search: with "Title" and "Title(1)" taken, a copy
            // of "Title(1)" is offered "Title(2)". If the check fails, the original name is shown.
            if (CN_NameValid(name, true))
                m_controlName = name;
            m_txtName->setText(m_controlName);
            break;
        }
        case seRename:
            setWindowTitle(QStringLiteral("Rename Control"));
            m_txtName->setText(m_controlName);
            break;
        default:
            setWindowTitle(QStringLiteral("New Control"));
            break;
        }
        const bool isNew = m_actionSendEvent == seNew;
        m_fraControl->setEnabled(isNew);
        // A type outside the range, such as the initial 0, ticks nothing, and the index stays
        // within the array.
        if (m_controlType >= ctCheckBox && m_controlType <= ctText)
            m_optControl[std::size_t(m_controlType - ctCheckBox)]->setChecked(true);
        // Needed even after setText: an unchanged text emits no signal, and the branch for a new
        // control sets no text.
        CN_ButtonStatus();
    });
}

bool frmControlNew::CN_FormActivate()
{
    return vq::TrapOk(label("CN_FormActivate"), [&] {
        if (FirstActivation())
            Utilix().objFocusSet(m_txtName);
    });
}

bool frmControlNew::CN_FormUnload()
{
    return vq::TrapOk(label("CN_FormUnload"), [&] {
        // The close box leaves the properties as they were.
        ActionReturnDefault();
        hide();
    });
}

bool frmControlNew::CN_ButtonStatus()
{
    return vq::TrapOk(label("CN_ButtonStatus"), [&] {
        bool ticked = false;
        for (QRadioButton* option : m_optControl)
            ticked = ticked || option->isChecked();
        m_cmdOK->setEnabled(ticked && !m_txtName->text().trimmed().isEmpty());
    });
}

bool frmControlNew::CN_FormPeformAction(int index)
{
    return vq::TrapOk(label("CN_FormPeformAction"), [&] {
        if (index == 0) {
            QString name = m_txtName->text();
            // Trailing blanks go before the check, so "Title " cannot pass as different from
            // "Title"; leading blanks are kept.
            while (name.endsWith(QLatin1Char(' ')))
                name.chop(1);
            // A refused name skips close(), so the dialog stays open for another try and the
            // stored name is untouched.
            if (!CN_NameValid(name, false))
                return;
            m_controlName = name;
            // A copy or rename keeps the type the caller set.
            if (m_actionSendEvent == seNew)
                for (int i = 0; i < 7; ++i)
                    if (m_optControl[std::size_t(i)]->isChecked())
                        m_controlType = ctCheckBox + i;
            m_actionReturnEvent = arOK;
        } else {
            m_actionReturnEvent = arCancel;
            // Cancel empties name and type, so the caller must look at the return event before
            // using them.
            m_controlName.clear();
            m_controlType = 0;
        }
        close();
    });
}

bool frmControlNew::CN_NameValid(QString& name, bool makeUnique)
{
    return vq::Trap(label("CN_NameValid"), false, [&] {
        if (!Utilix().FilValidName(name)) {
            MCMsgBoxFileNameValid();
            return false;
        }
        const vq::Variant keys = MCCNListbyContainer(m_containerType);
        // With no list of controls there is nothing to collide with, and the name is accepted as
        // it stands, even for a copy.
        if (!keys.IsArray() || !gControls)
            return true;
        QStringList taken;
        for (const vq::Variant& key : keys.Array().Data())
            if (const std::shared_ptr<clsControl> control = gControls->Control(key.ToString()))
                taken << control->Name();
        const QString base = makeUnique ? numberedBase(name) : name;
        // The list of taken names is finite and each n gives another candidate, so the search
        // ends. Without makeUnique the first collision ends it.
        for (long n = 0;; ++n) {
            const QString candidate = n == 0 ? base : base + QStringLiteral("(%1)").arg(n);
            // A copy of "(2)" has an empty base; skipping n = 0 makes "(1)" its first candidate.
            if (candidate.isEmpty())
                continue;
            if (!taken.contains(candidate, Qt::CaseInsensitive)) {
                name = candidate;
                return true;
            }
            if (!makeUnique) {
                MCMsgBoxFileNameUnique(true);
                return false;
            }
        }
    });
}
