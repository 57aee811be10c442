/*
 * Keeps the state of the export run in one static object, so the callers of EARun() share it, and
 * adds helpers for the PDF engine, error text and units.
 */
#include "basExportAction.h"

#include "RuntimeError.h"
#include "basVelquor.h"
#include "clsPDFEngine.h"

#include <cmath>

EAExportRun& EARun()
{
    static EAExportRun run;
    return run;
}

void EARunReset() { EARun() = EAExportRun(); }

clsPDFEngine& EAPDF()
{
    // The cast gives null both for a missing engine and for one of another type.
    auto* engine = dynamic_cast<clsPDFEngine*>(PDFEngine.get());
    if (!engine)
        vq::Raise(vq::errObjectNotSet);
    return *engine;
}

bool EA_EXErrorMsg(const QString& document, const QString& message)
{
    EAExportRun& run = EARun();
    QString entry;
    if (!document.isEmpty())
        entry = document + QStringLiteral(":\r\n");
    entry += message.isEmpty()
                 ? QStringLiteral("An error occurred ") + run.ActionWord.toLower() + QStringLiteral(" the document")
                 : message;
    if (!run.ErrorText.isEmpty())
        run.ErrorText += QStringLiteral("\r\n\r\n");
    run.ErrorText += entry;
    return true;
}

// For example, 333.33 twips are 16.6665 points and give 16.67.
double EATwipsToPoints(double twips) { return std::round(twips / 20.0 * 100.0) / 100.0; }
