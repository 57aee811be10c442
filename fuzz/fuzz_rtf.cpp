// The RTF reader takes any bytes: truncated groups, stray control words, \bin lengths past the
// end, huge \uN and \ucN values.
#include "FuzzCheck.h"
#include "RtfText.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    vq::IsRtfDocument(bytes);
    const QString text = vq::RtfToText(bytes);
    // Text comes out of the document, never more than one character per source byte and
    // control word (\par gives two: CR LF).
    VQ_FUZZ_CHECK(text.size() <= 2 * bytes.size());
    return 0;
}
