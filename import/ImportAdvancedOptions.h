#pragma once
// The choices of the "Import Advanced" dialog for the length of the import it started: where
// the imported files go and whether their values replace existing ones. Read by the per-file
// loop (which existing sample receives a file), the matrix merge and the status bar.

#include <cstdint>

struct ImportAdvancedOptionsRecord {
    bool Active = false;
    std::int16_t FileStartOption = 0; // 0 End (new samples), 1 First, 2 Custom (from FileStart on)
    long FileStart = 0;               // 0-based position in the sample order, for Custom
    std::int16_t Overwrite = 0;       // 1: values of merged files replace existing ones
};

ImportAdvancedOptionsRecord& ImportAdvancedOptions();
