// The INI layer: any file parses; what it writes parses back to the same document and the same
// bytes; every key found reads back as the value the document holds.
#include "FuzzCheck.h"
#include "PrivateProfile.h"
#include "TextCodec1252.h"

#include <cstddef>
#include <cstdint>

namespace {

void readEveryKey(const vq::IniFile& a, const vq::IniFile& b)
{
    VQ_FUZZ_CHECK(a.SectionNames() == b.SectionNames());
    for (const QString& section : a.SectionNames()) {
        VQ_FUZZ_CHECK(b.HasSection(section));
        VQ_FUZZ_CHECK(a.Keys(section) == b.Keys(section));
        for (const QString& key : a.Keys(section))
            VQ_FUZZ_CHECK(a.Value(section, key) == b.Value(section, key));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    vq::IniFile first;
    first.Parse(vq::DecodeTextFile(bytes));
    const QByteArray written = first.ToBytes();

    vq::IniFile second;
    second.Parse(vq::DecodeAnsi(written));
    VQ_FUZZ_CHECK(second.ToBytes() == written);
    // Windows-1252 text is written without loss, so the document read back is the same one.
    if (vq::DetectTextEncoding(bytes) == vq::TextEncoding::Ansi)
        readEveryKey(first, second);

    // A value set is the value read, in a document that writes and reads back the same.
    vq::IniFile changed;
    changed.Parse(vq::DecodeAnsi(written));
    const QString section = QStringLiteral("Fuzz");
    changed.SetValue(section, QStringLiteral("FuzzKey"), QStringLiteral("value"));
    VQ_FUZZ_CHECK(changed.Value(section, QStringLiteral("FuzzKey")) == QLatin1String("value"));
    vq::IniFile reread;
    reread.Parse(vq::DecodeAnsi(changed.ToBytes()));
    readEveryKey(changed, reread);
    return 0;
}
