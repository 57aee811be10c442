/*
 * Edits the report and file items of the samples through private copies, so nothing reaches the
 * data matrix until apply() runs. SI_FormLoad fills m_copies and shows one entry; store() takes
 * the boxes back into the entry at m_index, and show() puts another entry into them. Navigation,
 * jumping, pasting and closing therefore call store() first, or typed text would be lost.
 * m_changed records that a copy was altered; it decides whether Save writes and whether closing
 * asks.
 */
#include "frmSampleInfoEdit.h"

#include "DataMatrixGlobals.h"
#include "IdentifierArray.h"
#include "ProgramPictures.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "basDataInterfaceMerge.h"
#include "basMisc.h"
#include "basSettings.h"
#include "basTemplate.h"
#include "clsDataMatrix.h"
#include "clsSample.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString label(const char* procedure) { return QStringLiteral("frmSampleInfoEdit: ") + QLatin1StringView(procedure); }

constexpr int kReportBoxes = 28;
// Boxes 0 to 27 are the report items 1 to 28 and boxes 28 to 32 the file items 1 to 5. Box i
// belongs to slot i + 1 of Copy::values, so box 28 edits slot 29, file item 1.
constexpr int kBoxes = 33;

// Empty and null values both read as blank text, so store() and SI_PasteAcross() see no change
// between the two.
QString text(const vq::Variant& v) { return v.IsEmpty() || v.IsNull() ? QString() : v.ToString(); }

// Drops blanks at the end but keeps those at the start: "  A1 " becomes "  A1", and a text of
// blanks alone becomes empty.
QString rightTrimmed(const QString& t)
{
    qsizetype end = t.size();
    while (end > 0 && t.at(end - 1).isSpace())
        --end;
    return t.left(end);
}

} // namespace

frmSampleInfoEdit::frmSampleInfoEdit(QWidget* owner)
    : DialogProtocol(owner, QStringLiteral("frmSampleInfoEdit"), QStringLiteral("Edit File Information")),
      m_txtJump(new QLineEdit(this)),
      m_lblPosition(new QLabel(this)),
      m_cmdPaste(new QPushButton(this))
{
    auto* report = new QGridLayout;
    auto* file = new QGridLayout;
    for (int i = 0; i < kBoxes; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtInfo(%1)").arg(i));
        box->setMaxLength(255);
        box->setMinimumWidth(210);
        box->installEventFilter(this);
        auto* caption = new QLabel(this);
        caption->setObjectName(QStringLiteral("lblInfo(%1)").arg(i));
        caption->setFixedWidth(110);
        m_txtInfo[static_cast<std::size_t>(i)] = box;
        m_lblInfo[static_cast<std::size_t>(i)] = caption;
        if (i < kReportBoxes) {
            // Two columns of 14 pairs, caption and box side by side: i = 16 lands in row 2, with
            // the caption in grid column 2 and the box in column 3.
            const int row = i % 14, col = (i / 14) * 2;
            report->addWidget(caption, row, col);
            report->addWidget(box, row, col + 1);
        } else {
            file->addWidget(caption, i - kReportBoxes, 0);
            file->addWidget(box, i - kReportBoxes, 1);
        }
    }
    const char* tips[] = {"Go To First Sample", "Previous Sample", "Next Sample", "Go To Last Sample"};
    const char* arrows[] = {"|<", "<", ">", ">|"};
    auto* nav = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(arrows[i]), this);
        b->setObjectName(QStringLiteral("cmdNav(%1)").arg(i));
        b->setToolTip(QString::fromLatin1(tips[i]));
        // Qt lets Enter press an auto-default button of a dialog. With that off, Enter in the jump
        // box is left to returnPressed and SI_Jump().
        b->setAutoDefault(false);
        b->setFixedWidth(34);
        connect(b, &QPushButton::clicked, this, [this, i] { SI_Navigate(i); });
        m_cmdNav[static_cast<std::size_t>(i)] = b;
        nav->addWidget(b);
        if (i == 1) {
            m_txtJump->setObjectName(QStringLiteral("txtJump"));
            m_txtJump->setToolTip(QStringLiteral("Jump To Sample"));
            m_txtJump->setMaxLength(7);
            m_txtJump->setFixedWidth(60);
            nav->addWidget(m_txtJump);
        }
    }
    connect(m_txtJump, &QLineEdit::returnPressed, this, [this] { SI_Jump(); });
    m_lblPosition->setObjectName(QStringLiteral("lblPosition"));
    nav->addSpacing(12);
    nav->addWidget(m_lblPosition);
    nav->addStretch();
    m_cmdPaste->setObjectName(QStringLiteral("cmdPaste"));
    m_cmdPaste->setToolTip(QStringLiteral("Paste Across Samples"));
    m_cmdPaste->setIcon(vq::ProgramPicture(QStringLiteral("Paste_S")));
    m_cmdPaste->setAutoDefault(false);
    m_cmdPaste->setFocusPolicy(Qt::NoFocus);
    connect(m_cmdPaste, &QPushButton::clicked, this, [this] { SI_PasteAcross(m_focusedBox); });
    nav->addWidget(m_cmdPaste);
    const char* captions[] = {"Save", "Cancel"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(captions[i]), this);
        b->setObjectName(QStringLiteral("cmdAction(%1)").arg(i));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { SI_FormPeformAction(i); });
        m_cmdAction[static_cast<std::size_t>(i)] = b;
        nav->addWidget(b);
    }

    QLabel* commandBar = CommandBar(this);
    auto heading = [this](const char* t) {
        auto* l = new QLabel(QString::fromLatin1(t), this);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(commandBar);
    layout->addWidget(heading("Report Information"));
    layout->addLayout(report);
    layout->addWidget(heading("File Information"));
    layout->addLayout(file);
    layout->addLayout(nav);
}

