#pragma once
// The one link between the settings dialog's controls and the settings store. A page is a
// table of bindings (control, setting id and element, read and write rule, side effects); the
// binder fills the controls from the store and stores them back by that table, so no control
// has a read or write of its own.

#include "Variant.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <span>

enum class SBControl : unsigned char {
    Check,   // 0 or 1
    Text,    // a line of text
    Options, // the index of the chosen option button
    Combo,   // an editable list box: its text, the list entries in `options`
};

enum class SBRule : unsigned char {
    Store,          // stored as it is (with validation)
    Compared,       // stored only when it differs; only then its side effects run
    Numeric,        // a whole number read with the decimal-separator rules, compared, validated
    Rounded,        // a number rounded to a whole number, stored with validation
    InvertedOneWay, // shown checked when the setting is 0; checked stores 0, cleared stores nothing
    Real,           // a number read with the decimal-separator rules, compared, validated
};

// Side effects of a changed value.
enum SBEffect : unsigned {
    sbNone = 0,
    sbReload = 1,          // the grids show it: the grid-reload flag is set
    sbCopy = 2,            // the program state keeps a copy of it
    sbOkMarkers = 4,       // the OK-marker list is rebuilt and the statistic caches cleared
    sbRejectMarkers = 8,   // the reject-marker list likewise
    sbFormSelection = 16,  // the remembered document format (107) is emptied
    sbEuroFormat = 32,     // the decimal-separator mismatch is recomputed
    sbDecimalFormat = 64,  // the number format of the general decimal places is rebuilt
    sbMEDecimalFormat = 128, // the number format of the manual-entry decimal places is rebuilt
    // Effects on the data matrix of a project setting; they are applied once the dialog knows
    // the setting belongs to the project in use (see SettingsProjectPages).
    sbColumnStats = 256,   // the column statistics are cleared
    sbLineStats = 512,     // the line statistics are cleared
    sbWorstCase = 1024,    // the profile results and the min-max/measured worst cases are made again
};

struct SettingBinding {
    const char* control;   // object name of the control
    const char* caption;   // its caption ("" for a box without one)
    SBControl kind;
    long id;
    long element;          // -1 for a scalar setting
    SBRule rule;
    unsigned effects;
    const char* options = "";   // option captions, "|" between them
    const char* frame = "";     // the group box the control stands in
    const char* enabledBy = ""; // the check box whose value enables it
    int decimals = -1;          // a number shown with this many decimals (-1 as stored)
    int optionBase = 0;         // the setting value of the first option button
};

// The controls' values as the binder sees them: check 0/1, text, option index.
class SBControls {
public:
    virtual ~SBControls() = default;
    virtual vq::Variant Value(const QString& control) const = 0;
    virtual void SetValue(const QString& control, const vq::Variant& value) = 0;
};

// Controls held as plain values (the headless form of a page).
class SBValues : public SBControls {
public:
    vq::Variant Value(const QString& control) const override { return m_values.value(control); }
    void SetValue(const QString& control, const vq::Variant& value) override { m_values.insert(control, value); }

private:
    QHash<QString, vq::Variant> m_values;
};

// What a write pass did.
struct SBOutcome {
    bool reload = false;       // a value the grids show changed
    QStringList failed;        // captions (else control names) whose write raised an error
};

// Fills the controls of the table from the store.
bool SBRead(std::span<const SettingBinding> table, SBControls& controls);
// Stores the controls of the table. A failing control is reported to the error sink and listed
// in the outcome; the rest of the table is still stored.
void SBWrite(std::span<const SettingBinding> table, const SBControls& controls, SBOutcome& outcome);

// The option captions of a binding.
QStringList SBOptionCaptions(const SettingBinding& binding);
