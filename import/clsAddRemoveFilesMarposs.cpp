// Marposs reports: a label row and a value row. Each cell of the rows is one characteristic,
// split again into label/value pairs; leading cells may hold report information.
#include "clsAddRemoveFiles.h"

#include "ImportInternal.h"
#include "RuntimeError.h"
#include "Variant.h"
#include "basDataInterface.h"
#include "basDataInterfaceMerge.h"
#include "basTemplate.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsFeature.h"
#include "clsSampleNew.h"

#include <cmath>

using ar::Label;

namespace {

// Each cell yields at least one part, and empty parts are kept so that part k of the label cell
// still belongs to part k of the value cell: with ; as delimiter, "A;;C" gives three parts.
QStringList subCells(const QString& cell)
{
    const QString& delimiter = TemplateSettings().InfoDelimiters.TextUpper;
    const QString c = cell.isEmpty() ? QStringLiteral(" ") : cell;
    return delimiter.isEmpty() ? QStringList{c} : c.split(delimiter, Qt::KeepEmptyParts, Qt::CaseInsensitive);
}

// Gives the text of the first line marker of the feature kind, or an empty string if there is
// none. Callers test for empty before comparing, since it would equal an empty label.
QString featureMarker()
{
    for (const LineMarker& m : TemplateSettings().LineMarkers)
        if (m.Kind == TL_Feature)
            return m.TextUpper;
    return QString();
}

// Tolerances are written in thousandths.
QString thousandths(const QString& text)
{
    double v = 0;
    // Text that is not a number comes back unchanged. For numbers, rounding to twelve decimals
    // takes off the binary remainder of the division: 25 gives 0.025.
    if (!ar::ReportNumber(text.trimmed(), v))
        return text;
    return vq::NumberToString(std::round(v / 1000.0 * 1e12) / 1e12);
}

} // namespace

// Finds the first two filled lines, trying at most ten lines for each. The line is kept in here
// before stepping on, so the last line of the text is still examined although the step past it
// ends the cursor.
bool clsAddRemoveFiles::AR_ParseMarpossLines(QString& labelRow, QString& valueRow)
{
    return vq::Trap(Label("AR_ParseMarpossLines"), false, [&] {
        long cursor = m_text.isEmpty() ? 0 : 1;
        QString line = AR_LineCurrent(cursor);
        const auto nextFilled = [&](QString& out) {
            for (int n = 0; n < 10 && cursor > 0; ++n) {
                const QString here = line;
                line = AR_LineDown(cursor);
                if (!here.trimmed().isEmpty()) {
                    out = here;
                    return true;
                }
            }
            return false;
        };
        return nextFilled(labelRow) && nextFilled(valueRow);
    });
}

// Cuts both rows at the first MeasHeadMarkers text. Empty cells are kept so that the columns stay
// aligned, and both lists are cut to the shorter length, which lets callers use one index for
// both: five labels and four values leave four of each.
bool clsAddRemoveFiles::AR_ParseMarpossArrays(const QString& labelRow, const QString& valueRow, QStringList& labels,
                                              QStringList& values) const
{
    return vq::Trap(Label("AR_ParseMarpossArrays"), false, [&] {
        const TemplateList& markers = TemplateSettings().MeasHeadMarkers;
        const QString& separator = markers.Items[0].TextUpper;
        if (markers.Upper < 0 || separator.isEmpty())
            return false;
        labels = labelRow.split(separator, Qt::KeepEmptyParts, Qt::CaseInsensitive);
        values = valueRow.split(separator, Qt::KeepEmptyParts, Qt::CaseInsensitive);
        const qsizetype n = std::min(labels.size(), values.size());
        labels = labels.mid(0, n);
        values = values.mid(0, n);
        return true;
    });
}

// Gathers label and value pairs up to the first feature marker and hands them to AR_RIExtract. A
// marker in cell 3 gives lastInfoCell 2. Without a marker the result stays -1 and nothing gathered
// is read.
bool clsAddRemoveFiles::AR_ParseMarpossReportInfo(const QStringList& labels, const QStringList& values,
                                                  long& lastInfoCell)
{
    return vq::TrapOk(Label("AR_ParseMarpossReportInfo"), [&] {
        lastInfoCell = -1;
        const QString marker = featureMarker();
        QString info;
        for (qsizetype c = 0; c < labels.size(); ++c) {
            const QStringList l = subCells(labels[c]), v = subCells(values[c]);
            for (qsizetype k = 0; k < l.size(); ++k) {
                if (!marker.isEmpty() && l[k].toUpper() == marker) {
                    lastInfoCell = static_cast<long>(c) - 1;
                    // The gathered pairs are read as the report's own information lines.
                    const QString report = m_text;
                    m_text = info;
                    AR_RIExtract(1, static_cast<long>(info.size()), TemplateSettings().RIExtractInfoKeyNames == 1);
                    m_text = report;
                    return;
                }
                // Each pair becomes a line of its own; a label without a value part gets an empty
                // value.
                info += l[k] + u' ' + (k < v.size() ? v[k] : QString()) + QStringLiteral("  ") + ar::kCrLf;
            }
        }
    });
}

