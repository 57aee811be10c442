/*
 * Finds the problems of the PPAP items and prints them as a verification report.
 * EA_DocPPAPVerificationReportResults walks the numbered axes and their places, looks up the
 * result linked to each and records an issue where a check fails; EA_DocPagePPAPVerificationReport
 * spreads that list over as many pages as it needs and can add the drawing pages. The steps share
 * the run settings of EARun() and the writer of EAPDF(), so the document must be begun and its
 * page size set before a page is drawn here.
 */
#include "basExportPPAPVerification.h"

#include "DataMatrixGlobals.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "SpecState.h"
#include "UtxFile.h"
#include "basDataInterface.h"
#include "basDataInterfacePPAP.h"
#include "basExportPPAP.h"
#include "basExportPPAPCells.h"
#include "basExportPages.h"
#include "basSettings.h"
#include "basStatistics.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "clsPDFEngine.h"
#include "basVelquor.h"
#include "clsUtilix.h"
#include "clsPrintJobAxis.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString kLabel = QStringLiteral("frmExportAction: ");

template <typename F>
bool trap(const char* procedure, F&& body)
{
    return vq::Trap(kLabel + QLatin1String(procedure), false, std::forward<F>(body));
}

bool specificationLoaded() { return !gSpecState().SpecName.isEmpty(); }

QString formFileOf(const QString& formDesign)
{
    const ProgramState& ps = gProgramState();
    return Utilix().PathBuild(ps.SettingsFolder[0], formDesign + u'.' + ps.SettingsExtension[0]);
}

// Reads an option from the [PPAP] section of the run's form design, with the program setting as
// the fallback, also when the run has no document name. Only the text "1" switches it on; "01" or
// "true" count as off.
bool designFlag(const char* key, long setting)
{
    const QString formDesign = EARun().DocumentName;
    const QString fallback = INIValueGet(setting).ToString();
    const QString text = formDesign.isEmpty()
                             ? fallback
                             : INICTValueRead(formFileOf(formDesign), QStringLiteral("PPAP"), QLatin1String(key), fallback);
    return text.trimmed() == QLatin1String("1");
}

bool isReferenceWord(const QString& value)
{
    static const QStringList words{"REF", "REF.", "REFERENCE", "FOR REFERENCE ONLY", "FOR REF ONLY", "FOR REF. ONLY",
                                   "BASIC", "USED IN CMM CONSTRUCTION"};
    return words.contains(value.trimmed().toUpper());
}

// Gives for example "10 nom. + 0.1 / - 0.2", with the type in front when there is one. The caller
// passes the nominal because a result's comes from DIPPAPResultNominal, a specification's from
// stored field 3.
QString details(const clsAxis& axis, const QString& nominal)
{
    QStringList parts;
    const QString type = axis.AxisInfoStored(31).ToString().trimmed();
    if (!type.isEmpty())
        parts << type;
    parts << nominal + QStringLiteral(" nom.") << QStringLiteral("+ ") + axis.AxisInfoStored(4).ToString()
          << QStringLiteral("/ - ") + axis.AxisInfoStored(5).ToString();
    return parts.join(u' ');
}

vq::Variant exportedSamples()
{
    const QStringList& ids = EARun().DocumentSampleIds;
    if (ids.isEmpty())
        return vq::Variant(true);
    std::vector<vq::Variant> items(ids.begin(), ids.end());
    return vq::Variant(vq::VArray::FromList(items));
}

