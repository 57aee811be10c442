#pragma once
// State of the loaded PPAP specification.

#include <QString>

struct SpecState {
    bool SpecLoading = false; // a specification load runs: the import works on gSpecMatrix
    QString SpecName;         // file name with extension of the loaded specification, "" when none
};

// The program's one specification state record.
SpecState& gSpecState();
