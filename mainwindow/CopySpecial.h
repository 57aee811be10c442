#pragma once
// The copy commands of the All Data grid as tab-separated text for a spreadsheet: one axis
// across (15) or down (16), a characteristic (17), a feature (18), the whole report with notes
// and traceability (19) or every marked axis (20). What is included comes from the "Export"
// settings read at every copy.
//
// The texts come from report files, so every text piece that a spreadsheet would take for a
// formula (a leading "=", "+", "-" or "@") goes in as a text formula, =" "&"piece" with its
// quote marks doubled; numbers stay numbers.

#include <QString>

namespace vq {
class FlexGrid;
}

enum CopyKind : long { ckAxis = 15, ckAxisVertical = 16, ckCharacteristic = 17, ckFeature = 18, ckReport = 19, ckMarked = 20 };

struct CopyOptions {
    bool singleLine = false;  // 270 names on the axis line
    bool columnIDs = false;   // 166 column titles
    bool chars = false;       // 185 characteristic names
    bool features = false;    // 186 feature names
    bool axisNames = false;   // 167 item number and axis name
    bool axisSpec = false;    // 168 nominal and tolerances
    bool bonus = false;       // 184 a bonus after each value
    bool matchRegion = false; // 277 the decimal separator of the system instead of setting 276
    bool notes = false;       // 187 report copy: the notes
    bool trace = false;       // 188 report copy: the traceability text
};
CopyOptions CopyOptionsRead();

// The text of a copy of that kind for the All Data grid row g's row; false (and no text) when
// the row has no feature or, for the axis copies, no axis.
bool VQ_MNUCopySpecialText(const vq::FlexGrid& g, long kind, long row, const CopyOptions& options, QString& text);

// A piece as a spreadsheet keeps it as text: =" "&"piece" when it starts (after blanks) with a
// formula character; quote marks inside are doubled.
QString CopyFormulaText(const QString& piece);
