#pragma once
// Cell texts of the flex grid store, one 64-bit word per cell.
//
// Most grid texts are short numbers ("10.025", "-0.3", " 12 "), a few letters ("Min", "ü")
// or long titles repeated across a whole row. A word therefore holds
//   - nothing (0) for the empty text,
//   - up to 14 characters of "0123456789.-+ ,E" packed as 4-bit codes,
//   - up to 7 Latin-1 characters packed as bytes,
//   - or the index of an interned, reference-counted text in the pool.
// The encoding is canonical (one text, one word), so two cells hold the same text exactly
// when their words are equal; merging compares words, not strings.

#include <QHash>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vq {

class FlexGridTextPool {
public:
    using Word = std::uint64_t;

    // The word for `text`; an interned text gains one reference.
    Word Acquire(const QString& text);
    // Drops the reference a word holds (inline words hold none).
    void Release(Word word);
    // Adds a reference for a copy of `word` and returns it.
    Word AddRef(Word word);

    QString Decode(Word word) const;
    static bool IsInterned(Word word) { return (word >> 62) == 3; }

    // Forget every interned text (all words become invalid).
    void Clear();
    // Bytes held by the interned texts.
    std::size_t MemoryUsage() const;
    // Number of distinct interned texts alive.
    std::size_t InternedCount() const { return m_index.size(); }

private:
    struct Entry {
        QString text;
        std::uint32_t refs = 0;
    };
    std::vector<Entry> m_entries;
    std::vector<std::uint32_t> m_free;
    QHash<QString, std::uint32_t> m_index;
};

} // namespace vq
