/*
 * Builds a page of widgets from a table of bindings and lets the binder reach them by object name.
 * The constructor lays out what makeControl returns, and valueOf and setValueOf find the same
 * widgets again through the binding's control name, so a name may occur only once under a host.
 * SettingsBoundPagesReadWrite runs the binder over several pages and then lets ApplyEnabling grey
 * out dependent controls. The page keeps a span and not a copy, so the binding table has to
 * outlive it.
 */
#include "SettingsBoundPage.h"

#include "basMiscWindows.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Values of the controls under a widget, by object name; option buttons are named
// "<control>(n)" and give the index of the checked one.
vq::Variant valueOf(const QWidget* host, const QString& control)
{
    // The widget types are tried in turn and the first match wins. An unknown name falls through
    // to the option loop and gives an empty Variant.
    if (auto* check = host->findChild<QCheckBox*>(control))
        return check->isChecked() ? 1 : 0;
    if (auto* line = host->findChild<QLineEdit*>(control))
        return line->text();
    if (auto* combo = host->findChild<QComboBox*>(control))
        return combo->currentText();
    // The loop ends at the first missing number, so options must be numbered from 0 without gaps.
    // With (0), (1) and (2) present and (1) checked the result is 1; with none checked the loop
    // reaches (3) and returns an empty Variant.
    for (int i = 0;; ++i) {
        auto* option = host->findChild<QRadioButton*>(control + QStringLiteral("(%1)").arg(i));
        if (!option)
            return vq::Variant();
        if (option->isChecked())
            return i;
    }
}

// Counterpart of valueOf with the same search order. A name that matches no widget changes
// nothing.
void setValueOf(QWidget* host, const QString& control, const vq::Variant& value)
{
    if (auto* check = host->findChild<QCheckBox*>(control)) {
        // Any number but 0 checks the box, while valueOf only gives 1 or 0, so a stored -1 comes
        // back as 1.
        check->setChecked(value.ToDouble() != 0);
    } else if (auto* line = host->findChild<QLineEdit*>(control)) {
        line->setText(value.ToString());
        // A long list of markers is read from its start, not from where typing would go on.
        line->setCursorPosition(0);
    } else if (auto* combo = host->findChild<QComboBox*>(control)) {
        // Any number may stand in the box, not only one of its list entries.
        const int index = combo->findText(value.ToString());
        // The else branch works because makeControl makes its combo boxes editable; setEditText
        // has no effect on one that is not.
        if (index >= 0)
            combo->setCurrentIndex(index);
        else
            combo->setEditText(value.ToString());
    } else if (auto* option = host->findChild<QRadioButton*>(control + QStringLiteral("(%1)").arg(long(value.ToDouble())))) {
        // Checking one button clears the others of its group. A value without a button, such as 5
        // with three options, leaves the earlier choice standing.
        option->setChecked(true);
    }
}

} // namespace

vq::Variant SettingsBoundControls::Value(const QString& control) const { return valueOf(m_host, control); }
void SettingsBoundControls::SetValue(const QString& control, const vq::Variant& value) { setValueOf(m_host, control, value); }

