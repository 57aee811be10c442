// Line statistics of one measured value: note, deviation, OK/reject, out-by, share of the
// tolerance used, car position and the bonus-scaled value.
#include "basStatistics.h"
#include "basStatisticsInternal.h"

#include "DataNumber.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "clsActual.h"
#include "clsAxis.h"

#include <cmath>

using vq::Variant;

namespace vqstat {

// Works out the line statistics of one measured value and keeps them on the value's own object.
// STLineStat is the cached entry point: it drops results from another context, has the X ratio
// ready where it replaces the value, and then calls the procedure for the requested id. Those
// procedures call back into STLineStat for what they build on, so OK/reject needs out-by, and
// out-by needs the deviation. Tolerances are read from the axis for each calculation, and blank
// entries read as 0 with a flag telling a missing side from a zero one.
double StatNumber(const Variant& value)
{
    if (value.IsEmpty() || value.IsNull())
        return 0;
    if (value.IsString())
        return DataNumber::Val(value.ToString());
    return value.ToDouble();
}

bool Blank(const Variant& value)
{
    return value.IsEmpty() || (value.IsString() && value.ToString().isEmpty());
}

// The has flags come from the raw entries, since StatNumber turns both a blank and a real 0 into
// 0. A plus of "0" gives hasPlus true with plus 0, a blank gives hasPlus false with plus 0.
Tolerance ToleranceOf(const std::shared_ptr<clsAxis>& axis)
{
    Tolerance t;
    t.nominal = StatNumber(axis->AxisInfo(3));
    const Variant plus = axis->AxisInfo(4);
    const Variant minus = axis->AxisInfo(5);
    t.hasPlus = !Blank(plus);
    t.hasMinus = !Blank(minus);
    t.plus = StatNumber(plus);
    t.minus = StatNumber(minus);
    const ProgramState& ps = gProgramState();
    t.bonusAdds = ps.BonusUse && ps.CPUCalcPosition != 1 && DIAXBonusExists(axis);
    return t;
}

// Exact comparison of every field, so a blank plus and a plus of 0 differ through hasPlus alone. A
// field added to Tolerance must be added here too.
bool operator==(const Tolerance& a, const Tolerance& b)
{
    return a.nominal == b.nominal && a.hasPlus == b.hasPlus && a.hasMinus == b.hasMinus && a.plus == b.plus &&
           a.minus == b.minus && a.bonusAdds == b.bonusAdds;
}

// Share of the tolerance on the value's side of nominal. With nominal 10, plus 0.05 and value
// 10.03, the deviation 0.03 gives 60; an added bonus of 0.01 widens the side to 0.06 and gives 50.
double TolPercentUsedOf(double value, double deviation, double bonus, const Tolerance& t)
{
    if (deviation == 0 || (!t.hasPlus && !t.hasMinus))
        return 0;
    double tol = 0;
    if (value < t.nominal) {
        tol = t.hasMinus ? t.minus : 0;
    } else {
        tol = t.hasPlus ? t.plus : 0;
        if (t.bonusAdds)
            tol += bonus;
    }
    // Avoids dividing by 0: a deviation against a zero or missing side counts as the full
    // tolerance.
    if (tol == 0)
        return 100;
    return RoundTo(std::fabs(100 * deviation / tol));
}

} // namespace vqstat

using namespace vqstat;

namespace {

// The number is the position in this array and is not range-checked, so entries must keep the
// order the procedures below use. The array is built once, on first use.
const QString& label(int which)
{
    static const QString labels[] = {
        Label("STLineStat"),           Label("STLineStatLineNote"),      Label("STLineStatDevFNom"),
        Label("STLineStatOkRej"),      Label("STLineStatDevFTol"),       Label("STLineStatTolPecentUsed"),
        Label("STLineStatCarPosition"), Label("STLineStatXRatio"),
    };
    return labels[which];
}

double bonusOf(const std::shared_ptr<clsActual>& actual)
{
    return StatNumber(actual->ActualInfo(3));
}

// The value in use as a number (only called for numeric values).
double valueOf(const std::shared_ptr<clsActual>& actual, bool plain = false)
{
    return StatNumber(DIACTGet(actual, plain));
}

} // namespace

Variant STLineStat(const std::shared_ptr<clsAxis>& axis, const std::shared_ptr<clsActual>& actual, long id)
{
    return vq::Trap(label(0), Variant(), [&]() -> Variant {
        if (!actual || !axis)
            return {};
        if (id < LS_Note || id > LS_XRatio)
            return {};
        // Must come before any LineStat read, or a result stored under another mirror mode or
        // calculation position could be returned.
        EnsureContext(axis);
        // Under "CPU Calc Position" 1 the value in use is the cached X ratio: have it first.
        if (id != LS_XRatio && gProgramState().CPUCalcPosition == 1 && actual->LineStat(LS_XRatio).IsEmpty() &&
            DIAXBonusExists(axis))
            STLineStat(axis, actual, LS_XRatio);
        // Tested after the X ratio is in place, since that may be the value in use. A value that
        // is not numeric gives an empty text, which is not stored.
        if (DIDTValueType(DIACTGet(actual)) != 1)
            return QString();
        // These two are read as stored on the value; nothing here calculates them.
        if (id == LS_Note || id == LS_CarPosition)
            return actual->LineStat(id);
        if (id == LS_XRatio && !DIAXBonusExists(axis))
            return QString();
        Variant result = actual->LineStat(id);
        if (!result.IsEmpty())
            return result;
        switch (id) {
        case LS_Deviation: result = STLineStatDevFNom(axis, actual); break;
        case LS_OKReject: result = STLineStatOkRej(axis, actual); break;
        case LS_OutBy: result = STLineStatDevFTol(axis, actual, false); break;
        case LS_TolPercentUsed: result = STLineStatTolPecentUsed(axis, actual); break;
        case LS_XRatio: result = STLineStatXRatio(axis, actual); break;
        default: break;
        }
        // An Empty result is stored as an empty text, because Empty in the cache means "not worked
        // out yet" and would cause a new calculation on every call.
        if (result.IsEmpty())
            result = QString();
        actual->setLineStat(id, result);
        return result;
    });
}

