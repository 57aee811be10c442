/*
 * Merges one sample of the global data matrix into another in two passes. The first reads both
 * samples and collects the file texts, report entries and copied measurements the target should
 * end up with; the second writes them to the target and drops statistics that rested on the old
 * values. Removing the source comes last, since the steps before it still read or name that
 * sample.
 */
#include "basSampleMerge.h"

#include "DataMatrixGlobals.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "basStatistics.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "clsSample.h"

#include <vector>

namespace {

// Unset, null and zero-length text count as a gap; text made only of spaces counts as content.
bool empty(const vq::Variant& v) { return v.IsEmpty() || v.IsNull() || v.ToString().isEmpty(); }

// A full copy of a measured value: its eight entries and its line statistics.
std::shared_ptr<clsActual> actualCopy(const clsActual& from)
{
    // A separate object is built so that the two samples do not share one measured value, where a
    // later edit of one would change the other.
    auto copy = std::make_shared<clsActual>();
    for (long i = 0; i <= 7; ++i)
        copy->setActualInfo(i, from.ActualInfoStored(i).ToVariant());
    for (long id : {1L, 2L, 3L, 4L, 6L}) {
        const vq::Variant v = from.LineStat(id);
        if (!v.IsEmpty())
            copy->setLineStat(id, v);
    }
    return copy;
}

// One pending replacement on one axis, gathered in the first pass and applied in the second.
struct ValueChange {
    std::shared_ptr<clsAxis> axis;
    std::shared_ptr<clsActual> replacement;
};

} // namespace

bool SM_SampleMerge(const QString& source, const QString& target, const std::array<bool, 4>& options)
{
    return vq::TrapOk(QStringLiteral("frmSampleMerge: SM_SampleMerge"), [&] {
        if (!gDataMatrix || source == target || !gDataMatrix->SampleExists(source) || !gDataMatrix->SampleExists(target))
            vq::Raise(vq::errInvalidCall, QStringLiteral("The samples to merge do not exist."));
        const std::shared_ptr<clsSample> s = gDataMatrix->Sample(source);
        const std::shared_ptr<clsSample> t = gDataMatrix->Sample(target);

        // First the target as it will be, without touching it.
        std::array<QString, 6> files;
        for (long i = 1; i <= 5; ++i)
            files[static_cast<std::size_t>(i)] = options[smOverwriteFile] ? s->FileInfoStored(i) : t->FileInfoStored(i);
        std::array<vq::Variant, 29> reports;
        for (long i = 1; i <= 28; ++i) {
            const vq::Variant mine = t->ReportInfo(i);
            reports[static_cast<std::size_t>(i)] = empty(mine) || options[smOverwriteReport] ? s->ReportInfo(i) : mine;
        }
        std::vector<ValueChange> values;
        for (const QString& featureID : gDataMatrix->FeatureKeys()) {
            const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(featureID);
            for (const QString& axisID : feature->AxisKeys()) {
                const std::shared_ptr<clsAxis> axis = feature->Axis(axisID);
                const std::shared_ptr<clsActual> from = axis->ActualExists(source) ? axis->Actual(source) : nullptr;
                // An axis without a source value is skipped, so the merge cannot blank a target
                // value there even with overwriting on.
                if (!from)
                    continue;
                const std::shared_ptr<clsActual> mine = axis->ActualExists(target) ? axis->Actual(target) : nullptr;
                // The target keeps its value only when overwriting is off and DIACTGet yields
                // something for it; an entry that exists but is blank gets replaced.
                if (mine && !options[smOverwriteValues] && !empty(DIACTGet(mine, true)))
                    continue;
                values.push_back({axis, actualCopy(*from)});
            }
        }

        // Then everything at once.
        for (long i = 1; i <= 5; ++i)
            t->setFileInfo(i, files[static_cast<std::size_t>(i)]);
        for (long i = 1; i <= 28; ++i)
            t->setReportInfo(i, reports[static_cast<std::size_t>(i)]);
        for (const ValueChange& change : values) {
            change.axis->ActualRemove(target);
            change.axis->ActualAdd(change.replacement, target, false);
            // The axis's column statistics were worked out with the replaced value.
            change.axis->ColumnStatClear();
        }
        STColumnStatResetData();
        if (options[smRemoveSource])
            DISMRemove(source);
        gProgramState().DataChanged = true;
    });
}
