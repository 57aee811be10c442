#pragma once
// The inside of the settings store: the declarations of the 360 settings, the records they
// expand into and the per-record read and validation steps. Other code goes through
// basSettings.h; this header is for the store itself, the settings dialog's lists and tests.

#include "Variant.h"

#include <QString>

#include <span>
#include <vector>

namespace vq { class IniFile; }

// SettingType: how a value is checked and converted.
enum SettingType : long {
    stText = 1,      // always valid
    stInteger = 2,   // numeric, within its bounds and -32768..32768
    stBoolean = 3,   // true/false or the texts "TRUE"/"FALSE" in any case
    stNumber = 4,    // leading-number conversion, always valid
    stFlag = 5,      // leading-number conversion, exactly 0 or 1
    stDrive = 6,     // an existing drive (folder)
    stFile = 7,      // an existing file
    stFolder = 8,    // an existing folder
    stRange = 9,     // leading-number conversion, within its bounds
    stNumberList = 10, // comma-separated numbers (empty is valid)
    stDouble = 11,   // numeric, within its bounds and the range of a double
    stLong = 12,     // numeric, within its bounds and -2147483648..2147483648
};

namespace basSettingsData {

enum class DefaultKind : unsigned char { None, Text, Number, Boolean, PerElement };

// One declared setting. A scalar has last element 0; PerElement defaults are in ElementDefaults.
struct SettingDeclaration {
    int id;
    int kind;
    const char* section;
    const char* key;
    int type;
    int firstElement;
    int lastElement;
    DefaultKind defaultKind;
    const char* defaultValue;
    const char* minimum; // "" when none
    const char* maximum; // "" when none
};

struct ElementDefault {
    int id;
    int element;
    DefaultKind kind;
    const char* value;
};

// The 360 declarations in id order, and the per-element defaults of the array settings.
std::span<const SettingDeclaration> Declarations();
std::span<const ElementDefault> ElementDefaults();

} // namespace basSettingsData

// One stored element of one setting.
struct SettingRecord {
    long id = 0;
    long element = -1;       // element of an array setting, -1 for a scalar
    long kind = 0;
    QString section;
    QString key;             // for an array element the declared key followed by the element
    short firstElement = 0;
    short lastElement = 0;   // 0 or less: a scalar
    vq::Variant current;     // Empty until the kind is first loaded
    vq::Variant defaultValue; // this element's declared default
    vq::Variant maximum;     // Empty when none
    vq::Variant minimum;     // Empty when none
    vq::Variant saved;       // as last read from or written to the file
    long type = stText;
    bool valid = false;      // result of the validation at the last read
    bool changed = false;
};

// The expanded table (empty until declared), ordered by id and element.
const std::vector<SettingRecord>& SettingsTable();

// Expands declarations into the table; true on success.
bool INISettingsCreateList(std::span<const basSettingsData::SettingDeclaration> declarations,
                           std::span<const basSettingsData::ElementDefault> elementDefaults);

// Reads one record from a file: a missing key or an invalid value takes the default.
bool INIValueRead(long index, const QString& path);

// Checks (and converts) the record's current value by its type. A current value equal to a
// non-empty marker is invalid. With reset, an invalid value is replaced by the default.
bool INIValueValid(SettingRecord& record, bool reset, const QString& marker);

// The settings store's leading-number rule (vq::LeadingNumber).
inline double INILeadingNumber(const QString& text) { return vq::LeadingNumber(text); }

// Forgets the table, so the next load declares it again. For tests only.
void INISettingsTableClear();
