#pragma once
// The per-feature state the column-aligned text readers have in common: the feature being
// built, the lines gathered for the warning text, and what the block has seen so far. Each
// reader keeps its own close decision around it.

#include "ImportInternal.h"
#include "clsAddRemoveFiles.h"
#include "clsFeature.h"

#include <memory>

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
