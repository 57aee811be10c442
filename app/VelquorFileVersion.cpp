// The program file's version mark, read by the updater to compare an installed program with
// an update without running either.
#include "ProgramFileVersion.h"
#include "vqBuildConfig.h"

VQ_PROGRAM_FILE_VERSION(VQ_VERSION_MAJOR, VQ_VERSION_MINOR, VQ_VERSION_PATCH);
