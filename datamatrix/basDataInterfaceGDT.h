#pragma once
// GD&T text: the keyword table of the twelve GD&T characteristics (type code, symbol character
// of the GD&T symbol font "VQGDT", spellings) and the parsing of annotation and tolerance texts.
//
// A GD&T text is the symbol, "|", the tolerance zone, optional further "|"-separated cells
// (datums, modifiers) and a closing "]" ("⌖|0.2|A|B|C]"); an unequal profile writes its zone
// as total "u" plus tolerance ("0.3u0.2"). The symbols are the Unicode GD&T characters, which
// the symbol font draws.
//
// Every procedure traps its own errors ("basDataInterface: <name>") and returns "" or false.

#include <QString>

#include <memory>

class clsAxis;
class clsFeature;

struct GDTKeyword {
    long TypeCode;      // axis type 7..18 (14 profile, 13 position)
    QChar Symbol;
    const char* const* Spellings; // display form, matched in upper case; null-terminated
};

// The twelve entries, in type-code order.
const GDTKeyword* DIGDTKeywords();
constexpr long kGDTKeywordCount = 12;

// The GD&T text of an annotation line, and what it is:
// - a frame (a GD&T symbol and the cells after it): the text from the symbol on, closed by
//   "]"; typeCode its type, keyword false;
// - a GD&T keyword written as a word ("POSITION", "FLATNESS"): the bare symbol, keyword true;
// - a word "BASIC", "BASICANGLE", "BASICDIA" or "BASICRAD": basicWord is that word; with a
//   basic value the boxed value ("[10.5]", "[⌀10.5]", "[10.5°]", "[R10.5]") of type 3, 2, 1 or
//   5; without one the word itself (which the import does not note as GD&T).
// A balloon item ("[Item 12]") gives item "12". "" when the text names none of them.
QString DIGDTLineParse(const QString& text, long& typeCode, bool& keyword, QString& item,
                       const QString& basicValue, QString& basicWord);
// The bare symbol of a GD&T type code; "" for a type without one.
QString DIGDTAXTypeParse(long typeCode);
// The tolerance of a GD&T text: the first number after the first "|". As a total zone: "zone u plus" gives plus and minus = zone - plus, a plain
// zone half of it each side; otherwise plus = zone and minus 0. False when there is no number.
bool DIDTGDTTolsGet(const QString& text, QString& minus, QString& plus, bool total, double* zone = nullptr);
// The tolerance kind of a profile axis (type 14) into AxisInfo 14 and the feature's
// FeatureInfo 18: 2 equal numbers, 3 unequal, 1 only one given, 0 none. Other axes: unchanged.
bool DIAXParseProfile(clsFeature& feature, clsAxis& axis, const QString& sampleID, const QString& axisName);
