#include "ProgramFileVersion.h"

#include <QByteArrayView>
#include <QFile>

namespace vq {

namespace {

// Parses "<digits>.<digits>.<digits>" ending in NUL at `text`; false on anything else.
bool parseMark(QByteArrayView text, ProgramFileVersion& version)
{
    long parts[3] = {0, 0, 0};
    qsizetype at = 0;
    for (int part = 0; part < 3; ++part) {
        const qsizetype start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 9)
            parts[part] = parts[part] * 10 + (text[at++] - '0');
        if (at == start || at >= text.size())
            return false;
        const char end = part < 2 ? '.' : '\0';
        if (text[at++] != end)
            return false;
    }
    version = {true, parts[0], parts[1], parts[2]};
    return true;
}

} // namespace

ProgramFileVersion ProgramFileVersionRead(const QString& path)
{
    ProgramFileVersion version;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0)
        return version;
    const uchar* mapped = file.map(0, file.size());
    if (!mapped)
        return version;
    const QByteArrayView all(reinterpret_cast<const char*>(mapped), file.size());
    const QByteArrayView tag(VQ_PROGRAM_FILE_VERSION_TAG);
    // A reader's own copy of the tag (not followed by a version) is passed over.
    for (qsizetype at = all.indexOf(tag); at >= 0; at = all.indexOf(tag, at + 1))
        if (parseMark(all.sliced(at + tag.size()), version))
            break;
    file.unmap(const_cast<uchar*>(mapped));
    return version;
}

} // namespace vq
