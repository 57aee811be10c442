/*
 * Converts text between QString and Windows-1252 or Unicode bytes, and reads and writes whole
 * files. Reading goes from the raw bytes through DetectTextEncoding, which looks only at the byte
 * order mark, to the matching decoder, with Windows-1252 as the fallback. Writing encodes first
 * and then passes the bytes to WriteFileReplacing, which fills a temporary file and renames it
 * over the target. The code page functions share the kHigh table, so a byte decoded by one is
 * encoded back to the same byte by the other.
 */
#include "TextCodec1252.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vq {

namespace {

// Code points of the bytes 0x80..0x9F; the five undefined bytes keep their own number.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

// The byte of a character, or -1 when the code page has none.
int ansiByte(char16_t c)
{
    // These ranges have the same number in Unicode and in the code page. The rest is searched in
    // kHigh: U+20AC is at index 0 and gives 0x80, while U+0080 is not in the table and gives -1.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c)
            return static_cast<int>(0x80 + i);
    return -1;
}

bool startsWith(const QByteArray& bytes, std::initializer_list<unsigned char> mark)
{
    if (bytes.size() < static_cast<qsizetype>(mark.size()))
        return false;
    qsizetype i = 0;
    // The cast matters where char is signed: the byte 0xEF would otherwise compare as -17 and not
    // match the mark.
    for (unsigned char m : mark)
        if (static_cast<unsigned char>(bytes[i++]) != m)
            return false;
    return true;
}

} // namespace

QString DecodeAnsi(const QByteArray& bytes)
{
    // Each byte becomes exactly one UTF-16 unit, so the length is known beforehand and every slot
    // gets filled.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* dst = out.data();
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        *dst++ = QChar(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b));
    }
    return out;
}

QByteArray EncodeAnsi(const QString& text, bool* lossless)
{
    const qsizetype n = text.size();
    // One byte per UTF-16 unit is the upper limit; surrogate pairs need fewer, and the surplus is
    // cut off at the end. "A" followed by an emoji is 3 units but gives the 2 bytes "A?".
    QByteArray out(n, Qt::Uninitialized);
    char* dst = out.data();
    const char16_t* src = reinterpret_cast<const char16_t*>(text.constData());
    bool exact = true;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = src[i];
        const int b = ansiByte(c);
        if (b >= 0) {
            *dst++ = static_cast<char>(b);
            continue;
        }
        exact = false;
        *dst++ = '?';
        // A surrogate pair is one character: one '?'.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(src[i + 1]))
            ++i;
    }
    out.truncate(dst - out.constData());
    if (lossless)
        *lossless = exact;
    return out;
}

TextEncoding DetectTextEncoding(const QByteArray& bytes)
{
    if (startsWith(bytes, {0xEF, 0xBB, 0xBF}))
        return TextEncoding::Utf8Bom;
    if (startsWith(bytes, {0xFF, 0xFE}))
        return TextEncoding::Utf16LE;
    if (startsWith(bytes, {0xFE, 0xFF}))
        return TextEncoding::Utf16BE;
    // Without a mark the bytes count as Windows-1252 even if they are valid UTF-8: C3 A9 then
    // reads as two characters, not one.
    return TextEncoding::Ansi;
}

QString DecodeTextFile(const QByteArray& bytes)
{
    const auto decode = [&](QStringDecoder::Encoding enc, qsizetype markLength) {
        QStringDecoder decoder(enc, QStringDecoder::Flag::Stateless);
        // sliced needs at least markLength bytes, which holds because the detection has already
        // matched the whole mark.
        return QString(decoder.decode(QByteArrayView(bytes).sliced(markLength)));
    };
    switch (DetectTextEncoding(bytes)) {
    case TextEncoding::Utf8Bom: return decode(QStringDecoder::Utf8, 3);
    case TextEncoding::Utf16LE: return decode(QStringDecoder::Utf16LE, 2);
    case TextEncoding::Utf16BE: return decode(QStringDecoder::Utf16BE, 2);
    case TextEncoding::Ansi: break;
    }
    return DecodeAnsi(bytes);
}

