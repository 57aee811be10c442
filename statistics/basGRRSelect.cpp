/*
 * Builds a gauge study by first adding all that the selected axes and the samples' report items
 * offer, then cutting it back until only comparable operators and trials remain. GRR_InfoSort runs
 * the stages in a fixed order, since each reads what the one before left: axes, operators with
 * trials and samples, short trials, then trials and operators without a partner. The match records
 * written by the last stage are what the operator and trial choices read afterwards, without
 * changing the study. The builders use gDataMatrix unchecked because GRR_InfoSort tests it first.
 */
#include "basGRRSelect.h"

#include "DataMatrixGlobals.h"
#include "RuntimeError.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "clsGRR.h"
#include "clsSample.h"

#include <algorithm>
#include <memory>

using vq::Variant;

namespace {

QString label(const char* procedure) { return QStringLiteral("frmGRRSelect: ") + QLatin1StringView(procedure); }

// The result is a separate list, so callers can remove entries from the study while looping over
// it. A value that is not an array gives an empty list.
QStringList texts(const Variant& v)
{
    QStringList out;
    if (v.IsArray())
        for (const Variant& item : v.Array().Data())
            out << item.ToString();
    return out;
}

// A whole part number 1..10 of a report item, else 0.
long partNumber(const Variant& value)
{
    double d = 0;
    // "3" and "3.0" both give 3, while "3.5", "11" and plain words give 0, which gatherTrials
    // takes as no usable part.
    if (!vq::ParseNumber(value.ToString().trimmed(), &d) || d != static_cast<long>(d))
        return 0;
    return d >= 1 && d <= kGRRMaxParts ? static_cast<long>(d) : 0;
}

void addSelectedAxes(clsGRR& study)
{
    for (const QString& featID : gDataMatrix->FeatureKeys()) {
        const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(featID);
        for (const QString& axisID : feature->AxisKeys()) {
            const Variant selected = feature->Axis(axisID)->AxisInfo(29);
            // Only a stored Boolean true selects an axis; a number or text in item 29 does not
            // count.
            if (selected.IsBoolean() && selected.ToBool())
                study.AXAdd(featID, axisID);
        }
    }
}

// Operators, their trials and each trial's samples by part number.
void gatherTrials(clsGRR& study)
{
    for (const QString& featID : texts(study.FeatEnum())) {
        const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(featID);
        for (const QString& axisID : texts(study.AXEnum(featID))) {
            const std::shared_ptr<clsAxis> axis = feature ? feature->Axis(axisID) : nullptr;
            if (!axis)
                continue;
            // A sample turns up once for each selected axis it has a value on, so the Exists tests
            // below keep repeats from adding it again. A return inside the callback skips only the
            // current value.
            axis->ActualsForEach([&](const QString& sampleID, const std::shared_ptr<clsActual>&) {
                const std::shared_ptr<clsSample> sample = gDataMatrix->Sample(sampleID);
                if (!sample)
                    return;
                // Trimming and upper case make " Op1" and "OP1 " the same operator.
                const QString op = sample->ReportInfo(15).ToString().trimmed().toUpper();
                if (op.isEmpty())
                    return;
                // The operator is added before its trial is known; one that never gets two usable
                // trials is dropped by pruneTrials.
                if (!study.OPExists(op))
                    study.OPAdd(std::make_shared<clsGRROP>(), op);
                const QString trial = sample->ReportInfo(28).ToString();
                if (trial.isEmpty())
                    return;
                const std::shared_ptr<clsGRROP> oper = study.OP(op);
                if (!oper->TRExists(trial))
                    oper->TRAdd(std::make_shared<clsGRRTR>(), trial);
                const long part = partNumber(sample->ReportInfo(1));
                if (part > 0 && !oper->TR(trial)->SMExists(sampleID))
                    oper->TR(trial)->SMAdd(part, sampleID);
            });
        }
    }
}

// One sample per part number (the first in part order), and only parts 1, 2, 3, ... up to the
// first missing number.
void pruneParts(clsGRRTR& trial)
{
    // Relies on SMEnum listing the samples in part order. Parts 1, 1, 2, 4, 5 keep the first 1 and
    // the 2; expected then stays at 3, so 4 and 5 are removed.
    long expected = 1;
    for (const QString& sampleID : texts(trial.SMEnum())) {
        const long part = trial.SM(sampleID);
        if (part == expected)
            ++expected;
        else
            trial.SMRemove(sampleID);
    }
}

void removeOperatorsWithFewTrials(clsGRR& study)
{
    for (const QString& op : texts(study.OPEnum()))
        if (study.OP(op)->TRCount() < 2)
            study.OPRemove(op);
}

void pruneTrials(clsGRR& study)
{
    for (const QString& op : texts(study.OPEnum())) {
        const std::shared_ptr<clsGRROP> oper = study.OP(op);
        // Such an operator is removed at the end anyway, so its trials need no work.
        if (oper->TRCount() <= 1)
            continue;
        for (const QString& trialID : texts(oper->TREnum())) {
            const std::shared_ptr<clsGRRTR> trial = oper->TR(trialID);
            if (trial->SMCount() >= kGRRMinParts)
                pruneParts(*trial);
            // The count is tested again because pruning can lower it: parts 1, 2, 3, 5, 6 pass the
            // first test with five samples, but only three survive, and the trial goes.
            if (trial->SMCount() < kGRRMinParts)
                oper->TRRemove(trialID);
        }
    }
    removeOperatorsWithFewTrials(study);
}

// Compares each pair of operators once and records every trial ID they share on both operators and
// on both trials. These records then decide which operators and trials stay.
void matchTrials(clsGRR& study)
{
    const QStringList ops = texts(study.OPEnum());
    for (qsizetype i = 0; i < ops.size(); ++i)
        for (qsizetype j = i + 1; j < ops.size(); ++j) {
            const std::shared_ptr<clsGRROP> first = study.OP(ops[i]);
            const std::shared_ptr<clsGRROP> second = study.OP(ops[j]);
            for (const QString& trialID : texts(first->TREnum())) {
                if (!second->TRExists(trialID))
                    continue;
                first->TRMatchAdd(ops[j], trialID);
                second->TRMatchAdd(ops[i], trialID);
                first->TR(trialID)->OPMatchADD(trialID, ops[j]);
                second->TR(trialID)->OPMatchADD(trialID, ops[i]);
            }
        }
    // A pair sharing a single trial is no study; the earlier operator forgets the later one.
    for (qsizetype i = 0; i < ops.size(); ++i)
        for (qsizetype j = i + 1; j < ops.size(); ++j) {
            const std::shared_ptr<clsGRROP> first = study.OP(ops[i]);
            if (first->TRMatchExists(ops[j]) && texts(first->TRMatchEnum(ops[j])).size() == 1)
                first->TRMatchRemove(ops[j]);
        }
    for (const QString& op : ops)
        if (study.OP(op)->TRMatchCount() == 0)
            study.OPRemove(op);
    // The operators are listed afresh because ops still names those just removed. If A has trials
    // 1, 2 and 3 and no other operator has a 3, that trial of A is dropped here.
    for (const QString& op : texts(study.OPEnum())) {
        const std::shared_ptr<clsGRROP> oper = study.OP(op);
        for (const QString& trialID : texts(oper->TREnum()))
            if (oper->TR(trialID)->OPMatchCount() == 0)
                oper->TRRemove(trialID);
    }
    // Dropping unmatched trials can leave an operator with a single one, so the minimum of two is
    // applied again.
    removeOperatorsWithFewTrials(study);
}

// The trials the two operators share, from either side's match record.
QStringList shared(const clsGRR& study, const QString& x, const QString& y)
{
    const std::shared_ptr<clsGRROP> ox = study.OP(x);
    const std::shared_ptr<clsGRROP> oy = study.OP(y);
    if (!ox || !oy)
        return {};
    // Both sides are tried because matchTrials removes a single-trial pair from the earlier
    // operator only. The later one can still report that one trial, which is why callers offering
    // operators ask for at least two.
    if (ox->TRMatchExists(y))
        return texts(ox->TRMatchEnum(y));
    if (oy->TRMatchExists(x))
        return texts(oy->TRMatchEnum(x));
    return {};
}

} // namespace