SettingsBoundPage::SettingsBoundPage(std::span<const SettingBinding> bindings, const QString& note, QWidget* parent)
    : QWidget(parent)
    , m_bindings(bindings)
{
    // Loose controls stand in the left column, the framed groups in the right one; loose text
    // boxes (marker lists and the like) under both, as wide as the page.
    auto* page = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    auto* wide = new QVBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    page->addLayout(columns);
    page->addLayout(wide);
    page->addStretch(1);
    // Picks loose text boxes with a caption that hold plain text. Setting 208 is left out and
    // stays in the left column. The table's strings are dereferenced without a test, so a missing
    // frame or caption has to be "" and not null.
    const auto isWide = [](const SettingBinding& b) {
        return !*b.frame && b.kind == SBControl::Text && *b.caption &&
               (b.rule == SBRule::Store || b.rule == SBRule::Compared) && b.id != 208;
    };
    QGroupBox* frame = nullptr;
    QVBoxLayout* frameLayout = nullptr;
    // A page of framed groups only, or of many, shares them out between the two columns.
    const bool onlyFrames = std::all_of(bindings.begin(), bindings.end(), [](const SettingBinding& b) { return *b.frame; });
    QStringList frameNames;
    for (const SettingBinding& b : bindings)
        if (*b.frame && !frameNames.contains(QString::fromLatin1(b.frame)))
            frameNames << QString::fromLatin1(b.frame);
    // With three frames A, B and C, A goes left, B right and C left again. With one or two frames
    // beside loose controls, the frames go to the right column.
    const bool share = onlyFrames || frameNames.size() > 2;
    int frames = 0;
    for (const SettingBinding& b : bindings) {
        const QString frameName = QString::fromLatin1(b.frame);
        if (frameName.isEmpty()) {
            (isWide(b) ? wide : left)->addWidget(makeControl(b, this));
            continue;
        }
        // A new box starts when the title differs from the last one, so the bindings of a frame
        // must follow each other in the table: A, B, A would make two boxes titled A. A loose
        // control in between does not end the frame.
        if (!frame || frame->title() != frameName) {
            frame = new QGroupBox(frameName, this);
            frameLayout = new QVBoxLayout(frame);
            (share && frames++ % 2 == 0 ? left : right)->addWidget(frame);
        }
        frameLayout->addWidget(makeControl(b, frame));
    }
    left->addStretch(1);
    if (!note.isEmpty()) {
        auto* lblNote = new QLabel(note, this);
        lblNote->setObjectName(QStringLiteral("lblNote"));
        lblNote->setWordWrap(true);
        right->addWidget(lblNote);
    }
    right->addStretch(1);
    // Connected after all controls exist, because ApplyEnabling searches the whole page. Every
    // check box is connected, as any of them may be named in another binding's enabledBy.
    for (const SettingBinding& b : bindings)
        if (auto* check = findChild<QCheckBox*>(QString::fromLatin1(b.control)))
            connect(check, &QCheckBox::toggled, this, [this] { ApplyEnabling(); });
}

