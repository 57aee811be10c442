#pragma once
// Merging one sample of the data matrix into another: the file and report information and
// the measured values of the source fill the target's gaps, or replace the target's where the
// options say so; the source can then be removed.
//
// Every change is worked out before any is made, so an error leaves both samples as they were.

#include <QString>

#include <array>

enum SMMergeOption : int {
    smRemoveSource = 0,     // "Remove current file:"
    smOverwriteFile = 1,    // "Overwrite file info"
    smOverwriteReport = 2,  // "Overwrite existing report info"
    smOverwriteValues = 3,  // "Overwrite existing measurements"
};

// Merges sample source into target of gDataMatrix; true when merged. Errors go to the sink as
// "frmSampleMerge: SM_SampleMerge".
bool SM_SampleMerge(const QString& source, const QString& target, const std::array<bool, 4>& options);
