#pragma once
// The data matrix's part of the program's wiring: every hook of the data matrix that has an
// answer within the data matrix itself (the session file's save question, the template
// settings' merge rules and selection defaults, the settings-only report items and list
// splitter, the matrix's own sample order) gets that answer. The layers above replace what
// they know better after this has run.

void DIServicesInstall();
