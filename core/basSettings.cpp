/*
 * Keeps the program's numbered settings in one table shared by the whole process and moves them
 * between that table and the INI files. INISettingsCreateList builds the records, INISettingsLoad
 * fills those of one kind from its file, INIValueGet and INIValueSet work on them in memory, and
 * INISettingsSave writes the changed ones back. The table has to be declared first, which
 * INISettingsLoad does when needed; until then a lookup by id finds nothing. INIValueValid decides
 * which values a record accepts. The key and section procedures at the end go straight to a file
 * and leave the table alone.
 */
#include "basSettings.h"

#include "PathJoin.h"
#include "PrivateProfile.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "basSettingsTable.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <cctype>
#include <cmath>
#include <cstdlib>

using vq::Variant;

namespace {

// The records of one id lie next to each other, which lets idRange describe them by two indexes.
// The pairs hold positions in table, so both members have to be replaced together.
struct Store {
    std::vector<SettingRecord> table;
    QHash<long, std::pair<long, long>> idRange; // id -> first index, one past the last
    bool declared = false;
};

Store& store()
{
    static Store s;
    return s;
}

QString label(const char* procedure) { return QStringLiteral("basSettings: ") + QLatin1String(procedure); }

const QString kMainSettingsFile = QStringLiteral("Velquor.ini");

const char* const kKindDescriptions[] = {"All Settings", "Form Designs", "Projects", "Templates", "Main Settings"};

bool isNumericType(long type) { return type == stInteger || type == stDouble || type == stLong; }

// The numeric test of the user's locale: on a decimal-comma system a text may use ","
// as its decimal separator.
bool localeNumber(const Variant& v, double* out)
{
    if (v.IsEmpty() || v.IsNumberType()) {
        *out = v.ToDouble();
        return true;
    }
    if (!v.IsString())
        return false;
    QString text = v.ToString();
    if (gProgramState().DecimalCommaLocale)
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    return vq::ParseNumber(text, out);
}

double leadingNumber(const Variant& v)
{
    if (v.IsNumberType())
        return v.ToDouble();
    if (v.IsEmpty() || v.IsNull() || v.IsArray() || v.IsObject())
        return 0;
    return INILeadingNumber(v.ToString());
}

bool withinBounds(const SettingRecord& r, double v)
{
    if (!r.minimum.IsEmpty() && v < r.minimum.ToDouble())
        return false;
    if (!r.maximum.IsEmpty() && v > r.maximum.ToDouble())
        return false;
    return true;
}

// Raises for an index outside the table, including the -1 findIndex gives for an unknown setting.
// That is how findRecord turns a failed search into an error the public procedures report.
SettingRecord& recordAt(long index)
{
    Store& s = store();
    if (index < 0 || index >= static_cast<long>(s.table.size()))
        vq::Raise(vq::errSubscript);
    return s.table[static_cast<std::size_t>(index)];
}

long findIndex(long id, long element, const QString& section)
{
    const Store& s = store();
    const auto it = s.idRange.constFind(id);
    if (it == s.idRange.constEnd())
        return -1;
    // The second index of the pair is one past the end: an id with records 10 to 12 is stored as
    // 10 and 13. With an empty section the first record of that element is taken.
    for (long i = it->first; i < it->second; ++i) {
        const SettingRecord& r = s.table[static_cast<std::size_t>(i)];
        if (r.element == element && (section.isEmpty() || r.section == section))
            return i;
    }
    return -1;
}

SettingRecord& findRecord(long id, long element, const QString& section)
{
    return recordAt(findIndex(id, element, section));
}

// Reads one record from a loaded file: a missing key or an invalid value takes the default.
void readRecord(SettingRecord& r, const vq::IniFile& ini)
{
    if (ini.HasKey(r.section, r.key)) {
        QString raw = ini.Value(r.section, r.key);
        // Files hold numbers with "."; one written with "," reads the same on a decimal-comma system.
        if (isNumericType(r.type) && gProgramState().DecimalCommaLocale)
            raw.replace(QLatin1Char(','), QLatin1Char('.'));
        // The raw text goes in first because INIValueValid works on the record: it converts the
        // text to the type's value in place or, with reset on, puts the default there. valid then
        // tells whether the file's value was used.
        r.current = raw;
        r.valid = INIValueValid(r, true, QString());
    } else {
        r.current = r.defaultValue;
        r.valid = false;
    }
    // saved takes the value after any replacement by the default, so an invalid text in the file
    // does not count as a change and stays there until the setting is changed or everything is
    // saved.
    r.saved = r.current;
    r.changed = false;
}

// Splits a grid text into the first character of the current value and everything after the first
// character of the default. Joined again, current 0abc and default 1xyz give 0xyz.
QString firstCharRest(const Variant& current, const Variant& defaultValue, QString* rest)
{
    const QString text = current.IsString() ? current.ToString() : QString();
    *rest = defaultValue.IsString() ? defaultValue.ToString().mid(1) : QString();
    return text.left(1);
}

// Of the grid definitions in the main settings only the show flag comes from the file:
// width, alignment, title, column id and group always follow the program's declaration.
// The custom columns 40..49 keep their whole text; element 0 holds no column definition.
void applyGridRewrites(SettingRecord& r)
{
    // Runs after readRecord and leaves saved and changed as they are, so a rewrite by itself
    // causes no save.
    if (r.kind != 3)
        return;
    QString rest;
    if (r.section == QLatin1String("AD Columns") && r.key.startsWith(QLatin1String("Column"))) {
        if (r.element == 0 || (r.element >= 40 && r.element <= 49))
            return;
        const QString first = firstCharRest(r.current, r.defaultValue, &rest);
        // Written from the double: a number past the integer range must not overflow a cast.
        r.current = QString::number(std::trunc(INILeadingNumber(first)) + 0.0, 'f', 0) + rest;
    } else if (r.section == QLatin1String("Line Stats") && r.key.startsWith(QLatin1String("Stat"))) {
        const QString first = firstCharRest(r.current, r.defaultValue, &rest);
        r.current = QString(INILeadingNumber(first) == 1 ? QStringLiteral("1") : QStringLiteral("0")) + rest;
    }
}

// The text a record is written as: numbers always with "." and an empty text as one blank.
QString fileText(const SettingRecord& r)
{
    QString text = r.current.ToString();
    if (isNumericType(r.type))
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

bool fileExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

// An existing file that cannot be read must not be taken for an empty one.
void loadIni(vq::IniFile& ini)
{
    if (!ini.Load())
        vq::Raise(vq::errPathFileAccess, vq::ErrorDescription(vq::errPathFileAccess) + QStringLiteral(": ") + ini.Path());
}

// None and PerElement have no shared value and give an empty Variant. A Number text that does not
// parse raises, which stops the building of the whole table.
Variant declaredValue(basSettingsData::DefaultKind kind, const char* text)
{
    using basSettingsData::DefaultKind;
    switch (kind) {
    case DefaultKind::Text:
        return QString::fromUtf8(text);
    case DefaultKind::Number: {
        double v = 0;
        if (!vq::ParseNumber(QString::fromLatin1(text), &v))
            vq::Raise(vq::errTypeMismatch);
        return v;
    }
    case DefaultKind::Boolean:
        return QString::fromLatin1(text).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    case DefaultKind::None:
    case DefaultKind::PerElement:
        break;
    }
    return Variant();
}

Variant bound(const char* text)
{
    if (!text || !*text)
        return Variant();
    return declaredValue(basSettingsData::DefaultKind::Number, text);
}

} // namespace

// ---- table ---------------------------------------------------------------------------------

const std::vector<SettingRecord>& SettingsTable() { return store().table; }

// Also resets declared, so the next INISettingsLoad builds the table again.
void INISettingsTableClear()
{
    store() = Store{};
}

bool INISettingsCreateList(std::span<const basSettingsData::SettingDeclaration> declarations,
                           std::span<const basSettingsData::ElementDefault> elementDefaults)
{
    return vq::Trap(label("INISettingsCreateList"), false, [&] {
        QHash<std::pair<int, int>, Variant> perElement;
        for (const auto& e : elementDefaults)
            perElement.insert({e.id, e.element}, declaredValue(e.kind, e.value));

        // Everything is built in a local store and moved over at the end, so an error on the way
        // leaves the existing table as it was.
        Store fresh;
        for (const auto& d : declarations) {
            SettingRecord base;
            base.id = d.id;
            base.kind = d.kind;
            base.section = QString::fromUtf8(d.section);
            base.key = QString::fromUtf8(d.key);
            base.type = d.type;
            base.firstElement = static_cast<short>(d.firstElement);
            base.lastElement = static_cast<short>(d.lastElement);
            base.minimum = bound(d.minimum);
            base.maximum = bound(d.maximum);
            const Variant shared = declaredValue(d.defaultKind, d.defaultValue);

            const long first = static_cast<long>(fresh.table.size());
            // A last element of 0 or less declares a single record whose key has no number added.
            // Otherwise a key Column with elements 1 to 3 gives Column1, Column2 and Column3.
            if (d.lastElement <= 0) {
                base.defaultValue = shared;
                fresh.table.push_back(base);
            } else {
                for (int n = d.firstElement; n <= d.lastElement; ++n) {
                    SettingRecord r = base;
                    r.element = n;
                    r.key = base.key + QString::number(n);
                    r.defaultValue = d.defaultKind == basSettingsData::DefaultKind::PerElement
                                         ? perElement.value({d.id, n})
                                         : shared;
                    fresh.table.push_back(std::move(r));
                }
            }
            // A second declaration of an id would hide the first one's records, since an id has
            // one range.
            if (fresh.idRange.contains(d.id))
                vq::Raise(vq::errKeyExists);
            fresh.idRange.insert(d.id, {first, static_cast<long>(fresh.table.size())});
        }
        // The members are moved one by one so that declared keeps its value; INISettingsDeclare
        // sets it.
        Store& s = store();
        s.table = std::move(fresh.table);
        s.idRange = std::move(fresh.idRange);
        return true;
    });
}

bool INISettingsDeclare()
{
    return vq::Trap(label("INISettingsDeclare"), false, [&] {
        if (!INISettingsCreateList(basSettingsData::Declarations(), basSettingsData::ElementDefaults()))
            vq::Raise(vq::errInvalidCall, QStringLiteral("The setting table could not be built"));
        store().declared = true;
        return true;
    });
}

// Besides testing, this converts current to the type's value, so a text 12 becomes the number 12.
// The conversion can stay even when the answer is false, as with a flag of 5; a caller that does
// not use reset has to keep the old value itself, as INIValueSet does.
bool INIValueValid(SettingRecord& r, bool reset, const QString& marker)
{
    bool valid = false;
    double v = 0;
    // A text equal to the marker is refused before any type test. An empty marker, which the calls
    // here pass, turns this off.
    if (!marker.isEmpty() && r.current.IsString() && r.current.ToString() == marker) {
        valid = false;
    } else {
        switch (r.type) {
        case stText:
            valid = true;
            break;
        case stInteger:
        case stDouble:
        case stLong:
            if (localeNumber(r.current, &v)) {
                r.current = v;
                const double limit = r.type == stInteger ? 32768.0 : r.type == stLong ? 2147483648.0 : 1.79769313486231E+308;
                valid = withinBounds(r, v) && v >= -limit && v <= limit;
            }
            break;
        case stBoolean:
            // Only a Boolean or the words TRUE and FALSE, in upper or lower case, pass; a number
            // such as 1 does not.
            if (r.current.IsBoolean()) {
                valid = true;
            } else if (r.current.IsString()) {
                const QString t = r.current.ToString().toUpper();
                if (t == QLatin1String("TRUE") || t == QLatin1String("FALSE")) {
                    r.current = (t == QLatin1String("TRUE"));
                    valid = true;
                }
            }
            break;
        case stNumber:
            r.current = leadingNumber(r.current);
            valid = true;
            break;
        case stFlag:
            v = leadingNumber(r.current);
            r.current = v;
            valid = (v == 0 || v == 1);
            break;
        case stRange:
            v = leadingNumber(r.current);
            r.current = v;
            valid = withinBounds(r, v);
            break;
        case stDrive:
        case stFolder: {
            const QString t = r.current.IsString() ? r.current.ToString() : QString();
            valid = !t.isEmpty() && QFileInfo(t).isDir();
            break;
        }
        case stFile: {
            const QString t = r.current.IsString() ? r.current.ToString() : QString();
            valid = !t.isEmpty() && QFileInfo(t).isFile();
            break;
        }
        case stNumberList: {
            // The list stays a text. Commas separate the entries here, so a decimal fraction needs
            // a point: 1,2.5,7 has three entries. An empty list is valid.
            const QString t = r.current.IsEmpty() ? QString() : r.current.ToString();
            valid = true;
            if (!t.isEmpty()) {
                for (const QString& part : t.split(QLatin1Char(','))) {
                    if (!localeNumber(Variant(part), &v)) {
                        valid = false;
                        break;
                    }
                }
            }
            break;
        }
        default:
            vq::ReportError(vq::errInvalidCall, QStringLiteral("Unknown setting type %1 of setting %2").arg(r.type).arg(r.id),
                            label("INIValueValid"));
            valid = false;
            break;
        }
    }
    if (!valid && reset)
        r.current = r.defaultValue;
    return valid;
}

bool INIValueRead(long index, const QString& path)
{
    return vq::Trap(label("INIValueRead"), false, [&] {
        // index is a position in the table, as INIValueIndex returns it, not a setting number.
        // Grid texts are taken as the file has them, without the rewrites of INISettingsLoad.
        SettingRecord& r = recordAt(index);
        vq::IniFile ini(path);
        loadIni(ini);
        readRecord(r, ini);
        return true;
    });
}

// ---- numbered settings ---------------------------------------------------------------------

long INIValueIndex(long id, long element, const QString& section)
{
    // An unknown setting gives -1 with no error reported, unlike INIValueGet, which reports one
    // and returns an empty value.
    return vq::Trap(label("INIValueIndex"), -1L, [&] { return findIndex(id, element, section); });
}

Variant INIValueGet(long id, long element, const QString& section)
{
    return vq::Trap(label("INIValueGet"), Variant(), [&] { return findRecord(id, element, section).current; });
}

Variant INIValueDefault(long id, long element, const QString& section)
{
    return vq::Trap(label("INIValueDefault"), Variant(),
                    [&] { return findRecord(id, element, section).defaultValue; });
}

bool INIValueSet(long id, const Variant& value, long element, const QString& section, bool validate)
{
    return vq::Trap(label("INIValueSet"), false, [&] {
        SettingRecord& r = findRecord(id, element, section);
        if (validate) {
            if (!value.Equals(r.current)) {
                Variant old = r.current;
                r.current = value;
                if (!INIValueValid(r, false, QString())) {
                    // Refused: the old value stays, and the next save writes it back.
                    r.current = std::move(old);
                    r.changed = true;
                    return false;
                }
            }
        } else {
            r.current = value;
        }
        // Compared with saved, not with the previous value: from a saved 5, setting 7 marks the
        // record changed and setting 5 again clears the mark.
        r.changed = !r.saved.Equals(r.current);
        return true;
    });
}

// ---- kinds ---------------------------------------------------------------------------------

QString INISettingsPath(long kind)
{
    return vq::Trap(label("INISettingsPath"), QString(), [&]() -> QString {
        const ProgramState& ps = gProgramState();
        if (kind == 3)
            return vq::PathJoin(ps.MainSettingsFolder, kMainSettingsFile);
        // Kind 3 has its own folder and a fixed file name; kinds 0 to 2 index the three arrays.
        // Any other kind raises, and the caller gets an empty path.
        if (kind < 0 || kind > 2)
            vq::Raise(vq::errSubscript);
        const auto k = static_cast<std::size_t>(kind);
        return vq::PathJoin(ps.SettingsFolder[k], ps.SettingsName[k]) + QLatin1Char('.') + ps.SettingsExtension[k];
    });
}

bool INISettingsLoad(long kind, bool force)
{
    return vq::Trap(label("INISettingsLoad"), false, [&] {
        Store& s = store();
        if (!s.declared && !INISettingsDeclare())
            return false;
        const QString path = INISettingsPath(kind);
        const bool exists = fileExists(path);
        // Without force a file that does not exist leaves the settings as they are. With force the
        // loop runs on an empty INI object, so each setting of the kind takes its default, and the
        // result is still false.
        if (!exists && !force)
            return false;
        vq::IniFile ini(path);
        if (exists)
            loadIni(ini);
        for (SettingRecord& r : s.table) {
            if (r.kind != kind)
                continue;
            readRecord(r, ini);
            applyGridRewrites(r);
        }
        return exists;
    });
}

bool INISettingsSave(long kind, bool all)
{
    return vq::Trap(label("INISettingsSave"), false, [&] {
        Store& s = store();
        const QString path = INISettingsPath(kind);
        std::vector<SettingRecord*> written;
        bool ok = true;
        vq::IniFile ini(path);
        bool loaded = false;
        for (SettingRecord& r : s.table) {
            if (r.kind != kind || !(r.changed || all))
                continue;
            // The existing file is loaded before the first value is set, so its other entries are
            // carried over. With nothing to write it is not opened at all.
            if (!loaded) {
                if (fileExists(path))
                    loadIni(ini);
                loaded = true;
            }
            // A value without a text form is reported and kept as changed; the others are written.
            const QString text = vq::Trap(label("INISettingsSave"), QString(), [&] { return fileText(r); });
            // fileText gives at least one blank, so an empty text here can only mean that the trap
            // caught an error.
            if (text.isEmpty()) {
                ok = false;
                continue;
            }
            ini.SetValue(r.section, r.key, text);
            // These pointers go into the table, so it must not grow or be replaced before the loop
            // after Save has used them.
            written.push_back(&r);
        }
        if (!written.empty() && !ini.Save())
            vq::Raise(vq::errPathFileAccess, vq::ErrorDescription(vq::errPathFileAccess) + QStringLiteral(": ") + path);
        // The marks are cleared only after Save succeeded; a failed write raises above and leaves
        // the records changed for the next attempt.
        for (SettingRecord* r : written) {
            r->changed = false;
            r->saved = r->current;
        }
        if (ok && kind >= 0 && kind <= 2)
            gProgramState().SettingsKindSaved[static_cast<std::size_t>(kind)] = true;
        return ok;
    });
}

bool INISettingsChanged(long kind)
{
    return vq::Trap(label("INISettingsChanged"), false, [&] {
        for (const SettingRecord& r : store().table) {
            if (r.kind == kind && r.changed)
                return true;
        }
        return false;
    });
}

bool INISettingsDescription(long& kind, QString& description)
{
    return vq::Trap(label("INISettingsDescription"), false, [&] {
        // Works in both directions. A kind from -1 to 3 gives the description, with the index
        // shifted by one, so kind 1 gives Projects. Any other kind makes the description the
        // input: Templates sets kind to 2, and an unknown text leaves -2. The result is true in
        // each case.
        if (kind >= -1 && kind <= 3) {
            description = QString::fromLatin1(kKindDescriptions[kind + 1]);
            return true;
        }
        kind = -2;
        for (long k = -1; k <= 3; ++k) {
            if (description == QLatin1String(kKindDescriptions[k + 1])) {
                kind = k;
                break;
            }
        }
        return true;
    });
}

QString INISettingsDescription(long kind)
{
    QString description;
    // The range test comes first, because the other overload would take an outside kind as a
    // request to search by description.
    if (kind < -1 || kind > 3)
        return description;
    INISettingsDescription(kind, description);
    return description;
}

// ---- raw INI access ------------------------------------------------------------------------

namespace {

// The key read and write behind INIKeyRead / INICTValueRead and INIKeyWrite / INICTValueWrite.
QString keyRead(const char* procedure, const QString& path, const QString& section, const QString& key,
                const QString& defaultValue)
{
    // The public caller's name is passed in so that an error is reported under that name.
    return vq::Trap(label(procedure), QString(),
                    [&] { return vq::GetPrivateProfileString(section, key, defaultValue, path); });
}

// An empty value is written as one blank, so the key stays in the file and reads back empty.
bool keyWrite(const char* procedure, const QString& path, const QString& section, const QString& key,
              const QString& value)
{
    return vq::Trap(label(procedure), false, [&] {
        return vq::WritePrivateProfileString(section, key, value.isEmpty() ? QStringLiteral(" ") : value, path);
    });
}

} // namespace

QString INIKeyRead(const QString& path, const QString& section, const QString& key, const QString& defaultValue)
{
    return keyRead("INIKeyRead", path, section, key, defaultValue);
}

bool INIKeyWrite(const QString& path, const QString& section, const QString& key, const QString& value)
{
    return keyWrite("INIKeyWrite", path, section, key, value);
}

QString INISectionRead(const QString& path, const QString& section)
{
    return vq::Trap(label("INISectionRead"), QString(), [&] {
        QString text;
        // Each line is closed by a null character, the last one included: A=1 and B=2 give eight
        // characters.
        for (const QString& line : vq::GetPrivateProfileSection(section, path)) {
            text += line;
            text += QChar(0);
        }
        return text;
    });
}

Variant INISectionGet(const QString& path, const QString& section)
{
    return vq::Trap(label("INISectionGet"), Variant(), [&] {
        QStringList lines = vq::GetPrivateProfileSection(section, path);
        // One blank line at the end is dropped. If the rest holds only blanks the result is an
        // empty Variant, so the array built below has at least one element: three lines give
        // indexes 0 to 2.
        if (!lines.isEmpty() && lines.constLast().trimmed().isEmpty())
            lines.removeLast();
        if (lines.join(QString()).trimmed().isEmpty())
            return Variant();
        vq::VArray a(0, static_cast<long>(lines.size()) - 1);
        for (qsizetype i = 0; i < lines.size(); ++i)
            a(static_cast<long>(i)) = lines[i];
        return Variant(std::move(a));
    });
}

bool INISectionDelete(const QString& path, const QString& section)
{
    return vq::Trap(label("INISectionDelete"), false,
                    [&] { return vq::DeletePrivateProfileSection(section, path); });
}

QString INICTValueRead(const QString& path, const QString& section, const QString& key, const QString& defaultValue)
{
    return keyRead("INICTValueRead", path, section, key, defaultValue);
}

bool INICTValueWrite(const QString& path, const QString& section, const QString& key, const QString& value)
{
    return keyWrite("INICTValueWrite", path, section, key, value);
}
