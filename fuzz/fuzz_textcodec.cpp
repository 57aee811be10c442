// The Windows-1252 codec: every byte sequence decodes and encodes back to itself, losslessly;
// the text-file reader takes any bytes, and a file written in the encoding it detected reads
// back as the same text.
#include "FuzzCheck.h"
#include "TextCodec1252.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    bool lossless = false;
    VQ_FUZZ_CHECK(vq::EncodeAnsi(vq::DecodeAnsi(bytes), &lossless) == bytes);
    VQ_FUZZ_CHECK(lossless);

    const QString text = vq::DecodeTextFile(bytes);
    const vq::TextEncoding encoding = vq::DetectTextEncoding(bytes);
    bool fits = false;
    const QByteArray written = vq::EncodeTextFile(text, encoding, &fits);
    // A text that itself begins with U+FEFF reads as a second byte-order mark.
    if (fits && !text.startsWith(QChar(0xFEFF)))
        VQ_FUZZ_CHECK(vq::DecodeTextFile(written) == text);
    return 0;
}