// The issues of one specification axis or place (the data axis itself without a specification).
QStringList issuesOf(const clsAxis& spec, const std::shared_ptr<clsAxis>& result, long status, bool linked)
{
    // Without a linked result there is nothing to compare or count, so this issue stands alone.
    if (!linked || status == PPAPMatchNone || status == PPAPMatchUnassigned || !result)
        return {QStringLiteral("Missing Feature")};
    QStringList found;
    bool typeMismatch = false;
    // A resolved match skips the comparison of type, nominal and tolerances, but its values are
    // still checked below. Without a specification the axis stands in for its own, so a comparison
    // would tell nothing.
    if (status != PPAPMatchResolved && specificationLoaded()) {
        typeMismatch = spec.AxisInfoStored(31).ToString().trimmed().compare(
                           result->AxisInfoStored(31).ToString().trimmed(), Qt::CaseInsensitive) != 0;
        if (!DIPPAPValuesAgree(spec.AxisInfoStored(3), DIPPAPResultNominal(*result)))
            found << QStringLiteral("Nominal Mismatch");
        if (!DIPPAPValuesAgree(spec.AxisInfoStored(4), result->AxisInfoStored(4)))
            found << QStringLiteral("+ Tol. Mismatch");
        if (!DIPPAPValuesAgree(spec.AxisInfoStored(5), result->AxisInfoStored(5)))
            found << QStringLiteral("- Tol. Mismatch");
    }
    STColumnStatResetData();
    double rejects = 0;
    // A statistic that is not a number counts as no rejects. One reject gives "Out Of Spec. (1
    // Sample)", three give "Out Of Spec. (3 Samples)".
    if (vq::ParseNumber(STColumnStat(result, 11, QStringLiteral("PPAP Verification"), exportedSamples()).ToString(),
                        &rejects) &&
        rejects > 0) {
        const long n = long(rejects);
        found << QStringLiteral("Out Of Spec. (%1 %2)").arg(n).arg(n == 1 ? QStringLiteral("Sample") : QStringLiteral("Samples"));
    }
    const QStringList& ids = EARun().DocumentSampleIds;
    bool anyValue = false, invalid = false;
    const double kind = result->AxisInfoStored(13).ToDouble();
    // Blank values are passed over, so an axis with nothing but blanks in the chosen samples is
    // reported as missing and not as invalid.
    result->ActualsForEach([&](const QString& sampleID, const std::shared_ptr<clsActual>& actual) {
        if (!ids.isEmpty() && !ids.contains(sampleID))
            return;
        const QString value = DIACTGet(actual).ToString().trimmed();
        if (value.isEmpty())
            return;
        anyValue = true;
        double unused = 0;
        // For kinds 3 and 4 a reference word such as "BASIC" is accepted in place of a number; for
        // other kinds it makes the result invalid.
        if (!vq::ParseNumber(value, &unused) && !((kind == 3 || kind == 4) && isReferenceWord(value)))
            invalid = true;
    });
    if (!anyValue)
        found << QStringLiteral("Result Missing");
    if (typeMismatch)
        found << QStringLiteral("Spec Type Mismatch");
    if (invalid)
        found << QStringLiteral("Result Invalid");
    return found;
}

// Appends at most one issue for an axis (place 0) or a place, with all its findings in one text.
// If the keys lead to no result axis, result stays null and issuesOf reports a missing feature.
void issueAdd(std::vector<VerificationIssue>& issues, const QString& number, long place, const clsAxis& spec,
              const vq::Variant keys[4], long status, bool linked)
{
    QString resultFeatureID, resultAxisID;
    std::shared_ptr<clsAxis> result;
    if (linked && gDataMatrix &&
        gDataMatrix->PPAPFeatureAxisIDGet(keys[0], keys[1], keys[2], keys[3], resultFeatureID, resultAxisID))
        result = gDataMatrix->Feature(resultFeatureID)->Axis(resultAxisID);
    const QStringList found = issuesOf(spec, result, status, linked);
    if (found.isEmpty())
        return;
    VerificationIssue issue;
    issue.places = place;
    issue.itemText = QStringLiteral("Item ") + number + (place > 0 ? QStringLiteral(" pl. ") + QString::number(place) : QString());
    issue.issueText = found.join(QStringLiteral(", "));
    issue.specificationDetails = details(spec, spec.AxisInfoStored(3).ToString());
    if (result)
        issue.supplierDetails = details(*result, DIPPAPResultNominal(*result));
    issues.push_back(issue);
}

struct TableLayout {
    double top = 0;
    double widths[4] = {0, 0, 0, 0};
    double rowHeight = 0;
};

// The text is inset by 2 points at each side. Its fit is measured in the writer's active font, so
// the font must be set before the call.
void cellText(clsPDFEngine& pdf, double x, double y, double w, double h, const QString& text)
{
    pdf.PDFPAGE_TextOutBox2(x + 2, y + 1, w - 4, h - 1, clsPDFEngine::haLeft, clsPDFEngine::vaCentre,
                            EA_DocPPAPTextFit(pdf, text, w - 4, h - 1));
}

void line(clsPDFEngine& pdf, double x1, double y1, double x2, double y2)
{
    pdf.PDFPAGE_MoveTo(x1, y1);
    pdf.PDFPAGE_LineTo(x2, y2);
    pdf.PDFPAGE_Stroke();
}

} // namespace