// Returns the widget to put in the layout, which is not always the one that carries the control
// name. For Text and Combo it is an unnamed row around the named box, and ApplyEnabling relies on
// that parent; for Options the row itself has the name.
QWidget* SettingsBoundPage::makeControl(const SettingBinding& b, QWidget* parent)
{
    const QString name = QString::fromLatin1(b.control);
    switch (b.kind) {
    case SBControl::Check: {
        auto* check = new QCheckBox(QString::fromLatin1(b.caption), parent);
        check->setObjectName(name);
        return check;
    }
    case SBControl::Text: {
        auto* row = new QWidget(parent);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        if (*b.caption) {
            auto* caption = new QLabel(QString::fromLatin1(b.caption), row);
            caption->setObjectName(QStringLiteral("lbl") + name);
            layout->addWidget(caption);
        }
        auto* line = new QLineEdit(row);
        line->setObjectName(name);
        layout->addWidget(line, 1);
        if (b.id == 208) {
            // The external program is picked in the shared file browser.
            auto* browse = new QToolButton(row);
            browse->setObjectName(QStringLiteral("cmdExportProgram"));
            browse->setIcon(QIcon(LoadResPicture(QStringLiteral("Open_S"))));
            browse->setToolTip(QStringLiteral("Browse"));
            layout->addWidget(browse);
            connect(browse, &QToolButton::clicked, this, [this, line] {
                const QString chosen = MCBrowseFile(line->text(), false, this);
                // A cancelled browse gives an empty string. A path that differs only in letter
                // case counts as the same and leaves the text as it was.
                if (!chosen.isEmpty() && chosen.compare(line->text(), Qt::CaseInsensitive) != 0)
                    line->setText(chosen);
            });
        } else {
            // Numbers get a short box; texts (marker lists, titles) the width of the column.
            const bool number = b.rule == SBRule::Numeric || b.rule == SBRule::Rounded || b.rule == SBRule::Real;
            // QWIDGETSIZE_MAX is Qt's value for no limit, so a number box without a caption is not
            // shortened either.
            line->setMaximumWidth(*b.caption && number ? 60 : QWIDGETSIZE_MAX);
        }
        return row;
    }
    case SBControl::Combo: {
        auto* row = new QWidget(parent);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        if (*b.caption)
            layout->addWidget(new QLabel(QString::fromLatin1(b.caption), row));
        auto* combo = new QComboBox(row);
        combo->setObjectName(name);
        combo->setEditable(true);
        combo->addItems(SBOptionCaptions(b));
        combo->setMaximumWidth(90);
        layout->addWidget(combo);
        layout->addStretch(1);
        return row;
    }
    case SBControl::Options: {
        auto* row = new QWidget(parent);
        row->setObjectName(name);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* group = new QButtonGroup(row);
        const QStringList captions = SBOptionCaptions(b);
        // Options of long captions stand one below the other.
        const qsizetype length = captions.join(QString()).size();
        // Three captions of 8 letters make 24 and stay in one row; three of 12 make 36 and are
        // stacked. Two captions are stacked whatever their length. The cast gives both arms of the
        // conditional a common pointer type.
        QBoxLayout* box = captions.size() == 2 || length > 30 ? static_cast<QBoxLayout*>(new QVBoxLayout) : layout;
        if (box != layout)
            layout->addLayout(box);
        for (int i = 0; i < captions.size(); ++i) {
            auto* option = new QRadioButton(captions[i], row);
            // The number in the name is the value valueOf returns and setValueOf looks for, so the
            // order of SBOptionCaptions decides what is stored.
            option->setObjectName(name + QStringLiteral("(%1)").arg(i));
            group->addButton(option, i);
            box->addWidget(option);
        }
        layout->addStretch(1);
        return row;
    }
    }
    return nullptr;
}

vq::Variant SettingsBoundPage::Value(const QString& control) const { return valueOf(this, control); }
void SettingsBoundPage::SetValue(const QString& control, const vq::Variant& value) { setValueOf(this, control, value); }

// When writing, the same outcome is handed to SBWrite for each page in turn; when reading it is
// left untouched.
void SettingsBoundPagesReadWrite(const std::vector<SettingsBoundPage*>& pages, bool write, SBOutcome& outcome)
{
    for (SettingsBoundPage* page : pages) {
        if (write)
            SBWrite(page->Bindings(), *page, outcome);
        else
            SBRead(page->Bindings(), *page);
        // Needed besides the toggled connections, because a check box that is loaded with the
        // state it already had sends no signal.
        page->ApplyEnabling();
    }
}

void SettingsBoundPage::ApplyEnabling()
{
    for (const SettingBinding& b : m_bindings) {
        if (!*b.enabledBy)
            continue;
        // "!name": enabled while that box is cleared.
        const bool inverted = *b.enabledBy == '!';
        // Adding 1 to the pointer skips the "!". For "!chkA" with chkA cleared, false differs from
        // inverted (true), so the control is on. If no such check box exists, the control is
        // disabled.
        const auto* source = findChild<QCheckBox*>(QString::fromLatin1(b.enabledBy + (inverted ? 1 : 0)));
        const bool on = source && source->isChecked() != inverted;
        if (auto* control = findChild<QWidget*>(QString::fromLatin1(b.control))) {
            // A text box or list box and its caption and browse button share its row.
            QWidget* row = qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control) ? control->parentWidget() : control;
            row->setEnabled(on);
        }
        // The browse button has a picture of its own for the disabled state, which has to be
        // changed by hand.
        if (b.id == 208)
            if (auto* browse = findChild<QToolButton*>(QStringLiteral("cmdExportProgram")))
                browse->setIcon(QIcon(LoadResPicture(on ? QStringLiteral("Open_S") : QStringLiteral("Open_S_DB"))));
    }
}
