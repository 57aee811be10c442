#pragma once
// The PPAP verification report: every PPAP item of the specification (or of the data when no
// specification is loaded) checked against the results assigned to it, the problems listed in a
// details table under the verification layout ("PPVL.ini" landscape, "PPVP.ini" portrait, in the
// data folder), then the drawing pages of the specification.

#include <QString>
#include <QStringList>

#include <vector>

struct VerificationIssue {
    QString itemText;   // "Item 12", "Item 12 pl. 2"
    long places = 0;    // 0 for the axis itself, else the place's number
    QString issueText;  // the issues joined by ", "
    QString specificationDetails;
    QString supplierDetails;
};

// The issue list of the source matrix over the document's samples (EARun().DocumentSampleIds,
// all samples when empty).
bool EA_DocPPAPVerificationReportResults(std::vector<VerificationIssue>& issues);

// The verification pages: layout, details table when the form design includes it, drawing
// pages when it prints them. pageOpen: the current page is taken, the report starts a new one.
bool EA_DocPagePPAPVerificationReport(bool pageOpen);
bool EA_DocPPAPVerificationReportImages();

// The verification report alone as a document of the form design (its options and regions).
bool EA_DocPPAPVerificationCreate(const QString& formDesign);
