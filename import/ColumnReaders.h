#pragma once
// Small helpers of the column-aligned text readers: the words of a line with their columns,
// numbers, and the staged sample's value of an axis.

#include "ImportInternal.h"
#include "clsAddRemoveFiles.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsFeature.h"

#include <memory>
#include <vector>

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

// The text without its leading, or its trailing, white space (the other end kept as it is).
inline QString LeftTrimmed(const QString& text)
{
    qsizetype from = 0;
    while (from < text.size() && text.at(from).isSpace())
        ++from;
    return text.mid(from);
}

inline QString RightTrimmed(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

inline QStringList Words(const QString& line) { return line.split(u' ', Qt::SkipEmptyParts); }

inline bool IsNumber(const QString& text)
{
    double v = 0;
    return ar::ReportNumber(text, v);
}

// The staged sample's value of an axis, made when the axis has none.
inline std::shared_ptr<clsActual> ActualFor(clsAxis& axis, const QString& sampleID)
{
    if (!axis.ActualExists(sampleID))
        axis.ActualAdd(std::make_shared<clsActual>(), sampleID, false);
    return axis.Actual(sampleID);
}

} // namespace col