frmSampleInfoEdit::~frmSampleInfoEdit() = default;

bool frmSampleInfoEdit::SI_FormLoad()
{
    return vq::TrapOk(label("SI_FormLoad"), [&] {
        m_actionReturnEvent = 0;
        m_copies.clear();
        const QStringList ids = gDataMatrix ? IdentifierList(gDataMatrix->SampleEnum(true)) : QStringList();
        for (const QString& id : ids) {
            const std::shared_ptr<clsSample> sample = gDataMatrix->Sample(id);
            Copy copy{id, {}};
            for (long i = 1; i <= 28; ++i)
                copy.values[static_cast<std::size_t>(i)] = sample->ReportInfo(i);
            for (long i = 1; i <= 5; ++i) {
                const QString f = sample->FileInfoStored(i);
                copy.values[static_cast<std::size_t>(28 + i)] = f.isEmpty() ? vq::Variant() : vq::Variant(f);
            }
            m_copies.push_back(copy);
        }
        const bool grr = INIValueGet(265).ToDouble() != 0;
        for (int i = 0; i < kReportBoxes; ++i) {
            QLabel* caption = m_lblInfo[static_cast<std::size_t>(i)];
            QString name = DIReportItemName(i + 1).trimmed();
            if (name.isEmpty())
                name = QStringLiteral("Report Info %1").arg(i + 1);
            if (!name.endsWith(QLatin1Char(':')))
                name += QLatin1Char(':');
            // A caption wider than its fixed 110 pixels is cut to 14 characters plus dots, and the
            // tooltip then carries the full name.
            if (caption->fontMetrics().horizontalAdvance(name) > caption->width()) {
                caption->setToolTip(name);
                name = name.left(14) + QStringLiteral("...");
            }
            caption->setText(name);
            if (grr && (i == 0 || i == 14 || i == 27))
                caption->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; color: #0000FF; }"));
        }
        for (int i = 1; i <= 5; ++i)
            m_lblInfo[static_cast<std::size_t>(kReportBoxes + i - 1)]->setText(TMFINameGet(i) + QLatin1Char(':'));
        m_cmdAction[0]->setEnabled(!m_copies.empty());
        // Starts at the sample given by setSample(); an id that is not among the copies leaves
        // entry 0 as the start.
        int start = 0;
        for (std::size_t i = 0; i < m_copies.size(); ++i)
            if (m_copies[i].id == m_sample)
                start = static_cast<int>(i);
        // Pasting needs a source box, so the button waits until eventFilter() sees a box take the
        // focus.
        m_cmdPaste->setEnabled(false);
        show(m_copies.empty() ? -1 : start);
    });
}