bool EA_DocPPAPVerificationReportResults(std::vector<VerificationIssue>& issues)
{
    issues.clear();
    return trap("EA_DocPPAPVerificationReportResults", [&] {
        const bool spec = specificationLoaded();
        EAPPAPNumberedAxes([&](const QString& number, const clsFeature& feature, const QString&,
                               const std::shared_ptr<clsAxis>& axis, const QString&) {
            vq::Variant keys[4];
            // With a specification, fields 41 to 44 of the axis hold the keys of its result and 45
            // the match status. Without one, the axis is looked up by its own feature and axis
            // fields and counts as matched.
            if (spec) {
                for (long i = 0; i < 4; ++i)
                    keys[i] = axis->AxisInfoStored(41 + i);
            } else {
                keys[0] = feature.FeatureInfo(0);
                keys[1] = feature.FeatureInfo(1);
                keys[2] = axis->AxisInfoStored(0);
                keys[3] = axis->AxisInfoStored(1);
            }
            const long status = spec ? long(axis->AxisInfoStored(45).ToDouble()) : long(PPAPMatchMatched);
            issueAdd(issues, number, 0, *axis, keys, status, !spec || !keys[2].ToString().isEmpty());
            const vq::Variant places = spec ? axis->AxisPlaceEnum() : vq::Variant();
            if (!places.IsArray())
                return;
            // The axis itself counts as the first place, so the first entry of this list is
            // numbered 2, as in "Item 12 pl. 2".
            long n = 1;
            for (const vq::Variant& placeID : places.Array().Data()) {
                const std::shared_ptr<clsPrintJobAxis> place = axis->AxisPlace(placeID.ToString());
                // A place brings its own keys (fields 3 to 6) and status (field 7), but is checked
                // against the nominal and tolerances of its axis.
                for (long i = 0; i < 4; ++i)
                    keys[i] = place->AxisInfo(3 + i);
                issueAdd(issues, number, ++n, *axis, keys, long(place->AxisInfo(7).ToDouble()),
                         !keys[2].ToString().isEmpty());
            }
        });
        return true;
    });
}

