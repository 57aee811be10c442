#pragma once
// What the dialog tests share around the dialog test hook: strict answering with a check that
// every dialog was answered, answers that look at a dialog of a known type, child look-ups, the
// items of a list and the folder the dialog pictures are written to.

#include "DialogTestHook.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>

namespace dlgtest {

inline void StrictBegin()
{
    DialogTestHook::Clear();
    DialogTestHook::SetStrict(true);
}

// Every queued answer used and every dialog answered.
inline void StrictEnd()
{
    EXPECT_EQ(DialogTestHook::Pending(), 0) << "answers left over";
    for (const auto& shown : DialogTestHook::ShownDialogs())
        EXPECT_TRUE(shown.answered) << "unanswered: " << shown.title.toStdString() << " " << shown.text.toStdString();
    DialogTestHook::Clear();
    DialogTestHook::SetStrict(false);
}

// An answer that looks at the dialog (its type given) before the next answer runs.
template <class Dialog, class F>
DialogTestHook::Answer Inspect(F&& look)
{
    return [look = std::forward<F>(look)](QDialog& dialog) {
        auto* d = qobject_cast<Dialog*>(&dialog);
        ASSERT_NE(d, nullptr) << dialog.metaObject()->className();
        look(*d);
    };
}

template <class T>
T* child(QWidget& parent, const QString& name)
{
    T* found = parent.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

inline QStringList items(QComboBox* list)
{
    QStringList out;
    for (int i = 0; list && i < list->count(); ++i)
        out << list->itemText(i);
    return out;
}

inline QString shotFolder()
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/dialog-shots");
    QDir().mkpath(folder);
    return folder;
}

} // namespace dlgtest