bool frmSampleInfoEdit::SI_FormActivate()
{
    return vq::TrapOk(label("SI_FormActivate"), [&] {
        if (FirstActivation())
            m_txtInfo[0]->setFocus();
    });
}

QString frmSampleInfoEdit::Position() const { return m_lblPosition->text(); }

// Puts the copy at index into the boxes and overwrites what they hold, so a caller that leaves an
// entry runs store() first. Index -1 stands for an empty list: the position text is cleared and
// the boxes are left alone.
void frmSampleInfoEdit::show(int index)
{
    m_index = index;
    const int files = std::max(0, static_cast<int>(m_copies.size()) - 1);
    if (index < 0) {
        m_lblPosition->setText(QString());
        return;
    }
    const Copy& copy = m_copies[static_cast<std::size_t>(index)];
    for (int i = 0; i < kBoxes; ++i)
        m_txtInfo[static_cast<std::size_t>(i)]->setText(text(copy.values[static_cast<std::size_t>(i + 1)]));
    // The index doubles as the file number because the master takes entry 0: with 5 copies, entry
    // 2 reads "File 2 of 4".
    m_lblPosition->setText(copy.id == kSampleMasterID
                               ? QStringLiteral("Master File")
                               : QStringLiteral("File %1 of %2").arg(index).arg(files));
    if (m_focusedBox >= 0)
        m_txtInfo[static_cast<std::size_t>(m_focusedBox)]->selectAll();
}

// Compares the trimmed text of each box with its slot and writes just the slots that differ, which
// also sets m_changed. A cleared box is kept as an empty Variant, not as an empty string.
void frmSampleInfoEdit::store()
{
    if (m_index < 0)
        return;
    Copy& copy = m_copies[static_cast<std::size_t>(m_index)];
    for (int i = 0; i < kBoxes; ++i) {
        const QString value = rightTrimmed(m_txtInfo[static_cast<std::size_t>(i)]->text());
        vq::Variant& slot = copy.values[static_cast<std::size_t>(i + 1)];
        if (value != text(slot)) {
            slot = value.isEmpty() ? vq::Variant() : vq::Variant(value);
            m_changed = true;
        }
    }
}

// Moves with wrap-around: with 5 copies, previous from entry 0 goes to 4 and next from 4 goes to
// 0. A single entry stays where it is.
bool frmSampleInfoEdit::SI_Navigate(int direction)
{
    return vq::TrapOk(label("SI_Navigate"), [&] {
        const int count = static_cast<int>(m_copies.size());
        if (count == 0)
            return;
        store();
        int next = m_index;
        switch (direction) {
        case 0: next = 0; break;
        case 1: next = m_index == 0 ? count - 1 : m_index - 1; break;
        case 2: next = m_index == count - 1 ? 0 : m_index + 1; break;
        case 3: next = count - 1; break;
        default: return;
        }
        if (next != m_index)
            show(next);
    });
}

// Takes a file number, so the master at entry 0 cannot be reached here. Text that is no number, 0,
// or a number past the last file returns false and leaves the shown entry and the typed text
// untouched.
bool frmSampleInfoEdit::SI_Jump()
{
    return vq::Trap(label("SI_Jump"), false, [&] {
        bool ok = false;
        const int n = m_txtJump->text().trimmed().toInt(&ok);
        const int files = static_cast<int>(m_copies.size()) - 1;
        // File n is entry n: the master sits before the first file.
        if (!ok || n < 1 || n > files)
            return false;
        store();
        if (n != m_index)
            show(n);
        m_txtJump->clear();
        return true;
    });
}

