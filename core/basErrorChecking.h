#pragma once
// The program's error sink: every trapped error becomes one line of the error log (through
// Kestrin), prefixed with the program version; in diagnostic mode it is also shown.

#include <QString>

#include <functional>

// Logs "<version> - <routine>: <description> (<number>)" through a new clsErrorControl and,
// when ProgramState.DebugMode is set, shows "Error Occurred" through the message presenter.
// Returns what ErrorMsg returned; false (nothing logged, nothing shown) when the sink itself
// fails. The optional arguments are passed to ErrorMsg unchanged.
bool ECErrorReport(long number, const QString& description, const QString& routine,
                   bool showUserInterface = false, bool doNotLog = false, const QString& message = {},
                   const QString& messageTitle = {}, const QString& additionalInfo = {},
                   bool resolveError = false);

// The program version as the log prefixes it: major, minor and revision joined by ".".
QString ECVersionText();

// Where the diagnostic-mode box goes. The message-box layer installs MCMsgBox here (title,
// style 16, no owner, copy button shown); without one the text is written to stderr. An empty
// function restores that default.
using ECMessagePresenter = std::function<void(const QString& title, const QString& text)>;
void ECSetMessagePresenter(ECMessagePresenter presenter);

// Makes ECErrorReport the program-wide sink of vq::Trap / vq::ReportError (start-up calls it).
void ECInstallErrorSink();
