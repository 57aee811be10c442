/*
 * Builds the question dialog and turns its result into a bool: Yes accepts, No rejects, and Ask
 * blocks in exec until one of them happens.
 */
#include "frmUserAction.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

frmUserAction::frmUserAction(const QString& text, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("User Action Required"));
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    auto* label = new QLabel(text, this);
    label->setWordWrap(true);
    label->setMinimumWidth(300);
    m_yes = new QPushButton(QStringLiteral("Yes"), this);
    m_no = new QPushButton(QStringLiteral("No"), this);
    // Enter answers No unless the focus has been moved to Yes, so a stray key press does not agree
    // to the question.
    m_no->setDefault(true);
    connect(m_yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_no, &QPushButton::clicked, this, &QDialog::reject);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addWidget(label, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_yes);
    buttons->addWidget(m_no);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
}

bool frmUserAction::Ask(const QString& text, QWidget* parent)
{
    frmUserAction dialog(text, parent);
    // Escape and the title bar's close button also reject the dialog, so they count as No.
    return dialog.exec() == QDialog::Accepted;
}