// Copies the value of one box into the same item of all copies, not yet into the samples. The
// shown entry is the source, so the boxes need no refresh.
bool frmSampleInfoEdit::SI_PasteAcross(int box)
{
    return vq::TrapOk(label("SI_PasteAcross"), [&] {
        if (box < 0 || m_copies.empty())
            return;
        store();
        const vq::Variant value = m_copies[static_cast<std::size_t>(m_index)].values[static_cast<std::size_t>(box + 1)];
        for (Copy& copy : m_copies) {
            vq::Variant& slot = copy.values[static_cast<std::size_t>(box + 1)];
            if (text(slot) != text(value)) {
                slot = value;
                m_changed = true;
            }
        }
    });
}

// Writes all copies back, altered or not, and reports the change through m_actionReturnEvent and
// the program state. File items go back as text, so an empty Variant arrives as an empty string.
void frmSampleInfoEdit::apply()
{
    for (const Copy& copy : m_copies) {
        const std::shared_ptr<clsSample> sample = gDataMatrix->Sample(copy.id);
        // A sample that is no longer found by its id is skipped; the rest are still written.
        if (!sample)
            continue;
        for (long i = 1; i <= 28; ++i)
            sample->setReportInfo(i, copy.values[static_cast<std::size_t>(i)]);
        for (long i = 1; i <= 5; ++i)
            sample->setFileInfo(i, text(copy.values[static_cast<std::size_t>(28 + i)]));
    }
    m_actionReturnEvent = arDataChanged;
    gProgramState().DataChanged = true;
}

// The close box and Cancel: unsaved changes are asked about while setting 169 is 1. False
// keeps the dialog open.
bool frmSampleInfoEdit::closeAsked()
{
    store();
    // After Save, apply() has set arDataChanged while m_changed is still true; without the second
    // test the user would be asked about data already written.
    if (!m_changed || m_actionReturnEvent == arDataChanged)
        return true;
    if (INIValueGet(169).ToDouble() != 1)
        return true;
    bool ask = true;
    const long answer = MCMsgBox(QStringLiteral("Save Changes"), QStringLiteral("Information has changed.  Do you wish to save?"),
                                 mbYesNoCancel, this, false, true, &ask);
    // Any other answer keeps the dialog open and leaves setting 169 as it was, which is why this
    // test precedes the one on ask.
    if (answer != arYes && answer != arNo)
        return false;
    if (!ask)
        INIValueSet(169, 0);
    if (answer == arYes)
        apply();
    return true;
}

bool frmSampleInfoEdit::SI_FormPeformAction(int index)
{
    return vq::TrapOk(label("SI_FormPeformAction"), [&] {
        if (index == 0) {
            store();
            if (m_changed)
                apply();
        }
        close();
    });
}

bool frmSampleInfoEdit::SI_FormUnload()
{
    return vq::Trap(label("SI_FormUnload"), true, [&] {
        if (!closeAsked())
            return false;
        // Comes after closeAsked(), since a Yes there runs apply(), which sets the event.
        ActionReturnDefault();
        hide();
        return true;
    });
}

// Remembers the last edit box that took the focus. The number stays when the focus moves on, to
// the jump box for example, so show() and the paste button still know their box. The event is
// passed to the base class and not swallowed here.
bool frmSampleInfoEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        for (int i = 0; i < kBoxes; ++i)
            if (watched == m_txtInfo[static_cast<std::size_t>(i)]) {
                m_focusedBox = i;
                m_cmdPaste->setEnabled(!m_copies.empty());
            }
    return DialogProtocol::eventFilter(watched, event);
}
