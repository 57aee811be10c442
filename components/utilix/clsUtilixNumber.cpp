// clsUtilix: numbers, value checks and the representative value of repeated measurements.

#include "clsUtilix.h"

#include "clsUtilixMember.h"

#include <cfloat>
#include <cmath>

namespace {

// `value` with exactly `places` decimals: rounded halves to even first, then written digit by
// digit (no further rounding decides), with the user's decimal symbol.
QString fixedText(double value, int places)
{
    const double scale = std::pow(10.0, places);
    const double scaled = vq::RoundBankers(value * scale);
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9007199254740992.0) // beyond exact whole numbers
        return QString::asprintf("%.*f", places, value).replace(QLatin1Char('.'), utx::DecimalSymbol());
    QString digits = QString::asprintf("%.0f", std::fabs(scaled));
    if (digits.size() <= places)
        digits = digits.rightJustified(places + 1, u'0');
    if (places > 0)
        digits.insert(digits.size() - places, utx::DecimalSymbol());
    return scaled < 0 ? u'-' + digits : digits;
}

bool isNumberValue(const vq::Variant& v)
{
    switch (v.VarType()) {
    case vq::vbInteger: case vq::vbLong: case vq::vbSingle: case vq::vbDouble: return true;
    default: return false;
    }
}

} // namespace

QString clsUtilix::NumFormatString(std::int16_t intDecimalPlaces)
{
    return Member("NumFormatString", QString(), [&]() -> QString {
        if (intDecimalPlaces <= 0)
            return QStringLiteral("0");
        return QStringLiteral("0.") + QString(intDecimalPlaces, u'0');
    });
}

QString clsUtilix::NumFormat(const vq::Variant& varNumber, std::int16_t intDecimalPlaces)
{
    return Member("NumFormat", QString(), [&]() -> QString {
        if (intDecimalPlaces < 0)
            vq::Raise(vq::errInvalidCall);
        if (m_numFormatMask == QLatin1String("-1") || intDecimalPlaces != m_numFormatPlaces) {
            m_numFormatMask = NumFormatString(intDecimalPlaces);
            m_numFormatPlaces = intDecimalPlaces;
        }
        return fixedText(varNumber.ToDouble(), m_numFormatPlaces);
    });
}

tpNumericSetupGroup clsUtilix::NumSetup(const QString& strNumber)
{
    return Member("NumSetup", tpNumericSetupGroup{}, [&] {
        if (strNumber.size() > 32767)
            vq::Raise(vq::errOverflow);
        const QChar separator = strNumber.contains(u',') ? u',' : u'.';
        const qsizetype at = strNumber.indexOf(separator);
        tpNumericSetupGroup setup;
        setup.intCharTotal = static_cast<std::int16_t>(strNumber.size());
        setup.intCharBefore = static_cast<std::int16_t>(at < 0 ? strNumber.size() : at);
        setup.intCharAfter = static_cast<std::int16_t>(at < 0 ? 0 : strNumber.size() - at - 1);
        return setup;
    });
}

vq::Variant clsUtilix::ValueVerify(enValueTypeValue enType, const vq::Variant& varValue,
                                   const vq::Variant& varDefaultValue, const vq::Variant& varLower,
                                   const vq::Variant& varUpper)
{
    return Member("ValueVerify", vq::Variant(), [&]() -> vq::Variant {
        switch (enType) {
        case VT_Boolen:
            if (varValue.IsBoolean())
                return varValue;
            if (varValue.IsString()) {
                const QString t = varValue.ToString();
                if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                    return true;
                if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
                    return false;
            }
            return varDefaultValue;
        case VT_Integer: case VT_Long: case VT_Single: case VT_Double: {
            static const double lowest[] = {-32768.0, -2147483648.0, -3.402823e38, -1.79769313486231e308};
            static const double highest[] = {32767.0, 2147483647.0, 3.402823e38, 1.79769313486231e308};
            const int k = enType - VT_Integer;
            double x = 0;
            bool numeric = false;
            if (isNumberValue(varValue)) {
                x = varValue.ToDouble();
                numeric = true;
            } else if (varValue.IsString()) {
                numeric = vq::ParseNumber(varValue.ToString(), &x);
            }
            vq::Variant result = varDefaultValue;
            if (numeric) {
                const double lower = varLower.IsEmpty() ? lowest[k] : varLower.ToDouble();
                const double upper = varUpper.IsEmpty() ? highest[k] : varUpper.ToDouble();
                if (x >= lower && x <= upper)
                    result = x;
            }
            switch (enType) {
            case VT_Integer: return result.ToInteger();
            case VT_Long: return result.ToLong();
            case VT_Single: return result.ToSingle();
            default: return result.ToDouble();
            }
        }
        default:
            return varValue.ToString();
        }
    });
}

