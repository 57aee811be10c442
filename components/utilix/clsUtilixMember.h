#pragma once
// The lock test and error trap every clsUtilix member runs in (for the member .cpp files only).

#include "clsUtilix.h"

#include "RuntimeError.h"

template <typename R, typename F>
R clsUtilix::MemberUnlocked(const char* member, R fail, F&& body)
{
    const vq::ErrorSink relay = [this](long number, const QString& description, const QString& label) {
        ErrorRelay(number, description, label);
    };
    return vq::TrapTo(relay, QStringLiteral("Utilix: ") + QLatin1String(member), std::move(fail),
                      std::forward<F>(body));
}

template <typename R, typename F>
R clsUtilix::Member(const char* member, R fail, F&& body)
{
    if (!m_unlocked)
        return fail;
    return MemberUnlocked(member, std::move(fail), std::forward<F>(body));
}

template <typename R, typename F>
R clsUtilix::MemberLabelled(const QString& label, R fail, F&& body)
{
    if (!m_unlocked)
        return fail;
    const vq::ErrorSink relay = [this](long number, const QString& description, const QString& where) {
        ErrorRelay(number, description, where);
    };
    return vq::TrapTo(relay, label, std::move(fail), std::forward<F>(body));
}

template <typename R, typename F>
R clsUtilix::MemberQuiet(R fail, F&& body)
{
    if (!m_unlocked)
        return fail;
    try {
        return std::forward<F>(body)();
    } catch (...) {
        return fail;
    }
}

#include <QLocale>
#include <cmath>

namespace utx {

// The object a member works on; a missing one is the run time's "Object variable not set" (91).
template <typename T>
T& Required(T* object)
{
    if (!object)
        vq::Raise(vq::errObjectNotSet);
    return *object;
}

// Half away from zero to a whole number, as Format rounds.
inline double RoundHalfAway(double value)
{
    if (!std::isfinite(value))
        return value;
    const double a = std::fabs(value);
    const double fl = std::floor(a);
    const double r = (a - fl >= 0.5) ? fl + 1.0 : fl;
    return value < 0 ? -r : r;
}

// A whole number as CLng makes it from a measure: halves to even.
inline int RoundInt(double value) { return static_cast<int>(vq::RoundBankers(value)); }

// Halves to even at `places` decimals, as Round does.
inline double RoundBankersPlaces(double value, int places)
{
    const double scale = std::pow(10.0, places);
    const double scaled = value * scale;
    if (!std::isfinite(scaled))
        return value;
    return vq::RoundBankers(scaled) / scale;
}

// The user's decimal symbol and digit-group separator.
inline QString DecimalSymbol() { return QLocale().decimalPoint(); }
inline QString GroupSymbol() { return QLocale().groupSeparator(); }

// A whole number's digits with the user's group separator every three digits.
inline QString GroupDigits(double whole)
{
    QString digits = QString::asprintf("%.0f", std::fabs(whole));
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, GroupSymbol());
    return (whole < 0 ? QStringLiteral("-") : QString()) + digits;
}

} // namespace utx