bool EA_DocPagePPAPVerificationReport(bool pageOpen)
{
    return trap("EA_DocPagePPAPVerificationReport", [&] {
        EAExportRun& run = EARun();
        clsPDFEngine& pdf = EAPDF();
        std::vector<VerificationIssue> issues;
        EA_DocPPAPVerificationReportResults(issues);
        const QString layoutName = run.IsLandscape ? QStringLiteral("PPVL.ini") : QStringLiteral("PPVP.ini");
        const UtxFileRef file = UtxFiles(gProgramState().DataFolder).Item(layoutName);
        QStringList records;
        double layoutHeight = 0;
        if (file) {
            records = INISectionRead(file->Path(), QStringLiteral("Controls")).split(QChar(0), Qt::SkipEmptyParts);
            vq::ParseNumber(INICTValueRead(file->Path(), QStringLiteral("Main"), QStringLiteral("Height")), &layoutHeight);
        }
        // A missing layout is reported but does not stop the report; the table then starts at 24 +
        // 0 + 6 = 30 points.
        if (!file || layoutHeight <= 0) {
            EA_EXErrorMsg(QStringLiteral("PPAP Verification Report"), QStringLiteral("Could not load form component."));
            records.clear();
            layoutHeight = 0;
        }
        const bool table = designFlag("Verification Details Include", 301);
        const double left = run.LeftMargin, width = run.PrintableWidth;
        const double bottom = run.TopMargin + run.PrintableHeight;
        const double fontSize = 9.5;
        // Shares of the printable width that add up to 1: the 566 points of a portrait page give
        // 62.26, 220.74, 141.5 and 141.5.
        const double widths[4] = {0.11, 0.39, 0.25, 0.25};
        std::size_t next = 0;
        // The body runs at least once, so a report without issues still gets its layout and, if
        // included, a table with the title row alone. The index next carries over from page to
        // page.
        do {
            if (pageOpen)
                EA_DocPageInitialize(true);
            pageOpen = true;
            EA_DocPageCTAdd(records, 0, layoutHeight);
            EA_DocPageVelquor();
            if (!table)
                break;
            // EA_DocPageVelquor leaves its 8 point font active, so the table font is set again
            // before the row height is measured with it.
            pdf.PDFPAGE_SetActiveFont(QStringLiteral("Arial"), false, false, false, false, fontSize);
            pdf.PDFPAGE_SetRGBColor(0, 0, 0);
            pdf.PDFPAGE_SetRGBColorStroke(0, 0, 0);
            pdf.PDFPAGE_SetLineWidth(0.5);
            const double rowHeight = pdf.PDFPAGE_GetTextHeight(QStringLiteral("Ty")) + 6;
            // Layout heights are in twentieths of a point: 1440 takes up 72 points below the top
            // margin.
            double y = run.TopMargin + layoutHeight / 20 + 6;
            pdf.PDFPAGE_SetActiveFont(QStringLiteral("Arial"), true, false, false, false, fontSize + 1);
            // The 2 points to the left cancel the inset of cellText, which puts the heading flush
            // with the table's edge.
            cellText(pdf, left - 2, y, width, rowHeight, QStringLiteral("Verification Details:"));
            y += rowHeight;
            const double tableTop = y;
            pdf.PDFPAGE_SetActiveFont(QStringLiteral("Arial"), true, false, false, false, fontSize);
            const QString titles[4] = {"Feature ID", "Issue", "Specification Details:", "Supplier PPAP Details:"};
            double x = left;
            for (int c = 0; c < 4; ++c) {
                cellText(pdf, x, y, width * widths[c], rowHeight, titles[c]);
                x += width * widths[c];
            }
            y += rowHeight;
            line(pdf, left, y, left + width, y);
            pdf.PDFPAGE_SetActiveFont(QStringLiteral("Arial"), false, false, false, false, fontSize);
            // A row must end at least 12 points above the bottom of the printable area, in
            // portrait at 24 + 736 - 12 = 748 or higher.
            for (; next < issues.size() && y + rowHeight <= bottom - 12; ++next) {
                const VerificationIssue& issue = issues[next];
                const QString texts[4] = {issue.itemText, issue.issueText, issue.specificationDetails,
                                          issue.supplierDetails};
                x = left;
                for (int c = 0; c < 4; ++c) {
                    cellText(pdf, x, y, width * widths[c], rowHeight, texts[c]);
                    x += width * widths[c];
                }
                y += rowHeight;
                line(pdf, left, y, left + width, y);
            }
            // The frame and the column lines come last because only now is the height of this
            // page's table known.
            pdf.PDFPAGE_Rectangle(left, tableTop, left + width, y);
            pdf.PDFPAGE_Stroke();
            x = left;
            for (int c = 0; c < 3; ++c) {
                x += width * widths[c];
                line(pdf, x, tableTop, x, y);
            }
            if (run.CancelRequested)
                return false;
        } while (next < issues.size());
        if (designFlag("Verification Print Images", 307))
            EA_DocPPAPVerificationReportImages();
        return true;
    });
}

bool EA_DocPPAPVerificationReportImages()
{
    return trap("EA_DocPPAPVerificationReportImages", [&] {
        const EAExportRun& run = EARun();
        clsPDFEngine& pdf = EAPDF();
        const QString name = gSpecState().SpecName;
        if (name.isEmpty())
            return true;
        const UtxFiles drawings(QDir(gProgramState().DataFolder).filePath(QStringLiteral("Drw")));
        // The first missing number ends the search: with _PG1 and _PG3 in the folder only page 1
        // is printed. A file that does not load as an image is passed over before a page is
        // started, so it leaves no blank page.
        for (long page = 1;; ++page) {
            const UtxFileRef file = drawings.Item(name + QStringLiteral("_PG") + QString::number(page) + QStringLiteral(".bmp"));
            if (!file)
                break;
            const QImage image(file->Path());
            if (image.isNull())
                continue;
            EA_DocPageInitialize(true);
            const long index = pdf.AddImageFromFileName(file->Path());
            // The smaller of the two ratios fits the whole drawing into the printable area and
            // keeps its proportions.
            const double scale = std::min(run.PrintableWidth / image.width(), run.PrintableHeight / image.height());
            pdf.PDFPAGE_ShowImage(index, run.LeftMargin, run.TopMargin, image.width() * scale, image.height() * scale);
            EA_DocPageVelquor();
        }
        return true;
    });
}

bool EA_DocPPAPVerificationCreate(const QString& formDesign)
{
    // The report goes on the page that is already current. Regions come from formDesign, but the
    // report's options are read through EARun().DocumentName, so that has to name the same design
    // beforehand.
    return trap("EA_DocPPAPVerificationCreate", [&] {
        EA_DocFDLoad(formDesign);
        if (!EA_DocPageInitialize(false))
            return false;
        return EA_DocPagePPAPVerificationReport(false) && !EARun().CancelRequested;
    });
}