Variant STLineStatLineNote(const std::shared_ptr<clsAxis>&, const std::shared_ptr<clsActual>& actual)
{
    return vq::Trap(label(1), Variant(), [&]() -> Variant { return actual ? actual->LineStat(LS_Note) : Variant(); });
}

// Rounding to 12 decimals removes binary noise: 10.03 - 10 becomes 0.03 and not
// 0.02999999999999936.
Variant STLineStatDevFNom(const std::shared_ptr<clsAxis>& axis, const std::shared_ptr<clsActual>& actual)
{
    return vq::Trap(label(2), Variant(), [&]() -> Variant {
        if (!axis || !actual)
            return {};
        return DeviationOf(valueOf(actual), ToleranceOf(axis));
    });
}

// Out-by carries the sign of the deviation, so the test is for non-zero, not for greater than 0.
// An empty text reads as 0 and gives "OK".
Variant STLineStatOkRej(const std::shared_ptr<clsAxis>& axis, const std::shared_ptr<clsActual>& actual)
{
    return vq::Trap(label(3), Variant(), [&]() -> Variant {
        if (!axis || !actual)
            return {};
        return StatNumber(STLineStat(axis, actual, LS_OutBy)) != 0 ? QStringLiteral("Reject") : QStringLiteral("OK");
    });
}

// With fresh the deviation is worked out from the value now; otherwise it comes through
// STLineStat, which also stores it. A deviation of -0.07 with a minus of 0.05 gives -0.02.
Variant STLineStatDevFTol(const std::shared_ptr<clsAxis>& axis, const std::shared_ptr<clsActual>& actual, bool fresh)
{
    return vq::Trap(label(4), Variant(), [&]() -> Variant {
        if (!axis || !actual)
            return {};
        const Tolerance t = ToleranceOf(axis);
        const double deviation =
            fresh ? DeviationOf(valueOf(actual), t) : StatNumber(STLineStat(axis, actual, LS_Deviation));
        return OutByOf(deviation, bonusOf(actual), t);
    });
}

Variant STLineStatTolPecentUsed(const std::shared_ptr<clsAxis>& axis, const std::shared_ptr<clsActual>& actual)
{
    return vq::Trap(label(5), Variant(), [&]() -> Variant {
        if (!axis || !actual)
            return {};
        const double deviation = StatNumber(STLineStat(axis, actual, LS_Deviation));
        return TolPercentUsedOf(valueOf(actual), deviation, bonusOf(actual), ToleranceOf(axis));
    });
}

Variant STLineStatCarPosition(const std::shared_ptr<clsAxis>&, const std::shared_ptr<clsActual>& actual)
{
    return vq::Trap(label(6), Variant(),
                    [&]() -> Variant { return actual ? actual->LineStat(LS_CarPosition) : Variant(); });
}

// Scales the value back to the tolerance without bonus: plus 0.05, bonus 0.05 and value 0.04 give
// 0.05 * 0.04 / 0.10 = 0.02. This applies when minus reads 0 and there is a bonus; otherwise the
// ratio is the value itself.
Variant STLineStatXRatio(const std::shared_ptr<clsAxis>& axis, const std::shared_ptr<clsActual>& actual)
{
    return vq::Trap(label(7), Variant(), [&]() -> Variant {
        if (!axis || !actual)
            return {};
        // Reading a cached ratio here would apply the bonus scaling twice.
        const double value = valueOf(actual, true); // the measured value, never a cached ratio
        double bonus = 0;
        DIAXBonusExists(axis, actual, bonus);
        const double minus = StatNumber(axis->AxisInfo(5));
        double ratio = value;
        if (minus == 0 && bonus != 0) {
            const double plus = StatNumber(axis->AxisInfo(4));
            // A plus of 0 gives 0 directly, which also avoids 0 / 0 when the bonus cancels it.
            ratio = plus == 0 ? 0 : plus * value / (plus + bonus);
        }
        ratio = RoundTo(ratio);
        // Where the system writes numbers with a decimal comma the ratio is kept as text with a point.
        QString text = DataNumber::ToText(ratio);
        if (!text.contains(QLatin1Char(',')))
            return ratio;
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        if (text.startsWith(QLatin1Char('.')))
            text.prepend(QLatin1Char('0'));
        return text;
    });
}
