/*
 * Stores each distinct cell format once and hands out a small index for it. Intern looks a format
 * up through the hash defined here and appends it to the vector when the lookup misses, so vector
 * positions and map values must stay in step. Clear seeds both with the empty format, which keeps
 * index 0 reserved for it.
 */
#include "FlexGridFormat.h"

#include "RuntimeError.h"

#include <QHashFunctions>

namespace vq {

size_t qHash(const FlexCellFormat& f, size_t seed) noexcept
{
    // The uint8 casts keep -1 from sign-extending over its neighbours: bold 1 and italic -1 with
    // the rest 0 give 0xFF01.
    const std::uint64_t flags = std::uint64_t(std::uint8_t(f.bold)) | std::uint64_t(std::uint8_t(f.italic)) << 8
        | std::uint64_t(std::uint8_t(f.underline)) << 16 | std::uint64_t(std::uint8_t(f.strikeThrough)) << 24
        | std::uint64_t(std::uint8_t(f.alignment)) << 32 | std::uint64_t(std::uint8_t(f.pictureAlignment)) << 40;
    const std::uint64_t colors = std::uint64_t(std::uint32_t(f.foreColor)) << 32 | std::uint32_t(f.backColor);
    return qHashMulti(seed, f.fontName, f.fontSize, flags, colors);
}

FlexGridFormatTable::FlexGridFormatTable()
{
    Clear();
}

std::uint32_t FlexGridFormatTable::Intern(const FlexCellFormat& format)
{
    if (auto it = m_index.constFind(format); it != m_index.cend())
        return *it;
    if (m_formats.size() >= 0xFFFFFFFFu)
        Raise(7, QStringLiteral("Out of memory"));
    const auto index = static_cast<std::uint32_t>(m_formats.size());
    m_formats.push_back(format);
    m_index.insert(format, index);
    return index;
}

void FlexGridFormatTable::Clear()
{
    // Indexes handed out earlier lose their meaning here, except 0.
    m_formats.assign(1, FlexCellFormat{});
    m_index.clear();
    m_index.insert(FlexCellFormat{}, 0);
}

std::size_t FlexGridFormatTable::MemoryUsage() const
{
    std::size_t bytes = m_formats.capacity() * sizeof(FlexCellFormat);
    for (const FlexCellFormat& f : m_formats)
        if (!f.fontName.isEmpty())
            bytes += sizeof(char16_t) * (static_cast<std::size_t>(f.fontName.size()) + 1);
    return bytes + m_index.size() * (sizeof(FlexCellFormat) + sizeof(std::uint32_t) + 8);
}

} // namespace vq
