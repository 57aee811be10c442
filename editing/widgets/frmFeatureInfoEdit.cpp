/*
 * Edits four texts of one data matrix feature in four multi-line boxes and writes them back on OK.
 * The table kFields ties each box to the feature's text index and line-count index, so loading and
 * saving walk the same four rows. Loading turns CRLF into LF for the boxes; OK turns it back,
 * stores each text with its line count and raises the program's DataChanged flag when a text
 * differs. The feature ID and number must be set before FI_FormLoad runs, because the title and
 * the lookup use them there.
 */
#include "frmFeatureInfoEdit.h"

#include "DataMatrixGlobals.h"
#include "ProgramPictures.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString label(const char* procedure) { return QStringLiteral("frmFeatureInfoEdit: ") + QLatin1StringView(procedure); }

// Box, caption, text index and line-count index of FeatureInfo.
struct Field {
    // row and col are box positions, not grid rows: the constructor doubles row to put a caption
    // above each box, so row 1 gives grid row 2 for the caption and 3 for the box.
    const char* caption;
    long text;
    long lines;
    int row, col;
};
const Field kFields[4] = {{"Chartacteristic:", 11, 12, 0, 0},
                          {"Feature:", 2, 3, 1, 0},
                          {"Section Title:", 5, 6, 0, 1},
                          {"Section Note:", 8, 9, 1, 1}};

const QString kCrLf = QStringLiteral("\r\n");

// An empty Variant becomes an empty string, and CRLF becomes the single LF that QPlainTextEdit
// uses between lines.
QString shown(const vq::Variant& v) { return v.IsEmpty() ? QString() : v.ToString().replace(kCrLf, QStringLiteral("\n")); }

} // namespace

frmFeatureInfoEdit::frmFeatureInfoEdit(QWidget* owner)
    : DialogProtocol(owner, QStringLiteral("frmFeatureInfoEdit"), QStringLiteral("Edit Feature Information"))
{
    QLabel* commandBar = CommandBar(this);
    auto* grid = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        auto* box = new QPlainTextEdit(this);
        box->setObjectName(QStringLiteral("txtInfo(%1)").arg(i));
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setLineWrapMode(QPlainTextEdit::NoWrap);
        box->setTabChangesFocus(true);
        box->installEventFilter(this);
        box->setMinimumSize(220, 70);
        // Cutting the text fires textChanged again; that second pass sees exactly 1000 characters
        // and stops, so the handler does not loop. setPlainText puts the cursor at the start,
        // hence the move back to the end of the kept text.
        connect(box, &QPlainTextEdit::textChanged, this, [box] {
            // At most 1000 characters, as the boxes were designed.
            if (box->toPlainText().size() > 1000) {
                QTextCursor c = box->textCursor();
                box->setPlainText(box->toPlainText().left(1000));
                c.setPosition(1000);
                box->setTextCursor(c);
            }
        });
        m_txtInfo[static_cast<std::size_t>(i)] = box;
        auto* caption = new QLabel(QString::fromLatin1(kFields[i].caption), this);
        caption->setObjectName(QStringLiteral("lblInfo(%1)").arg(i));
        grid->addWidget(caption, kFields[i].row * 2, kFields[i].col);
        grid->addWidget(box, kFields[i].row * 2 + 1, kFields[i].col);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const char* captions[] = {"OK", "Cancel"};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(captions[i]), this);
        button->setObjectName(QStringLiteral("cmdAction(%1)").arg(i));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, i] { FI_FormPeformAction(i); });
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(commandBar);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    resize(520, 300);
}

frmFeatureInfoEdit::~frmFeatureInfoEdit() = default;

