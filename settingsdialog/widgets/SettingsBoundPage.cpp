#include "SettingsBoundPage.h"

#include "basMiscWindows.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Values of the controls under a widget, by object name; option buttons are named
// "<control>(n)" and give the index of the checked one.
vq::Variant valueOf(const QWidget* host, const QString& control)
{
    if (auto* check = host->findChild<QCheckBox*>(control))
        return check->isChecked() ? 1 : 0;
    if (auto* line = host->findChild<QLineEdit*>(control))
        return line->text();
    for (int i = 0;; ++i) {
        auto* option = host->findChild<QRadioButton*>(control + QStringLiteral("(%1)").arg(i));
        if (!option)
            return vq::Variant();
        if (option->isChecked())
            return i;
    }
}

void setValueOf(QWidget* host, const QString& control, const vq::Variant& value)
{
    if (auto* check = host->findChild<QCheckBox*>(control)) {
        check->setChecked(value.ToDouble() != 0);
    } else if (auto* line = host->findChild<QLineEdit*>(control)) {
        line->setText(value.ToString());
        // A long list of markers is read from its start, not from where typing would go on.
        line->setCursorPosition(0);
    } else if (auto* option = host->findChild<QRadioButton*>(control + QStringLiteral("(%1)").arg(long(value.ToDouble())))) {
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
    // Loose controls stand in the left column, the framed groups in the right one.
    auto* columns = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    QGroupBox* frame = nullptr;
    QVBoxLayout* frameLayout = nullptr;
    for (const SettingBinding& b : bindings) {
        const QString frameName = QString::fromLatin1(b.frame);
        if (frameName.isEmpty()) {
            left->addWidget(makeControl(b, this));
            continue;
        }
        if (!frame || frame->title() != frameName) {
            frame = new QGroupBox(frameName, this);
            frameLayout = new QVBoxLayout(frame);
            right->addWidget(frame);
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
    for (const SettingBinding& b : bindings)
        if (auto* check = findChild<QCheckBox*>(QString::fromLatin1(b.control)))
            connect(check, &QCheckBox::toggled, this, [this] { ApplyEnabling(); });
}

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
                if (!chosen.isEmpty() && chosen.compare(line->text(), Qt::CaseInsensitive) != 0)
                    line->setText(chosen);
            });
        } else {
            line->setMaximumWidth(*b.caption && b.id != 203 && b.id != 204 ? 60 : QWIDGETSIZE_MAX);
        }
        return row;
    }
    case SBControl::Options: {
        auto* row = new QWidget(parent);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* group = new QButtonGroup(row);
        const QStringList captions = SBOptionCaptions(b);
        // Two options of long captions stand one below the other.
        QBoxLayout* box = captions.size() == 2 ? static_cast<QBoxLayout*>(new QVBoxLayout) : layout;
        if (box != layout)
            layout->addLayout(box);
        for (int i = 0; i < captions.size(); ++i) {
            auto* option = new QRadioButton(captions[i], row);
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

void SettingsBoundPage::ApplyEnabling()
{
    for (const SettingBinding& b : m_bindings) {
        if (!*b.enabledBy)
            continue;
        const auto* source = findChild<QCheckBox*>(QString::fromLatin1(b.enabledBy));
        const bool on = source && source->isChecked();
        if (auto* control = findChild<QWidget*>(QString::fromLatin1(b.control))) {
            // A text box and its caption and browse button share its row.
            QWidget* row = qobject_cast<QLineEdit*>(control) ? control->parentWidget() : control;
            row->setEnabled(on);
        }
        if (b.id == 208)
            if (auto* browse = findChild<QToolButton*>(QStringLiteral("cmdExportProgram")))
                browse->setIcon(QIcon(LoadResPicture(on ? QStringLiteral("Open_S") : QStringLiteral("Open_S_DB"))));
    }
}
