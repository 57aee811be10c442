#pragma once
// The settings store: 360 numbered settings (ids 0..359) kept in four INI files, one per
// settings kind, plus raw INI access for the other INI-format files of the program.
//
// Kinds: 0 Form Designs ("VQF"), 1 Projects ("VQP"), 2 Templates ("VQT"), 3 Main Settings
// ("Velquor.ini" in ProgramState::MainSettingsFolder); -1 "All Settings" names all kinds in
// dialogs. Array settings are addressed by id and element, scalars by id and element -1.
//
// Files hold numbers with "." as decimal separator on every locale, booleans as "True" or
// "False", an empty text as one blank. A missing key or a value that fails its type check
// takes the declared default on load. The store never shows a message; every procedure
// reports its own errors to the error sink ("basSettings: <procedure>") and returns its
// failure value (false, "", or an Empty variant).

#include "Variant.h"

#include <QString>

// ---- numbered settings ------------------------------------------------------------------

// A copy of the current value (Empty for an unknown id or element; before the first load of
// the kind, the value is Empty too). The optional section only narrows the search.
vq::Variant INIValueGet(long id, long element = -1, const QString& section = QString());

// Stores a value. With validate false it is stored as given; with validate true a value that
// differs from the current one is checked against the setting's type and bounds and refused
// (false, the old value kept, the record marked changed) when invalid. False for an unknown id.
bool INIValueSet(long id, const vq::Variant& value, long element = -1, const QString& section = QString(),
                 bool validate = false);

// The declared default of one element (Empty when none or for an unknown id).
vq::Variant INIValueDefault(long id, long element = -1, const QString& section = QString());

// Table index of a record, -1 when there is none.
long INIValueIndex(long id, long element = -1, const QString& section = QString());

// Reads one kind's file into the table. Returns whether the file exists. A missing file with
// force false changes nothing; with force true every setting of the kind takes its default.
bool INISettingsLoad(long kind, bool force);

// Writes the changed settings (every setting with all) of a kind into its file, keeping the
// file's other sections and keys. False when anything could not be written; the settings that
// were not written keep their changed flags.
bool INISettingsSave(long kind, bool all = false);

// Full path of a kind's file (kinds 0..3; "" otherwise).
QString INISettingsPath(long kind);

// True when some setting of the kind has been changed since it was loaded or saved.
bool INISettingsChanged(long kind);

// Kind <-> description. A kind within -1..3 on entry sets the description ("All Settings",
// "Form Designs", "Projects", "Templates", "Main Settings"); otherwise the description is
// looked up (exact, case-sensitive) and the kind becomes -1..3, or -2 for any other text.
bool INISettingsDescription(long& kind, QString& description);
// The description of a kind -1..3 ("" for any other kind).
QString INISettingsDescription(long kind);

// Fills the table from the declarations (the first load does this by itself).
bool INISettingsDeclare();

// ---- raw INI access for the program's other INI-format files ------------------------------

// The key's value (whole, never cut), the default when the key is missing.
QString INIKeyRead(const QString& path, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
// Writes one key (an empty value as one blank, so the key stays). False when the write failed.
bool INIKeyWrite(const QString& path, const QString& section, const QString& key, const QString& value);
// The section as "key=value" lines, each ended by a NUL character; "" when missing or empty.
QString INISectionRead(const QString& path, const QString& section);
// The section as an array (lower bound 0) of "key=value" texts in file order, or Empty when
// the section is missing or holds nothing.
vq::Variant INISectionGet(const QString& path, const QString& section);
// Removes the section with all its keys. False when the file could not be written.
bool INISectionDelete(const QString& path, const QString& section);
// The names other subsystems use for their own INI files: as INIKeyRead / INIKeyWrite.
QString INICTValueRead(const QString& path, const QString& section, const QString& key,
                       const QString& defaultValue = QString());
bool INICTValueWrite(const QString& path, const QString& section, const QString& key, const QString& value);
