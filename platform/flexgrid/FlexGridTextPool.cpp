/*
 * Turns cell texts into 64-bit words and back, keeping short texts inside the word and longer ones
 * in a shared, counted pool. Acquire tries the inline forms first, then an existing pool entry,
 * then a free or new slot; Decode reverses this from the kind bits. For pooled texts, a reference
 * from Acquire or AddRef must be matched by one Release, which recycles the slot when the count
 * reaches zero.
 */
#include "FlexGridTextPool.h"

#include "RuntimeError.h"

namespace vq {

namespace {

// Word layout: bits 63..62 kind, bits 61..56 length, bits 55..0 payload.
constexpr int kKindShift = 62;
constexpr int kLengthShift = 56;
constexpr FlexGridTextPool::Word kPayloadMask = (FlexGridTextPool::Word(1) << kLengthShift) - 1;
enum Kind : unsigned { KindEmpty = 0, KindDigits = 1, KindLatin1 = 2, KindPool = 3 };

constexpr int kMaxDigits = 14;  // 56 bits of 4-bit codes
constexpr int kMaxLatin1 = 7;   // 56 bits of bytes

// A character's position here is its 4-bit code for both packing and Decode. The 17th element is
// the terminating zero, so loops stop at 16.
constexpr char kDigitAlphabet[17] = "0123456789.-+ ,E";

struct DigitCodes {
    signed char code[128];
    constexpr DigitCodes() : code()
    {
        for (int i = 0; i < 128; ++i)
            code[i] = -1;
        for (int i = 0; i < 16; ++i)
            code[static_cast<unsigned char>(kDigitAlphabet[i])] = static_cast<signed char>(i);
    }
};
constexpr DigitCodes kDigitCodes;

constexpr FlexGridTextPool::Word MakeWord(unsigned kind, int length, FlexGridTextPool::Word payload)
{
    return (FlexGridTextPool::Word(kind) << kKindShift) | (FlexGridTextPool::Word(length) << kLengthShift) | payload;
}

// The inline word for `text`, or 0 when it must go to the pool.
FlexGridTextPool::Word InlineWord(const QString& text)
{
    // Digits are tried before Latin-1, so "12" gets one form although both would fit; changing the
    // order or skipping a form breaks comparison by word.
    const int n = static_cast<int>(text.size());
    const QChar* s = text.constData();
    if (n <= kMaxDigits) {
        FlexGridTextPool::Word payload = 0;
        int i = 0;
        for (; i < n; ++i) {
            const char16_t u = s[i].unicode();
            const int code = u < 128 ? kDigitCodes.code[u] : -1;
            if (code < 0)
                break;
            // The first character takes the lowest four bits: "-0.3" has codes 11, 0, 10, 3 and
            // packs to 0x3A0B. The separate length tells "0" from "00", whose payloads are both 0.
            payload |= FlexGridTextPool::Word(code) << (4 * i);
        }
        if (i == n)
            return MakeWord(KindDigits, n, payload);
    }
    if (n <= kMaxLatin1) {
        FlexGridTextPool::Word payload = 0;
        for (int i = 0; i < n; ++i) {
            const char16_t u = s[i].unicode();
            if (u > 0xFF)
                return 0;
            payload |= FlexGridTextPool::Word(u) << (8 * i);
        }
        return MakeWord(KindLatin1, n, payload);
    }
    return 0;
}

} // namespace

FlexGridTextPool::Word FlexGridTextPool::Acquire(const QString& text)
{
    // InlineWord would give the empty text a digits word of length 0, which is not 0, so it has to
    // be caught here.
    if (text.isEmpty())
        return 0;
    if (const Word w = InlineWord(text))
        return w;
    if (auto it = m_index.constFind(text); it != m_index.cend()) {
        ++m_entries[*it].refs;
        return MakeWord(KindPool, 0, *it);
    }
    std::uint32_t slot;
    if (!m_free.empty()) {
        slot = m_free.back();
        m_free.pop_back();
    } else {
        if (m_entries.size() >= 0xFFFFFFFFu)
            Raise(7, QStringLiteral("Out of memory"));
        slot = static_cast<std::uint32_t>(m_entries.size());
        m_entries.emplace_back();
    }
    m_entries[slot].text = text;
    m_entries[slot].refs = 1;
    m_index.insert(text, slot);
    // Pool words carry length 0; the slot alone identifies the text.
    return MakeWord(KindPool, 0, slot);
}

void FlexGridTextPool::Release(Word word)
{
    if (!IsInterned(word))
        return;
    const auto slot = static_cast<std::uint32_t>(word & kPayloadMask);
    Entry& e = m_entries[slot];
    if (--e.refs == 0) {
        // The index entry goes first because its key is read from e.text, which the next step
        // empties.
        m_index.remove(e.text);
        e.text = QString();
        // The slot may be reused for another text, so a word kept past its last reference could
        // decode to that one.
        m_free.push_back(slot);
    }
}

FlexGridTextPool::Word FlexGridTextPool::AddRef(Word word)
{
    if (IsInterned(word))
        ++m_entries[static_cast<std::uint32_t>(word & kPayloadMask)].refs;
    return word;
}

QString FlexGridTextPool::Decode(Word word) const
{
    const unsigned kind = static_cast<unsigned>(word >> kKindShift);
    // The mask drops the two kind bits that sit above the length.
    const int n = static_cast<int>((word >> kLengthShift) & 0x3F);
    const Word payload = word & kPayloadMask;
    switch (kind) {
    case KindDigits: {
        QString s(n, Qt::Uninitialized);
        QChar* d = s.data();
        for (int i = 0; i < n; ++i)
            d[i] = QLatin1Char(kDigitAlphabet[(payload >> (4 * i)) & 0xF]);
        return s;
    }
    case KindLatin1: {
        QString s(n, Qt::Uninitialized);
        QChar* d = s.data();
        for (int i = 0; i < n; ++i)
            d[i] = QChar(static_cast<char16_t>((payload >> (8 * i)) & 0xFF));
        return s;
    }
    case KindPool:
        return m_entries[static_cast<std::uint32_t>(payload)].text;
    default:
        return QString();
    }
}

void FlexGridTextPool::Clear()
{
    // Drops the texts whatever their reference counts, and the free list with them, since its
    // slots no longer exist.
    m_entries.clear();
    m_entries.shrink_to_fit();
    m_free.clear();
    m_free.shrink_to_fit();
    m_index.clear();
}

std::size_t FlexGridTextPool::MemoryUsage() const
{
    std::size_t bytes = m_entries.capacity() * sizeof(Entry) + m_free.capacity() * sizeof(std::uint32_t);
    // Released slots stay in the vector with a count of zero and hold no text.
    for (const Entry& e : m_entries)
        if (e.refs)
            bytes += sizeof(char16_t) * (static_cast<std::size_t>(e.text.capacity()) + 1) + 16;
    // The index keeps a key copy (shared data) and a slot per text, plus its spans.
    bytes += m_index.size() * (sizeof(QString) + sizeof(std::uint32_t) + 8);
    return bytes;
}

} // namespace vq
