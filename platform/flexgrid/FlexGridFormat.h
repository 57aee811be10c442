#pragma once
// Cell formats of the flex grid store: one shared, deduplicated table; a cell keeps only
// the index of its format (0 = nothing set, every field taken from the grid or column).

#include <QHash>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vq {

// The explicit settings of a cell; a field at its "inherit" value takes the grid's (font,
// colours) or the column's (alignment) setting when the cell is drawn or read.
struct FlexCellFormat {
    static constexpr std::int32_t kInheritColor = -1;
    static constexpr std::int8_t kInherit = -1;

    QString fontName;                       // empty: the grid's font name
    float fontSize = 0;                     // 0: the grid's font size (points)
    std::int8_t bold = kInherit;            // -1 inherit, 0 off, 1 on (likewise the next three)
    std::int8_t italic = kInherit;
    std::int8_t underline = kInherit;
    std::int8_t strikeThrough = kInherit;
    std::int8_t alignment = kInherit;       // 0..9 alignment code, -1 the column's
    std::int8_t pictureAlignment = kInherit; // 0..9 picture alignment, -1 centre (4)
    std::int32_t foreColor = kInheritColor; // &HBBGGRR or system colour, -1 the grid's
    std::int32_t backColor = kInheritColor;

    bool operator==(const FlexCellFormat&) const = default;
};

size_t qHash(const FlexCellFormat& f, size_t seed = 0) noexcept;

class FlexGridFormatTable {
public:
    FlexGridFormatTable();

    // Index of `format`, adding it when new. Index 0 is the empty format.
    std::uint32_t Intern(const FlexCellFormat& format);
    const FlexCellFormat& At(std::uint32_t index) const { return m_formats[index]; }
    std::size_t Count() const { return m_formats.size(); }
    void Clear();
    std::size_t MemoryUsage() const;

private:
    std::vector<FlexCellFormat> m_formats;
    QHash<FlexCellFormat, std::uint32_t> m_index;
};

} // namespace vq