QByteArray EncodeTextFile(const QString& text, TextEncoding encoding, bool* lossless)
{
    const auto encode = [&](QStringEncoder::Encoding enc) {
        if (lossless)
            *lossless = true;
        // The mark is written so that DetectTextEncoding recognises the encoding when the file is
        // read back.
        QStringEncoder encoder(enc, QStringEncoder::Flag::WriteBom);
        return QByteArray(encoder.encode(text));
    };
    switch (encoding) {
    case TextEncoding::Utf8Bom: return encode(QStringEncoder::Utf8);
    case TextEncoding::Utf16LE: return encode(QStringEncoder::Utf16LE);
    case TextEncoding::Utf16BE: return encode(QStringEncoder::Utf16BE);
    case TextEncoding::Ansi: break;
    }
    return EncodeAnsi(text, lossless);
}

bool ReadTextFile(const QString& path, QString* out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // readAll returns what it got before a failure, so only the error state tells a partial read
    // from a full one. On failure *out keeps its old value.
    if (file.error() != QFileDevice::NoError)
        return false;
    if (out)
        *out = DecodeTextFile(bytes);
    return true;
}

bool WriteAnsiTextFile(const QString& path, const QString& text)
{
    // Characters outside the code page are written as '?', and the caller is not told of the loss.
    return WriteFileReplacing(path, EncodeAnsi(text));
}

bool WriteFileReplacing(const QString& path, const QByteArray& bytes, int* error)
{
    int failure = 0;
    // The steps run in a lambda so that each early return still reaches the single place below
    // that fills *error.
    const bool ok = [&] {
        if (path.isEmpty() || QFileInfo(path).isDir()) {
            failure = EISDIR;
            return false;
        }
        const QByteArray target = QFile::encodeName(path);
        // A read-only target is refused even where the user could replace it (root).
        struct stat old {};
        const bool exists = ::stat(target.constData(), &old) == 0;
        // This asks whether anyone has a write bit, not whether this user may write: 0444 & 0222
        // is 0 and is refused, 0640 & 0222 is 0200 and goes on.
        if (exists && (old.st_mode & 0222) == 0) {
            failure = EACCES;
            return false;
        }
        // A temporary file beside the target, synced and renamed over it: a failure at any
        // step leaves the old file as it was.
        // A new file gets the usual permissions (0666 less the umask), a replaced one its own.
        static std::atomic<unsigned> counter{0};
        // The temporary file must lie in the target's folder, because rename cannot cross file
        // systems. For "/data/x.txt" in process 4321 the first name is "/data/.x.txt.4321.0.tmp".
        const QByteArray stem = QFile::encodeName(QFileInfo(path).absolutePath()) + "/." +
                                QFile::encodeName(QFileInfo(path).fileName()) + "." +
                                QByteArray::number(static_cast<qlonglong>(::getpid())) + ".";
        QByteArray temporary;
        int fd = -1;
        for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
            temporary = stem + QByteArray::number(counter++) + ".tmp";
            // O_EXCL refuses a name that already exists, so a leftover file is never overwritten;
            // the loop then tries the next number, while any other error ends it at once.
            fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0 && errno != EEXIST)
                break;
        }
        if (fd < 0) {
            failure = errno;
            return false;
        }
        const auto fail = [&] {
            // errno is saved first, since close and unlink may change it; EIO stands in when it is
            // 0, so a failure never reports 0.
            failure = errno ? errno : EIO;
            ::close(fd);
            ::unlink(temporary.constData());
            return false;
        };
        for (qsizetype done = 0; done < bytes.size();) {
            // write may take only part of the data, so the loop goes on from done; an interrupted
            // call is simply repeated. With no bytes the loop is skipped and the file becomes
            // empty.
            const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return fail();
            done += n;
        }
        // The old mode is set explicitly because the umask applied at open; 07777 drops the file
        // type bits. The sync must come before the rename, or a crash could leave the target's
        // name on data that never reached the disk.
        if ((exists && ::fchmod(fd, old.st_mode & 07777) != 0) || ::fsync(fd) != 0)
            return fail();
        // fail() is not used from here on, because the descriptor must not be closed a second
        // time.
        if (::close(fd) != 0) {
            failure = errno;
            ::unlink(temporary.constData());
            return false;
        }
        // The rename swaps the file in one step, so a reader opening the path finds either the old
        // content or the complete new one.
        if (::rename(temporary.constData(), target.constData()) != 0) {
            failure = errno;
            ::unlink(temporary.constData());
            return false;
        }
        return true;
    }();
    if (error)
        *error = ok ? 0 : failure;
    return ok;
}

} // namespace vq
