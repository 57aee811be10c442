#pragma once
// The page-region ("CT") files of a form design: one INI file per region, named by the form
// design's CT name for the region (setting 4) and the region's extension, in the Form Designs
// folder in use. Section "Main" holds "Height" (header and footer regions), section "Controls"
// one line per designed control: the type, then the 32 info positions, TAB-separated.
//
// File names are looked up ignoring case, as the form design's own references do. A CT name
// that is "", "[None]" or not a plain file name (a "/", "\" or "..") gives the region no file,
// so a form design cannot lead the program to read or write outside its folder.
//
// Every procedure reports its errors to the error sink as "basMisc: <name>" and returns its
// failure value (false or "").

#include "clsControl.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// The region's file name without extension from the current form design; "" when it has none.
QString MCCTFileNameGet(long region);

// With a path given: whether that file exists (its name matched ignoring case; strPath then
// holds the file's real path). Otherwise: builds the path of the CT name given (or of the
// form design's name for the region when "") into strPath and says whether the file exists.
bool MCCTExists(long region, const QString& strCTName, QString& strPath);
// Writes the height as "Main"/"Height" of the region's file; false when the file is missing or
// the write failed.
bool MCCTHeightSave(long region, long lngHeight);
// Rewrites the "Controls" section of the region's file from the designed controls of
// gControls on that region (CT0, CT1, ... in collection order; no section when there are
// none). False when the region has no file or the write failed (the file is then unchanged).
bool MCCNSettingsINISave(long region);
// The control line of one control without its key: the type, then TAB and each position 1..32.
QString MCCNSettingsLineGet(const clsControl& control);

// ---- reading (the report-page canvas and the tests read regions through these) ----------

// One control from a "key=value" line of the "Controls" section, on the region. Positions
// missing from the line or out of their range take their defaults. Returns the control, or
// nullptr with the load error "Invalid Control Type" when the first field has no "=".
std::shared_ptr<clsControl> MCCNSettingsLineRead(const QString& line, long region, QString* loadError);

// The lines of the region file's "Controls" section in file order, leading blanks removed, each
// read whole however long; empty when the file cannot be read (reported).
QStringList MCCTControlLines(const QString& path);

// The load error of a line whose type is no designed control: "Unrecognized control: " name "("
// type ")".
QString MCCNUnrecognizedText(const clsControl& control);

struct CTFileControls {
    std::vector<std::shared_ptr<clsControl>> Controls; // lines whose type is 10..16, file order
    QStringList LoadErrors; // "Invalid Control Type", "Unrecognized control: " name "(" type ")"
};
// The designed controls of a region's file (not added to gControls).
CTFileControls MCCTControlsRead(long region, const QString& path);

// The region's size in twips on the canvas: headers and footers (0..3) take "Main"/"Height"
// of their file (not a number or outside 0..5000: 1000; missing: 0); whole pages take the page
// height of the form design's orientation. The width is the page width.
long MCCTRegionHeight(long region, const QString& path);
long MCCTRegionWidth();