// Makes one axis of each cell and keeps adding to the same feature while the feature marker's
// value stays the same. Returns the number of axes built, where 0 tells AR_DSAddMarposs that there
// was no data.
long clsAddRemoveFiles::AR_ParseMarpossAxes(const QStringList& labels, const QStringList& values, long firstCell)
{
    return vq::Trap(Label("AR_ParseMarpossAxes"), 0L, [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        const QString sampleID = StagedSample()->SampleID();
        const QString marker = featureMarker();
        const QString& itemWord = t.BPMarkers[1].TextUpper;
        QString previousName = QStringLiteral("[None]");
        QString noPrevious;
        std::shared_ptr<clsFeature> feature;
        long built = 0;
        for (qsizetype c = std::max<long>(firstCell, 0); c < labels.size(); ++c) {
            // Created only when a cell is at hand, so an empty range stages no feature.
            if (!feature)
                feature = std::make_shared<clsFeature>();
            auto shared = std::make_shared<clsAxis>();
            clsAxis& axis = *shared;
            const auto actual = ar::ActualFor(axis, sampleID);
            const QStringList l = subCells(labels[c]), v = subCells(values[c]);
            QString name;
            for (qsizetype k = 0; k < l.size(); ++k) {
                const QString label = l[k].toUpper();
                if (label.trimmed().isEmpty())
                    continue;
                const QString value = k < v.size() ? v[k] : QString();
                long header = -1;
                // The label must equal a heading in full. The first match wins, and -1 leads to
                // the item word and feature marker in the default case.
                for (long h = 0; h <= 8 && header < 0; ++h)
                    if (label == t.MeasurementHeaders[static_cast<std::size_t>(h)].TextUpper)
                        header = h;
                switch (header) {
                case 0: name = value; break;
                case 1: axis.setAxisInfo(3, value); break;
                // Only the tolerances are scaled: a minus tolerance of -13 is stored as 0.013,
                // while nominal and measured value go in as written.
                case 2: axis.setAxisInfo(4, thousandths(value)); break;
                case 3: axis.setAxisInfo(5, ar::SignRemoved(thousandths(value))); break;
                case 4: actual->setActualInfo(0, value); break;
                case 5:
                    // Counted like every other reader's bonus, so the bonus column shows.
                    actual->setActualInfo(3, value);
                    axis.setAxisInfo(6, axis.AxisInfo(6).ToDouble() + 1);
                    break;
                case 6: actual->setActualInfo(4, value); break;
                case 7: actual->setActualInfo(1, value); break;
                case 8: actual->setActualInfo(2, value); break;
                default:
                    if (!itemWord.isEmpty() && label == itemWord) {
                        axis.setAxisInfo(30, value);
                    } else if (!marker.isEmpty() && label == marker) {
                        if (previousName == QLatin1String("[None]")) {
                            AR_ParseFeature(value, *feature);
                        } else if (value.compare(previousName, Qt::CaseInsensitive) != 0) {
                            // Another name, case aside, stages the finished feature and starts the
                            // next. The axis in hand is attached after its whole cell has been
                            // read, so it lands in the new feature, while the axes before it stay
                            // with the old one.
                            AR_DSFeatureAdd(feature, noPrevious, false, false);
                            feature = std::make_shared<clsFeature>();
                            AR_ParseFeature(value, *feature);
                        }
                        previousName = value;
                    }
                    break;
                }
            }
            long index = -1;
            if (!name.isEmpty())
                AR_ParseAxisInfoSet(name + QStringLiteral("  "), axis, 0, index);
            else
                axis.setAxisInfo(2, QStringLiteral("AX"));
            // An axis that ends up as AX, whether nameless or so named by the call above, is set
            // up again under the text "Dia". index goes back to -1 so that the second call starts
            // like the first.
            if (axis.AxisInfo(2).ToString() == QLatin1String("AX")) {
                index = -1;
                AR_ParseAxisInfoSet(QStringLiteral("Dia  "), axis, 0, index);
            }
            AR_ParseAxisBonusApplicable(shared, name);
            AR_ParseAxisNomAsPTol(axis);
            AR_ParseAxisDevAsMeas(axis, sampleID);
            AR_ParseAxisUnilateralasZero(axis, name);
            AR_ParseAxisNomAsEmpty(axis);
            DIACTSetMMMeasWC(shared, sampleID);
            feature->AxisAdd(shared, feature->AxisIDGetNext());
            ++built;
        }
        // A name change stages only the feature before it, so the last one is still open here.
        if (feature)
            AR_DSFeatureAdd(feature, noPrevious, false, false);
        return built;
    });
}

bool clsAddRemoveFiles::AR_DSAddMarposs()
{
    return vq::Trap(Label("AR_DSAddMarposs"), false, [&] {
        QString labelRow, valueRow;
        QStringList labels, values;
        // A file that is not of this shape would otherwise be left out without a reason.
        if (!AR_ParseMarpossLines(labelRow, valueRow) || !AR_ParseMarpossArrays(labelRow, valueRow, labels, values)) {
            AR_MsgWarning(QStringLiteral("No measurement data found."));
            return false;
        }
        const QString id = AR_SMGetID();
        if (id.isEmpty()) {
            AR_MsgWarning(QStringLiteral("No sample id found."));
            return false;
        }
        // Must come before AR_ParseMarpossAxes, which reads the id back to file the actuals under
        // it.
        StagedSample()->setSampleID(id);
        // Without report extraction, cell 0 is passed over. With it, reading starts right after
        // the last information cell: 2 gives 3, and -1, when no marker was found, gives 0.
        long first = 1;
        if (TemplateSettings().RIExtractInfo == 1) {
            long lastInfo = -1;
            AR_ParseMarpossReportInfo(labels, values, lastInfo);
            first = lastInfo + 1;
        }
        if (AR_ParseMarpossAxes(labels, values, first) == 0) {
            AR_MsgWarning(QStringLiteral("No measurement data found."));
            return false;
        }
        return true;
    });
}
