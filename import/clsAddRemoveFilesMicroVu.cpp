// Micro Vu rows: a name "feature:axis" (quoted, or the first cell) and then the measured value,
// nominal, plus and minus tolerance and deviation.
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

// Puts a row into one list: feature, axis, then the value cells, with last as the index of the
// final entry. With a comma as delimiter, "Hole1:Dia",5.01,5,0.1,0.1,0.01 gives Hole1, Dia and
// five values, so last is 6. AR_LineIsAxisMicroVU and AR_ParseAxisMicroVu both depend on this
// layout.
bool clsAddRemoveFiles::AR_LineIsAxisMicroVUGetInfo(const QString& row, QStringList& info, long& last) const
{
    return vq::Trap(Label("AR_LineIsAxisMicroVUGetInfo"), false, [&] {
        info.clear();
        last = -1;
        if (row.trimmed().isEmpty())
            return false;
        const TemplateSettingsRecord& t = TemplateSettings();
        const QString& delimiter = t.InfoDelimiters.TextUpper;
        const QString r = t.AxesTrimLine == 1 ? row.trimmed() : row;
        QString name, rest = r;
        const qsizetype open = r.indexOf(u'"');
        // An opening quote without a closing one leaves close at -1, and the row is then read as
        // unquoted.
        const qsizetype close = open >= 0 ? r.indexOf(u'"', open + 1) : -1;
        const bool quoted = close > open;
        if (quoted) {
            name = r.mid(open + 1, close - open - 1);
            rest = r.mid(close + 1).trimmed();
            // The delimiter after the closing quote is taken off; otherwise the first value would
            // be an empty cell and the others would move up by one.
            if (!delimiter.isEmpty() && rest.startsWith(delimiter, Qt::CaseInsensitive))
                rest = rest.mid(delimiter.size()).trimmed();
        }
        if (rest.isEmpty())
            return false;
        QStringList cells = delimiter.isEmpty() ? QStringList{rest}
                                                : rest.split(delimiter, Qt::KeepEmptyParts, Qt::CaseInsensitive);
        double v = 0;
        // An unquoted row that begins with a number has no name: the number stays as the first
        // value and the feature part is empty.
        if (!quoted && !ar::ReportNumber(cells[0].trimmed(), v)) {
            name = cells[0];
            // Every cell after the name is a value, the last one (the deviation) too.
            cells.removeFirst();
        }
        // Only the first colon divides: "A:B:C" gives feature A and axis B:C.
        const qsizetype colon = name.indexOf(u':');
        const QString featurePart = (colon < 0 ? name : name.left(colon)).trimmed();
        QString axisPart = colon < 0 ? QString() : name.mid(colon + 1).trimmed();
        if (axisPart.isEmpty())
            axisPart = QStringLiteral("AX");
        info << featurePart << axisPart;
        for (const QString& c : cells)
            info << c.trimmed();
        last = static_cast<long>(cells.size()) + 1;
        return true;
    });
}

// The axis part need only begin with a template name, so DIAMETER matches DIA. Kinds and names are
// tried in order and the first match wins, even if a longer name would follow. Without a match
// axisKind and axisIndex are left as the caller set them.
bool clsAddRemoveFiles::AR_LineIsAxisMicroVU(const QString& row, long& axisKind, long& axisIndex) const
{
    return vq::Trap(Label("AR_LineIsAxisMicroVU"), false, [&] {
        if (QString(row).remove(u'"').remove(u'\t').trimmed().isEmpty())
            return false;
        QStringList info;
        long last = -1;
        if (!AR_LineIsAxisMicroVUGetInfo(row, info, last) || last <= 0)
            return false;
        const QString axisPart = info[1].toUpper();
        const TemplateSettingsRecord& t = TemplateSettings();
        for (long kind = 1; kind <= 18; ++kind) {
            const TemplateList& names = t.AxesList[static_cast<std::size_t>(kind)].Names;
            for (long j = 0; j <= names.Upper; ++j) {
                const QString& n = names.Items[static_cast<std::size_t>(j)].TextUpper;
                if (!n.isEmpty() && axisPart.startsWith(n)) {
                    axisKind = kind;
                    axisIndex = j;
                    return true;
                }
            }
        }
        return false;
    });
}

bool clsAddRemoveFiles::AR_ParseAxisMicroVu(const QString& row, clsFeature& feature, long axisKind, long axisIndex)
{
    return vq::TrapOk(Label("AR_ParseAxisMicroVu"), [&] {
        QStringList info;
        long last = -1;
        if (!AR_LineIsAxisMicroVUGetInfo(row, info, last))
            return;
        const QString& featurePart = info[0];
        if (!featurePart.isEmpty()) {
            AR_ParseFeature(featurePart, feature);
            QString items = featurePart;
            if (AR_LineBPItemType(items, true) == 1)
                AR_ParseBPItem(items, feature, TL_Feature, false);
        }
        if (last <= 0)
            return;
        const QString sampleID = StagedSample()->SampleID();
        const auto at = [&](qsizetype i) { return i < info.size() ? info[i] : QString(); };
        auto shared = std::make_shared<clsAxis>();
        clsAxis& axis = *shared;
        // Entries 2 to 6 are measured value, nominal, plus, minus and deviation. Each is stored
        // only if last reaches it, so a row cut short leaves the later fields unset.
        if (last >= 2) {
            const auto actual = ar::ActualFor(axis, sampleID);
            actual->setActualInfo(0, at(2));
            if (last > 5)
                actual->setActualInfo(4, at(6));
        }
        if (last >= 4)
            axis.setAxisInfo(4, ar::SignRemoved(at(4)));
        // A GD&T result has a tolerance zone only.
        if (!DIAXIsGDT(axisKind, false)) {
            // For a GD&T kind the nominal and minus cells are passed over even when they are
            // filled.
            if (last > 2)
                axis.setAxisInfo(3, at(3));
            if (last > 4)
                axis.setAxisInfo(5, ar::SignRemoved(at(5)));
        }
        const QString& axisPart = info[1];
        if (!axisPart.isEmpty()) {
            axis.setAxisInfo(2, axisPart);
            // The caller's kind is stored directly, and the axis keeps the name written in the
            // report instead of the template's.
            axis.setAxisInfo(11, axisKind);
        } else {
            long index = axisIndex;
            AR_ParseAxisInfoSet(row, axis, axisKind, index);
        }
        AR_ParseAxisBonusApplicable(shared, axisPart);
        ar::AxisFinishAll(*this, shared, feature, sampleID, axisPart);
        feature.AxisAdd(shared, feature.AxisIDGetNext());
    });
}