bool GRR_InfoSort(clsGRR& study, QString& warning)
{
    return vq::Trap(label("GRR_InfoSort"), false, [&] {
        // Two operators with two trials of five parts each already take 20 samples, so a smaller
        // set could not pass the later stages.
        if (!gDataMatrix || gDataMatrix->SampleCount(false) < kGRRMinSamples) {
            warning = QStringLiteral("Not enough samples to peform Gauge R & R");
            return false;
        }
        // The stages only add to and prune the study passed in; nothing empties it first, so the
        // caller should hand over a new one.
        addSelectedAxes(study);
        gatherTrials(study);
        pruneTrials(study);
        matchTrials(study);
        if (study.OPCount() >= 2)
            return true;
        warning = QStringLiteral("Not enough valid operators to peform Gauge R & R");
        return false;
    });
}

QStringList GRR_OperatorsB(const clsGRR& study, const QString& a)
{
    QStringList out;
    for (const QString& op : texts(study.OPEnum()))
        if (op != a && shared(study, op, a).size() >= 2)
            out << op;
    return out;
}

QStringList GRR_OperatorsC(const clsGRR& study, const QString& a, const QString& b)
{
    QStringList out;
    // The two trial sets need not be the same. If C shares 1 and 2 with A but 2 and 3 with B, C is
    // offered, yet GRR_CommonTrials then returns only trial 2.
    for (const QString& op : texts(study.OPEnum()))
        if (op != a && op != b && shared(study, op, a).size() >= 2 && shared(study, op, b).size() >= 2)
            out << op;
    return out;
}

QStringList GRR_CommonTrials(const clsGRR& study, const QString& a, const QString& b, const QString& c)
{
    const std::shared_ptr<clsGRROP> opA = study.OP(a);
    if (!opA)
        return {};
    // Every trial must be one of A's: the study reads each chosen trial of every operator.
    const QStringList candidates = c.isEmpty() ? shared(study, b, a) : shared(study, c, b);
    QStringList out;
    // The first three in record order are kept. Without C the candidates are already A's, so the
    // test on A matters only when C is chosen.
    for (const QString& trial : candidates)
        if (opA->TRExists(trial) && out.size() < 3)
            out << trial;
    return out;
}

long GRR_PartCount(const clsGRR& study, const QStringList& operators, const QStringList& trials)
{
    // Pruned trials hold parts 1, 2, 3 and so on without gaps, so the smallest count is also the
    // last part number they all have: counts of 7, 5 and 10 give 5. With no operators or no trials
    // the starting value of 10 is returned.
    long smallest = kGRRMaxParts;
    for (const QString& op : operators) {
        const std::shared_ptr<clsGRROP> oper = study.OP(op);
        for (const QString& trialID : trials) {
            const std::shared_ptr<clsGRRTR> trial = oper ? oper->TR(trialID) : nullptr;
            smallest = std::min(smallest, trial ? trial->SMCount() : 0L);
        }
    }
    return smallest;
}
