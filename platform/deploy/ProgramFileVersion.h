#pragma once
// The program file's version: the executable carries a mark "VelquorFileVersion=" followed by
// major.minor.revision and a NUL, which the updater finds by reading the file (it never runs
// the program to ask). The program defines the mark once with VQ_PROGRAM_FILE_VERSION.

#include <QString>

#define VQ_PROGRAM_FILE_VERSION_TAG "VelquorFileVersion="
#define VQ_PROGRAM_FILE_VERSION_STR2(x) #x
#define VQ_PROGRAM_FILE_VERSION_STR(x) VQ_PROGRAM_FILE_VERSION_STR2(x)
// Defines the mark in the executable (kept by the compiler although nothing reads it).
#define VQ_PROGRAM_FILE_VERSION(major, minor, revision)                                            \
    extern const char vqProgramFileVersion[];                                                      \
    [[gnu::used]] const char vqProgramFileVersion[] =                                              \
        VQ_PROGRAM_FILE_VERSION_TAG VQ_PROGRAM_FILE_VERSION_STR(major) "." VQ_PROGRAM_FILE_VERSION_STR( \
            minor) "." VQ_PROGRAM_FILE_VERSION_STR(revision)

namespace vq {

struct ProgramFileVersion {
    bool Valid = false;
    long Major = 0;
    long Minor = 0;
    long Revision = 0;
};

// The version marked in the file at `path`; Valid is false when the file cannot be read or
// carries no well-formed mark.
ProgramFileVersion ProgramFileVersionRead(const QString& path);

} // namespace vq
