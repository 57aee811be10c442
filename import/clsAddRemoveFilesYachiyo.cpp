// Yachiyo CSV: a header row names the columns and every data row is one measured part, its
// first cells report information and the rest a run of characteristic groups, each beginning
// at a NOMINAL column. The reader makes a sample of every data row itself.
#include "clsAddRemoveFiles.h"

#include "ImportInternal.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "basDataInterfaceMerge.h"
#include "basTemplate.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "clsSample.h"
#include "clsSampleNew.h"

using ar::Label;

namespace {

// Index 1 opens a group, 2 and 3 are the tolerances, 0 goes to axis item 2, and 5 to 8 go to items
// of the actual. The text is in upper case, so cells compared with it must be upper-cased first.
QString headerText(long h) { return TemplateSettings().MeasurementHeaders[static_cast<std::size_t>(h)].TextUpper; }

bool isNumber(const QString& text)
{
    double v = 0;
    return ar::ReportNumber(text, v);
}

// The first header cell equal to the text, among the first count columns; -1 none.
long columnOf(const QStringList& header, const QString& text, qsizetype count)
{
    // An empty text is refused, because it would otherwise match a blank header cell.
    if (text.isEmpty())
        return -1;
    // The caller passes the cell count of the data row, so a found index is valid in both lists:
    // with 12 headers and 9 cells, 9 columns are searched.
    for (qsizetype i = 0; i < std::min(header.size(), count); ++i)
        if (header[i] == text)
            return static_cast<long>(i);
    return -1;
}

// The report-information item (1..28) whose keyword equals the header cell; 0 none.
long reportItemOf(const QString& cell)
{
    const TemplateSettingsRecord& t = TemplateSettings();
    // The lowest matching item wins. KeywordsUpper is the last index, not a count: 0 means one
    // keyword, and -1 would skip the item.
    for (long item = 1; item <= 28; ++item) {
        const ReportInfoItem& r = t.ReportInfoItems[static_cast<std::size_t>(item)];
        for (long k = 0; k <= r.KeywordsUpper; ++k)
            if (r.Keywords[static_cast<std::size_t>(k)].TextUpper == cell)
                return item;
    }
    return 0;
}

} // namespace

// Goes through the row from left to right with at most one group open; a null feature means that
// none is. The header must be trimmed and upper-cased, and the staged sample must already have its
// id, as AR_DSAddYachiyoCSV arranges.
bool clsAddRemoveFiles::AR_ParseYachiyoCSVFeatures(const QStringList& headerCells, const QStringList& rowCells)
{
    return vq::Trap(Label("AR_ParseYachiyoCSVFeatures"), false, [&] {
        const QString nominalText = headerText(1);
        if (nominalText.isEmpty() || headerCells.isEmpty() || rowCells.isEmpty())
            return false;
        // Drops cells beyond the last header, so that every index into the row is also valid in
        // the header.
        const QStringList row = rowCells.mid(0, headerCells.size());
        const std::shared_ptr<clsSampleNew> staged = StagedSample();
        const QString sampleID = staged->SampleID();
        QString previousID;
        std::shared_ptr<clsFeature> feature;
        std::shared_ptr<clsAxis> axis;
        std::shared_ptr<clsActual> actual;
        // Does nothing without an open group, which makes it harmless at the first NOMINAL.
        // Otherwise the actual goes into the axis, the axis into the feature and the feature into
        // the sample, whose returned id is handed on with the next feature.
        const auto closeGroup = [&] {
            if (!feature)
                return;
            axis->ActualAdd(actual, sampleID, false);
            DIACTSetMMMeasWC(axis, sampleID);
            feature->AxisAdd(axis, feature->AxisIDGetNext());
            previousID = AR_DSFeatureAdd(feature, previousID, true, false);
            feature.reset();
        };
        bool grouped = false;
        for (qsizetype i = 0; i < row.size(); ++i) {
            const QString& head = headerCells[i];
            QString cell = row[i];
            if (isNumber(cell)) {
                // Numbers lose surrounding blanks, and tolerances their sign as well: "-0.05"
                // under the minus heading is kept as "0.05". Other text stays as written.
                cell = cell.trimmed();
                if (head == headerText(2) || head == headerText(3))
                    cell = ar::SignRemoved(cell);
            }
            // NOMINAL is both the end of one group and the start of the next, so the open group is
            // stored before its objects are replaced.
            if (head == nominalText) {
                closeGroup();
                grouped = true;
                feature = std::make_shared<clsFeature>();
                axis = std::make_shared<clsAxis>();
                // A default, overwritten when the group has a column for heading 0.
                axis->setAxisInfo(2, QStringLiteral("AX"));
                axis->setAxisInfo(11, 0);
                actual = std::make_shared<clsActual>();
                axis->setAxisInfo(3, cell);
                continue;
            }
            // Stays in force up to the first NOMINAL; after that, no cell is read as report
            // information.
            if (!grouped) {
                if (const long item = reportItemOf(head))
                    staged->Sample()->setReportInfo(item, cell);
                continue;
            }
            // A blank heading would fall through to the last branch and replace the measured value
            // and the feature's name.
            if (head.isEmpty())
                continue;
            if (head == headerText(0))
                axis->setAxisInfo(2, cell);
            else if (head == headerText(2))
                axis->setAxisInfo(4, cell);
            else if (head == headerText(3))
                axis->setAxisInfo(5, cell);
            else if (head == headerText(5))
                actual->setActualInfo(3, cell);
            else if (head == headerText(6))
                actual->setActualInfo(4, cell);
            else if (head == headerText(7))
                actual->setActualInfo(1, cell);
            else if (head == headerText(8))
                actual->setActualInfo(2, cell);
            else {
                // A heading with no role of its own names the feature, and its cell is the
                // measured value: "10.02" under "HOLE 1" gives feature HOLE 1 with 10.02. A second
                // such column in the same group replaces the first.
                feature->setFeatureInfo(2, head);
                feature->setFeatureInfo(3, 1);
                actual->setActualInfo(0, cell);
            }
        }
        // The last group has no NOMINAL after it to close it.
        closeGroup();
        return true;
    });
}

