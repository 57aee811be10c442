#pragma once
// Test aid: a queue of answers for the program's modal dialogs, so tests drive the real code
// paths of message boxes, the input box and the start-up dialogs without a person.
//
// Every modal dialog of the program calls DialogTestHook::Arm right before its modal loop.
// In a normal run the queue is empty and strict mode is off, and Arm does nothing. In a test,
// Push answers in the order the dialogs will appear; each answer runs inside that dialog's
// modal loop. An answer that leaves its dialog open (the copy button, a refused input) is
// followed by the next answer on the same dialog. With strict mode on, a dialog for which no
// answer is left is closed through its close box and recorded as unanswered, so a test never
// waits for a person.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QDialog;

class DialogTestHook {
public:
    using Answer = std::function<void(QDialog& dialog)>;

    // What a dialog showed: its class name, window title and main text.
    struct Shown {
        QString kind;
        QString title;
        QString text;
        bool answered = true;
    };

    static void Push(Answer answer);
    static void Clear();           // drops the queued answers and the record
    static int Pending();
    static void SetStrict(bool on);
    static bool Strict();

    // Called by each modal dialog right before its modal loop.
    static void Arm(QDialog& dialog, const QString& text = QString());

    static const std::vector<Shown>& ShownDialogs();

    // Ready-made answers.
    static Answer Click(const QString& buttonName); // presses the child button of that object name
    static Answer Close();                          // the close box
    // Types the text into the child line edit or text edit of that name, then presses the button.
    static Answer Type(const QString& editName, const QString& text, const QString& buttonName);
};
