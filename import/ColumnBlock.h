#pragma once
// The per-feature state the column-aligned text readers have in common: the feature being
// built, the lines gathered for the warning text, and what the block has seen so far. Each
// reader keeps its own close decision around it.

#include "ImportInternal.h"
#include "clsAddRemoveFiles.h"
#include "basDataInterface.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsFeature.h"

#include <memory>
#include <vector>

struct ColumnBlock {
    std::shared_ptr<clsFeature> feature = std::make_shared<clsFeature>();
    QString gathered;
    bool gathering = false; // gathered holds at least one line
    bool hasAxes = false, closePending = false, characteristic = false, featureText = false, section = false;
    void gather(const QString& line)
    {
        gathered += (gathering ? ar::kCrLf : QString()) + line;
        gathering = true;
    }
};

// Lines of manual-entry axes and notes are kept elsewhere, not in the warning text.
inline bool ColumnGathered(long textKind) { return textKind != TL_MEAxis && textKind != TL_Note; }

namespace col {

// A word of a line: its text and its 0-based first and one-past-last character.
struct Word {
    QString text;
    qsizetype start = 0, end = 0;
};

// The words of a line from a character on, split at single blanks (a run of blanks is one
// separator).
inline std::vector<Word> WordsAt(const QString& line, qsizetype from = 0)
{
    std::vector<Word> out;
    qsizetype i = from;
    while (i < line.size()) {
        if (line.at(i) == u' ') {
            ++i;
            continue;
        }
        qsizetype end = line.indexOf(u' ', i);
        if (end < 0)
            end = line.size();
        out.push_back({line.mid(i, end - i), i, end});
        i = end;
    }
    return out;
}

inline QStringList Words(const QString& line) { return line.split(u' ', Qt::SkipEmptyParts); }

inline bool IsNumber(const QString& text)
{
    double v = 0;
    return ar::ReportNumber(text, v);
}

// A tolerance without its sign.
inline QString Unsigned(const QString& word)
{
    const vq::Variant v = DIDTValueFormat(vq::Variant(word.trimmed()), false, true);
    return v.IsEmpty() ? word.trimmed() : v.ToString();
}

// The staged sample's value of an axis, made when the axis has none.
inline std::shared_ptr<clsActual> ActualFor(clsAxis& axis, const QString& sampleID)
{
    if (!axis.ActualExists(sampleID))
        axis.ActualAdd(std::make_shared<clsActual>(), sampleID, false);
    return axis.Actual(sampleID);
}

} // namespace col
