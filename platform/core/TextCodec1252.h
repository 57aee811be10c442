#pragma once
// Text in the Windows ANSI code page (Windows-1252) and the text-file helpers built on it.
// Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, undefined in the code page, decode to the code point
// of the same number and encode back to their byte, so any file round-trips unchanged.

#include <QByteArray>
#include <QString>

namespace vq {

// Windows-1252 bytes to text.
QString DecodeAnsi(const QByteArray& bytes);

// Text to Windows-1252; a character the code page lacks becomes '?' (one per character,
// also for characters outside the basic plane). `lossless` tells whether none was replaced.
QByteArray EncodeAnsi(const QString& text, bool* lossless = nullptr);

// How a text file's bytes are encoded: by its byte-order mark, else Windows-1252.
enum class TextEncoding { Ansi, Utf8Bom, Utf16LE, Utf16BE };
TextEncoding DetectTextEncoding(const QByteArray& bytes);

// The text of a file's bytes: a UTF-8 or UTF-16 (LE/BE) byte-order mark is honoured and
// dropped, anything else is Windows-1252.
QString DecodeTextFile(const QByteArray& bytes);

// Text to file bytes in `encoding` (with its byte-order mark for the Unicode ones).
QByteArray EncodeTextFile(const QString& text, TextEncoding encoding, bool* lossless = nullptr);

// Reads a whole text file as DecodeTextFile does; false when it cannot be read.
bool ReadTextFile(const QString& path, QString* out);

// Writes `text` as Windows-1252 (no line endings added or changed) through WriteFileReplacing.
bool WriteAnsiTextFile(const QString& path, const QString& text);

// Replaces the file's content with `bytes`: written to a temporary file in the same folder,
// flushed and renamed over the target, so a failure leaves the old file as it was. The folder
// must exist; a read-only target is refused. The permissions of an existing file are kept.
// On failure `error` (when given) receives the system's error number (EACCES, ENOSPC ...).
bool WriteFileReplacing(const QString& path, const QByteArray& bytes, int* error = nullptr);

} // namespace vq
