/*
 * Feeds queued test answers into modal dialogs through zero-delay timers that fire once the
 * dialog's event loop turns. Arm records the dialog and schedules the first step; a step takes one
 * answer from the front of the queue, runs it and schedules another while the dialog stays
 * visible. The queue, the record and the strict flag sit in one static state shared by all
 * dialogs, so answers are used in the order the steps run.
 */
#include "DialogTestHook.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

#include <deque>

namespace {

struct HookState {
    std::deque<DialogTestHook::Answer> answers;
    std::vector<DialogTestHook::Shown> shown;
    bool strict = false;
};

HookState& state()
{
    static HookState s;
    return s;
}

// Runs the next answer on the dialog once its modal loop turns; re-arms while it stays open.
void schedule(QDialog& dialog, std::size_t record)
{
    QPointer<QDialog> guard(&dialog);
    QTimer::singleShot(0, &dialog, [guard, record] {
        if (!guard || !guard->isVisible())
            return;
        HookState& s = state();
        if (s.answers.empty()) {
            if (s.strict) {
                // The dialog is known by its index because the vector may reallocate when a nested
                // dialog is recorded; the range check covers a Clear made while this dialog was
                // open.
                if (record < s.shown.size())
                    s.shown[record].answered = false;
                guard->close();
            }
            return;
        }
        DialogTestHook::Answer answer = std::move(s.answers.front());
        // Taken off the queue before it runs, because an answer may open another dialog whose own
        // step then needs the next answer at the front.
        s.answers.pop_front();
        answer(*guard);
        if (guard && guard->isVisible())
            schedule(*guard, record);
    });
}

} // namespace

void DialogTestHook::Push(Answer answer) { state().answers.push_back(std::move(answer)); }

void DialogTestHook::Clear()
{
    state().answers.clear();
    state().shown.clear();
}

int DialogTestHook::Pending() { return static_cast<int>(state().answers.size()); }
void DialogTestHook::SetStrict(bool on) { state().strict = on; }
bool DialogTestHook::Strict() { return state().strict; }

void DialogTestHook::Arm(QDialog& dialog, const QString& text)
{
    HookState& s = state();
    if (!s.strict && s.answers.empty())
        return;
    s.shown.push_back(Shown{QString::fromLatin1(dialog.metaObject()->className()), dialog.windowTitle(), text});
    schedule(dialog, s.shown.size() - 1);
}

const std::vector<DialogTestHook::Shown>& DialogTestHook::ShownDialogs() { return state().shown; }

DialogTestHook::Answer DialogTestHook::Click(const QString& buttonName)
{
    // A missing button does nothing: the dialog stays open and the next queued answer runs on it.
    return [buttonName](QDialog& dialog) {
        if (auto* button = dialog.findChild<QAbstractButton*>(buttonName))
            button->click();
    };
}

DialogTestHook::Answer DialogTestHook::Close()
{
    return [](QDialog& dialog) { dialog.close(); };
}

DialogTestHook::Answer DialogTestHook::Type(const QString& editName, const QString& text, const QString& buttonName)
{
    return [=](QDialog& dialog) {
        if (auto* line = dialog.findChild<QLineEdit*>(editName))
            line->setText(text);
        else if (auto* plain = dialog.findChild<QPlainTextEdit*>(editName))
            plain->setPlainText(text);
        else if (auto* rich = dialog.findChild<QTextEdit*>(editName))
            rich->setPlainText(text);
        if (auto* button = dialog.findChild<QAbstractButton*>(buttonName))
            button->click();
    };
}
