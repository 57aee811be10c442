#pragma once
// Numbers as the system's locale sees them. The model keeps number texts with "." but
// the program emulates a system whose decimal symbol may be "," (ProgramState
// DecimalCommaLocale): then "," is the decimal symbol and "." the thousands separator,
// otherwise the reverse. Conversions here behave like the run time's locale-aware
// IsNumeric, CDbl, CStr and Format; the locale-independent reader is vq::ParseNumber.

#include "Variant.h"

#include <QString>

namespace DataNumber {

// The system's decimal symbol and thousands separator.
QChar DecimalSymbol();
QChar ThousandsSymbol();

// IsNumeric as the locale reads it: numbers, Booleans and Empty are numeric; a text when it
// reads as a number with the locale's symbols (thousands separators are skipped).
bool IsNumeric(const vq::Variant& value);
// The number of a value as the locale reads it; false when it is not numeric.
bool ToNumber(const vq::Variant& value, double* out);
// CStr: the text of a value, numbers with the locale's decimal symbol.
QString ToText(const vq::Variant& value);

// Val: the number at the start of a text, "." as the decimal separator, blanks ignored (0 when
// none); the settings store's leading-number rule.
double Val(const QString& text);
// Val truncated to a whole number, when it lies within -limit..limit (a text that is no
// number gives 0). False for anything beyond, so a number taken from a file is checked before
// it is converted.
bool ValWhole(const QString& text, long long limit, long long* out);

// Format with a number mask ("0", "0.000", "#,##0.00"; "" gives the general form).
// Numbers are rounded half away from zero on their 15-digit decimal form (2.675 -> "2.68").
// The output uses the locale's symbols.
QString FormatNumber(double value, const QString& mask);
// Format of a value: a text is first read as the locale reads it. Non-numeric gives the text.
QString Format(const vq::Variant& value, const QString& mask);

} // namespace DataNumber
