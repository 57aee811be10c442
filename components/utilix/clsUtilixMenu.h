#pragma once
// The popup menu of MenuPopup, built from its rows (for clsUtilix and its tests).
//
// Rows in order, by the last character of strText: ">" heads a submenu named by the text
// without it (a hidden one, or a name already used, is skipped); "-" is a separator; any other
// row is an entry whose action data is intID, greyed when bolDisabled and checked when
// bolCheckBox. A row goes into the submenu named strParent (the root when empty); a row whose
// parent is not a known submenu is left out. Hidden rows are left out.

#include "clsUtilixTypes.h"

#include <QMenu>

#include <memory>
#include <vector>

namespace utx {

std::unique_ptr<QMenu> MenuBuild(const std::vector<tpMNUStructureGroup>& rows);

} // namespace utx
