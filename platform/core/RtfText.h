#pragma once
// The plain text of an RTF document, as a rich-text box shows it: what a reader sees, without
// fonts, colours, pictures or other hidden groups.

#include <QByteArray>
#include <QString>

namespace vq {

// True when the bytes open an RTF document ("{\rtf", blanks and line breaks before it allowed).
bool IsRtfDocument(const QByteArray& bytes);

// The document's text:
// - \uN gives that UTF-16 unit (negative N counts from 65536) and skips the N characters of
//   its fallback given by \ucN (1 by default, scoped to the group);
// - \'hh is a byte of the document's code page (\ansicpg, Windows-1252 by default); bytes of
//   a double-byte code page that follow each other form one character;
// - hidden groups ({\* ...}, font, colour and style tables, document information, pictures,
//   headers and footers) are skipped whole, and \bin data with them;
// - \par, \line, \row (and \sect, \page) end a line with CR LF; \tab and \cell give a TAB;
// - \\, \{ and \} are the characters themselves; \~ a no-break space, \_ a hyphen;
// - raw line breaks in the RTF source are not text.
// A truncated document gives the text read up to its end.
QString RtfToText(const QByteArray& rtf);

} // namespace vq