// CRLF has to be folded before a lone CR: "a\r\nb" then holds one break and gives 2, while the
// other order would see two breaks and give 3. An empty text gives 1, and a trailing break counts
// as a further line.
long frmFeatureInfoEdit::LineCount(const QString& text)
{
    QString plain = text;
    plain.replace(kCrLf, QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return plain.count(QLatin1Char('\n')) + 1;
}

bool frmFeatureInfoEdit::FI_FormLoad()
{
    return vq::TrapOk(label("FI_FormLoad"), [&] {
        m_actionReturnEvent = 0;
        setWindowTitle(QStringLiteral("Edit Feature Information") +
                       (m_featureNumber > 0 ? QStringLiteral(" - ") + QString::number(m_featureNumber) : QString()));
        // Without the matrix or the feature the boxes stay as they are; OK makes the same test and
        // then writes nothing.
        if (!gDataMatrix || !gDataMatrix->FeatureExists(m_featureID))
            return;
        const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(m_featureID);
        for (int i = 0; i < 4; ++i)
            m_txtInfo[static_cast<std::size_t>(i)]->setPlainText(shown(feature->FeatureInfo(kFields[i].text)));
    });
}

bool frmFeatureInfoEdit::FI_FormActivate()
{
    return vq::TrapOk(label("FI_FormActivate"), [&] {
        if (FirstActivation())
            m_txtInfo[0]->setFocus();
    });
}

bool frmFeatureInfoEdit::FI_FormUnload()
{
    return vq::TrapOk(label("FI_FormUnload"), [&] { hide(); });
}

bool frmFeatureInfoEdit::FI_FormPeformAction(int index)
{
    const bool ok = vq::TrapOk(label("FI_FormPeformAction"), [&] {
        if (index != 0 || !gDataMatrix || !gDataMatrix->FeatureExists(m_featureID))
            return;
        const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(m_featureID);
        bool changed = false;
        for (int i = 0; i < 4; ++i) {
            const QString typed = m_txtInfo[static_cast<std::size_t>(i)]->toPlainText();
            // Both start empty and stay so when the box holds nothing but white space, so a
            // blanked box clears the text and its count together instead of storing a count of 1.
            vq::Variant text, lines;
            if (!typed.trimmed().isEmpty()) {
                text = QString(typed).replace(QLatin1Char('\n'), kCrLf);
                lines = LineCount(typed);
            }
            // Read before the write below, or the comparison would see the new text. Both sides
            // are compared in CRLF form, with an empty Variant equal to an empty string, so an
            // untouched box "a\r\nb" does not count as a change.
            const vq::Variant before = feature->FeatureInfo(kFields[i].text);
            changed = changed || (before.IsEmpty() ? QString() : before.ToString()) != (text.IsEmpty() ? QString() : text.ToString());
            // The characteristic name goes through DIMXFeatCHNameUpdate with the feature ID, as it
            // can concern more than this one feature; the other three texts are set on this
            // feature alone.
            if (kFields[i].text == 11)
                DIMXFeatCHNameUpdate(m_featureID, text.IsEmpty() ? QString() : text.ToString(), lines);
            else {
                feature->setFeatureInfo(kFields[i].text, text);
                feature->setFeatureInfo(kFields[i].lines, lines);
            }
        }
        // Set after all four boxes are written, and also when nothing differed; DataChanged alone
        // tells whether a text changed.
        m_actionReturnEvent = 11;
        if (changed)
            gProgramState().DataChanged = true;
    });
    // Stands outside the trapped block, so the dialog closes after OK, after Cancel and when the
    // write failed; the caller tells them apart by the return value and the action event.
    close();
    return ok;
}

// m_focusText is one slot shared by the four boxes: each FocusIn overwrites it with the text of
// the box just entered, and Escape puts that text back. Returning true keeps Escape from the
// dialog, which would otherwise close on it.
bool frmFeatureInfoEdit::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QPlainTextEdit*>(watched);
    if (box && event->type() == QEvent::FocusIn) {
        m_focusText = box->toPlainText();
        box->selectAll();
    } else if (box && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        if (event->type() == QEvent::KeyPress)
            box->setPlainText(m_focusText);
        // Accepting the ShortcutOverride makes Qt deliver Escape as a normal KeyPress, and it is
        // that second event that restores the text.
        event->accept();
        return true;
    }
    return DialogProtocol::eventFilter(watched, event);
}
