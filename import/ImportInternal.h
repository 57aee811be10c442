#pragma once
// Small helpers shared by the procedures of the import engine (not part of its interface).

#include "Variant.h"
#include "clsFeature.h"

#include <QString>

#include <memory>

class clsActual;
class clsAddRemoveFiles;

namespace ar {

inline const QString kCrLf = QStringLiteral("\r\n");

// The error label of a procedure of the import window: "frmAddRemoveFiles: <name>".
inline QString Label(const char* name) { return QStringLiteral("frmAddRemoveFiles: ") + QLatin1String(name); }

// Unset, Null or the empty text.
inline bool IsBlank(const vq::Variant& v) { return v.IsEmpty() || v.IsNull() || (v.IsString() && v.ToString().isEmpty()); }

// Replaces at most count occurrences (-1 all) of find by replacement.
QString ReplaceCount(const QString& text, const QString& find, const QString& replacement, long count,
                     Qt::CaseSensitivity cs);

// A number in the report's own writing ("." decimals, as the model keeps them).
bool ReportNumber(const QString& text, double& value);

// What the text lines of a block have given it so far.
struct TextMarks {
    bool characteristic = false;
    bool feature = false;
    bool section = false;
};

// The lines of one block (or feature) being gathered: its feature, its lines joined by CR LF
// for a warning, what its text lines gave it and whether it holds axes yet.
struct Block {
    std::shared_ptr<clsFeature> feature = std::make_shared<clsFeature>();
    QString collected;
    bool collecting = false;
    TextMarks marks;
    bool axes = false, pending = false;
    bool unread = false; // holds axis lines that no header gave columns to
    void collect(const QString& line)
    {
        collected += (collecting ? kCrLf : QString()) + line;
        collecting = true;
    }
};

// A characteristic or feature line's balloon items: an item is stored (a characteristic's
// also remembered), a manual-entry balloon makes the line a manual-entry line. Returns the
// text kind to build; items receives the items' text, balloon the kind found (0, 1, 2).
long BalloonDecision(clsAddRemoveFiles& e, long textKind, const QString& text, clsFeature& feature, QString& items,
                     long& balloon);
// Builds one text line of the given kind into the block's feature (a characteristic line
// first starts the characteristic's state afresh). False for manual-entry lines and notes,
// which are never collected for warnings. titleMarksSection: a section title counts as
// section text of the block too.
bool TextLineBuild(clsAddRemoveFiles& e, long textKind, const QString& text, clsFeature& feature, long balloon,
                   const QString& items, TextMarks& marks, bool titleMarksSection);
// The close of a block without axes: its section text goes to the previous feature, its
// collected lines (when not blank and warn is set) become one warning.
void BlockWithoutAxes(clsAddRemoveFiles& e, bool section, const QString& previousID, const QString& collected,
                      bool warn);

// A numeric cell without its first "-" (or, when it has none, its first "+"); other text as it is.
QString SignRemoved(const QString& cell);

// The delimiter of the delimited rows of the template's type (the Calypso delimiter for
// Calypso, the information delimiter for the others).
QString RowDelimiter();

// The cells of a delimited row, split at the information delimiter (any case).
QStringList InfoCells(const QString& row);

// The sample's value of an axis, added when the axis has none yet.
std::shared_ptr<clsActual> ActualFor(clsAxis& axis, const QString& sampleID);

// The rules every new axis of the cell readers passes through, in their order: nominal as
// plus tolerance, deviation as value, unilateral zero, GD&T kind, profile, GD&T bonus, nominal
// as empty, and the sample's max/min/measured values.
void AxisFinishAll(clsAddRemoveFiles& e, const std::shared_ptr<clsAxis>& axis, clsFeature& feature,
                   const QString& sampleID, const QString& axisName);

} // namespace ar
