#pragma once
// The report data fields: what a designed control bound by its DataField shows, for the canvas
// of the main window and for the report pages, and the way back from a typed text or a chosen
// picture into the data matrix. No widgets: the report output calls the resolver through its
// hook (installed by the program's wiring).
//
// A binding is "" or "[None]" (none), a code of two letters and two digits (anything after the
// fourth character is a description and ignored: "MC07 - Matrix File Name" is MC07), a
// bracketed name ("[Logo]", "[Notes General]", ...) or, for images, a picture file name. Any
// other text shows as it stands.
//
// Reading fills empty notes with what was shown (DC and UR defaults when the data matrix has
// samples, the created date and time always), so a session shows the same texts on every later
// refill and in every report.

#include <QString>
#include <QStringList>

// A parsed binding: the kind (its first two characters) and the number, or -1 when the text is
// not a code (the third and fourth characters are not two digits, or the kind is a number).
struct VQDataFieldCode {
    QString Kind;
    long Number = -1;
};
VQDataFieldCode VQ_CNDataFieldParse(const QString& dataField);

// The text a control of the type (11 image, 12 label, 14 multi-line text, 16 text; any other
// type gives "") shows for its binding. sampleIds: the samples of one report document (FI and
// FL then compare their values), or nullptr for the combined sample master. isPath is set to
// whether the result is a file path to be shortened to the control (MC08). "" after an error.
QString VQ_CNDataFieldGet(long controlType, const QString& dataField, const QString& caption,
                          const QStringList* sampleIds = nullptr, bool* isPath = nullptr);

// Stores what was typed into a text (14, 16) or chosen for an image (11) bound to the field.
// True when the field is bound to something that takes the value (the caller then shows the
// text in the other texts with the same binding); false for an unbound field, a field that is
// read only (CI, most MC codes) or a number outside the kind's range. Sets the data-changed or
// specification-changed flag.
bool VQ_CNDataFieldStore(long controlType, const QString& dataField, const QString& value);