// Sorts each line into blank, header, data or other. A data row gets its own staged sample, which
// is filled and then added to the matrix before the next line is read.
bool clsAddRemoveFiles::AR_DSAddYachiyoCSV()
{
    return vq::Trap(Label("AR_DSAddYachiyoCSV"), false, [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        const QString& delimiter = t.InfoDelimiters.TextUpper;
        // Both the header test and the splitting of lines depend on a delimiter.
        if (delimiter.isEmpty())
            return false;
        QStringList header;
        long rows = 0;
        std::shared_ptr<clsSample> firstFileInfo;
        // Lines count from 1; a cursor of 0 ends the loop, so an empty text is not entered.
        long cursor = m_text.isEmpty() ? 0 : 1;
        for (QString line = AR_LineCurrent(cursor); cursor > 0; line = AR_LineDown(cursor)) {
            if (line.trimmed().isEmpty())
                continue;
            // One known heading with a delimiter on both sides is enough. With a comma, "No,
            // Nominal ,X" packs to "NO,NOMINAL,X", which contains ",NOMINAL,".
            const QString packed = QString(line).remove(u' ').toUpper();
            bool isHeader = false;
            for (long h = 0; h <= 8 && !isHeader; ++h)
                isHeader = !headerText(h).isEmpty() && packed.contains(delimiter + headerText(h) + delimiter);
            if (isHeader) {
                // A later header row replaces the earlier one, so a file may hold several tables
                // with different columns.
                header.clear();
                for (const QString& cell : line.split(delimiter))
                    header << cell.trimmed().toUpper();
                continue;
            }
            const QStringList cells = line.split(delimiter);
            bool dataRow = false;
            if (header.size() >= 2) {
                // A data row is known by numbers in its first plus and first minus tolerance
                // columns. Lines too short to reach them count as other text.
                const long plus = columnOf(header, headerText(2), cells.size());
                const long minus = columnOf(header, headerText(3), cells.size());
                dataRow = plus >= 0 && minus >= 0 && isNumber(cells[plus]) && isNumber(cells[minus]);
            }
            if (!dataRow) {
                QString text = line;
                const long kind = AR_LineTypeText(text, true);
                if (kind == TL_Note)
                    AR_ParseNote(text);
                else
                    AR_MsgWarning(line);
                continue;
            }

            auto staged = std::make_shared<clsSampleNew>();
            // Staged before the row is parsed, because AR_ParseYachiyoCSVFeatures reaches its
            // sample through StagedSample.
            setStagedSample(staged);
            // The first data row leaves the offset alone and each later one raises it before
            // asking for an id: three rows raise it by 2.
            if (rows++ > 0)
                ++ExtraSampleOffset;
            const QString id = AR_SMGetID();
            // Ends the whole read; samples of earlier rows that are already in the matrix are not
            // removed here.
            if (id.isEmpty()) {
                AR_MsgWarning(QStringLiteral("No sample id found."));
                return false;
            }
            staged->setSampleID(id);
            // The path is evaluated once, for the first sample, and later samples get a transfer
            // from it. Both happen before the row's own cells are parsed, so those are written
            // afterwards.
            if (!firstFileInfo) {
                AR_FIExtract(CurrentPath);
                firstFileInfo = staged->Sample();
            } else {
                DIFileInfoTransfer(*firstFileInfo, *staged->Sample());
            }
            BalloonMemory.clear();
            if (!AR_ParseYachiyoCSVFeatures(header, cells))
                continue;
            const std::shared_ptr<clsDataMatrix> matrix = PrivateMatrix();
            // The second argument is true as long as the matrix has no features yet.
            if (matrix->SampleNewAdd(staged, matrix->FeatureCount() == 0))
                ++YachiyoImported;
            else
                AR_MsgWarning(QStringLiteral("Sample add error."));
        }
        // Leaves no row's sample staged for code that runs later. The result is true even when no
        // data row was found.
        setStagedSample(nullptr);
        return true;
    });
}