std::int32_t clsUtilix::StatValue(const vq::Variant& varArray, enMeasGroupValue enMeasGroup,
                                  const vq::Variant& varNominal)
{
    return Member("StatValue", std::int32_t(0), [&] {
        return StatIndex(varArray, enMeasGroup, varNominal, vq::Variant(), vq::Variant(), false);
    });
}

std::int32_t clsUtilix::StatValue2(const vq::Variant& varArray, enMeasGroupValue enMeasGroup,
                                   const vq::Variant& varNominal, const vq::Variant& varTolMinus,
                                   const vq::Variant& varTolPlus)
{
    return MemberUnlocked("StatValue2", std::int32_t(0), [&] {
        return StatIndex(varArray, enMeasGroup, varNominal, varTolMinus, varTolPlus, true);
    });
}

std::int32_t clsUtilix::StatIndex(const vq::Variant& varArray, enMeasGroupValue enMeasGroup,
                                  const vq::Variant& varNominal, const vq::Variant& varTolMinus,
                                  const vq::Variant& varTolPlus, bool bolAllowOT)
{
    const QString label = bolAllowOT ? QStringLiteral("Utilix: StatValue2") : QStringLiteral("Utilix: StatValue");
    const bool knownKind = enMeasGroup == MG_BestCase || enMeasGroup == MG_Max || enMeasGroup == MG_Min ||
                           enMeasGroup == MG_WorstCase || (bolAllowOT && enMeasGroup == MG_WorstCaseOT);
    if (!AryInitialized(varArray) || !knownKind) {
        ErrorRelay(0, QString(), label);
        return 0;
    }
    const vq::VArray& a = varArray.Array();
    if (a.Dimensions() != 1)
        vq::Raise(vq::errSubscript);
    const double nominal = varNominal.ToDouble();

    // First index of the largest, smallest and nearest-to-nominal value.
    long iMax = a.LBound(), iMin = iMax, iBest = iMax;
    double vMax = a(iMax).ToDouble(), vMin = vMax, best = std::fabs(vMax - nominal);
    for (long i = a.LBound() + 1; i <= a.UBound(); ++i) {
        const double v = a(i).ToDouble();
        if (v > vMax) { vMax = v; iMax = i; }
        if (v < vMin) { vMin = v; iMin = i; }
        if (std::fabs(v - nominal) < best) { best = std::fabs(v - nominal); iBest = i; }
    }
    const long worst = std::fabs(vMax - nominal) >= std::fabs(vMin - nominal) ? iMax : iMin;

    switch (enMeasGroup) {
    case MG_BestCase: return static_cast<std::int32_t>(iBest);
    case MG_Max: return static_cast<std::int32_t>(iMax);
    case MG_Min: return static_cast<std::int32_t>(iMin);
    case MG_WorstCase: return static_cast<std::int32_t>(worst);
    default: break; // MG_WorstCaseOT
    }
    const double upperLimit = nominal + varTolPlus.ToDouble();
    const double lowerLimit = nominal - varTolMinus.ToDouble();
    // How far a value lies outside its limit (out) or inside it (margin); one of them is 0.
    struct Judgement { double out = 0; double margin = 0; };
    const auto judge = [&](double v) {
        Judgement j;
        const double excess = v >= nominal ? v - upperLimit : v - lowerLimit;
        const bool outside = v >= nominal ? excess > 0 : excess < 0;
        (outside ? j.out : j.margin) = std::fabs(excess);
        return j;
    };
    const Judgement high = judge(vMax), low = judge(vMin);
    if (high.margin == 0 || low.margin == 0) {
        // Neither out of tolerance: a value on its limit is the worse one (the largest when both
        // are). Taking the one with more margin would jump to the better value exactly at a limit.
        if (high.out == 0 && low.out == 0)
            return static_cast<std::int32_t>(high.margin <= low.margin ? iMax : iMin);
        return static_cast<std::int32_t>(high.out >= low.out ? iMax : iMin);
    }
    return static_cast<std::int32_t>(worst);
}
