// Tarus TDR rows: a label cell, the feature name, then groups of four numbers (nominal,
// measured value, minus and plus tolerance) whose place in the row says which axis they are.
#include "clsAddRemoveFiles.h"

#include "ImportInternal.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "basTemplate.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsFeature.h"
#include "clsSampleNew.h"

using ar::Label;

// Walks the cells by position, where the index of a numeric cell decides which axis starts there.
// A group takes four cells, so a row starting at cell 3 goes on at 7, 11 and 15; one shifted by
// one starts at 4 and goes on at 8, 12 and 16. That is why X, Y and Z each accept several
// neighbouring positions.
bool clsAddRemoveFiles::AR_ParseAxisTarusTDR(const QString& row, clsFeature& feature, long axisKind, long axisIndex)
{
    Q_UNUSED(axisKind);
    Q_UNUSED(axisIndex);
    return vq::TrapOk(Label("AR_ParseAxisTarusTDR"), [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        const QString trimmed = row.trimmed();
        if (trimmed.isEmpty())
            return;
        // Empty parts are kept because a cell's index carries its meaning; dropping one would move
        // the later groups to other axes. Without a delimiter the whole row is one cell, which can
        // only set the label.
        QStringList cells = t.InfoDelimiters.TextUpper.isEmpty()
                                ? QStringList{trimmed}
                                : trimmed.split(t.InfoDelimiters.TextUpper, Qt::KeepEmptyParts, Qt::CaseInsensitive);
        for (QString& c : cells)
            c = c.trimmed();
        // A cell past the end of a short row reads as empty, so a cut-off group still gives an
        // axis, with its missing fields blank.
        const auto cell = [&](qsizetype i) { return i < cells.size() ? cells[i] : QString(); };
        const auto number = [](const QString& c) {
            double v = 0;
            return ar::ReportNumber(c, v);
        };
        QString label;
        qsizetype i = 0;
        while (i < cells.size()) {
            const QString c = cells[i];
            const bool numeric = number(c);
            qsizetype next = i + 1;
            // From cell 3, the cells 10, 10.2, -0.1 and 0.1 become nominal, value, minus and plus
            // tolerance. The walk then resumes at cell 7, so the group's own numbers are not taken
            // for the start of another.
            const auto group = [&](const QString& groupLabel) {
                label = groupLabel;
                AR_ParseAxisTarusTDRAdd(feature, label, cell(i), cell(i + 3), cell(i + 2), cell(i + 1));
                next = i + 4;
            };
            switch (i) {
            case 0:
                // A point row has no axis name of its own, so its first group counts as X. Another
                // label is kept for a group that starts at cell 3.
                label = c.compare(QLatin1String("POINT"), Qt::CaseInsensitive) == 0 ? QStringLiteral("X") : c;
                break;
            case 2:
                if (!c.isEmpty())
                    AR_ParseFeature(c, feature);
                break;
            case 3:
                if (!numeric) {
                    if (!c.isEmpty())
                        AR_ParseFeature(c, feature);
                } else {
                    QString listed = label;
                    // The label decides how the numbers are read. For a listed one, cells 0.12 and
                    // 0.5 mean a value of 0.12 with a plus tolerance of 0.5, and the walk goes on
                    // at cell 5.
                    if (DIAXIsListed(listed, t.TarusTDRGDTAdjustAxis.Items, t.TarusTDRGDTAdjustAxis.Upper)) {
                        // A GD&T result: the value and its tolerance zone, no nominal of its own.
                        AR_ParseAxisTarusTDRAdd(feature, label, QStringLiteral("0"), cell(4), QString(), cell(3));
                        next = 5;
                    } else {
                        group(label);
                    }
                }
                break;
            case 4: case 5:
                if (numeric)
                    group(QStringLiteral("X"));
                break;
            case 6:
                if (numeric)
                    group(cell(5));
                // Reached when cell 5 was not numeric, so that cell can serve as the label for the
                // group behind it.
                break;
            case 7: case 8: case 9:
                if (numeric)
                    group(QStringLiteral("Y"));
                break;
            case 11: case 12: case 13:
                if (numeric)
                    group(QStringLiteral("Z"));
                break;
            case 15:
                if (numeric)
                    group(QStringLiteral("Prof"));
                break;
            case 16:
                if (numeric)
                    group(QStringLiteral("Dia"));
                break;
            case 17:
                if (numeric)
                    group(QStringLiteral("Length"));
                break;
            case 21:
                if (numeric)
                    group(QStringLiteral("WIDTH"));
                break;
            case 25:
                // This group has only a value and a plus tolerance, with its label in the cell
                // before. The nominal is fixed at 0, and the jump to 29 ends the reading, as no
                // later position is handled.
                if (numeric) {
                    label = cell(24);
                    AR_ParseAxisTarusTDRAdd(feature, label, QStringLiteral("0"), cell(26), QString(), cell(25));
                    next = 29;
                }
                break;
            default:
                break;
            }
            i = next;
        }
    });
}

bool clsAddRemoveFiles::AR_ParseAxisTarusTDRAdd(clsFeature& feature, const QString& label, const QString& nominal,
                                                const QString& plusTol, const QString& minusTol, const QString& value)
{
    return vq::TrapOk(Label("AR_ParseAxisTarusTDRAdd"), [&] {
        const QString sampleID = StagedSample()->SampleID();
        auto shared = std::make_shared<clsAxis>();
        clsAxis& axis = *shared;
        axis.setAxisInfo(3, nominal);
        // Both tolerances are stored without sign, so a minus tolerance given as -0.1 becomes 0.1.
        axis.setAxisInfo(4, ar::SignRemoved(plusTol));
        axis.setAxisInfo(5, ar::SignRemoved(minusTol));
        ar::ActualFor(axis, sampleID)->setActualInfo(0, value);
        // The label is the only hint of the axis kind, read as an axis line of its own (so it
        // ends in what may follow an axis name); an unknown label is a plain "AX".
        const TemplateList& post = TemplateSettings().AxesPostDeliminator;
        // Kind 0 and index -1 pass no known entry, which leaves the label text to settle the kind.
        long index = -1;
        AR_ParseAxisInfoSet(label + (post.Upper >= 0 ? post.Items[0].TextUpper : QString()), axis, 0, index);
        AR_ParseAxisBonusApplicable(shared, label);
        ar::AxisFinishAll(*this, shared, feature, sampleID, label);
        // The axis joins the feature last, once its kind, bonus and finishing steps are done.
        feature.AxisAdd(shared, feature.AxisIDGetNext());
    });
}
