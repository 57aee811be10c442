// The Metrosoft Quartis reader: each characteristic is a type line, which names its kind in the
// feature-type column and perhaps an item in the item column, followed by a value line under
// the measurement headers. The column titles stand on the line above the header line.
#include "clsAddRemoveFiles.h"

#include "ColumnReaders.h"
#include "RuntimeError.h"
#include "basTemplate.h"
#include "clsSampleNew.h"

using ar::Label;

namespace {

// One less than the 1-based position of a column title in the title line (-1 when missing); a
// title in the first column gives 1.
long titleColumn(const QString& titles, const QString& title)
{
    // QString::indexOf finds an empty string at offset 0, so without this check an unset title
    // would come back as column 1 instead of missing.
    if (title.isEmpty())
        return -1;
    const qsizetype at = titles.indexOf(title, 0, Qt::CaseInsensitive);
    if (at < 0)
        return -1;
    return at == 0 ? 1 : static_cast<long>(at);
}

} // namespace

// Accepts a value line only while a kind and index are given, so numbers met before a type line
// are not taken for a characteristic. One of the first two words must be a number: "A 12.503"
// passes on its second word, "12.503" alone on its first.
bool clsAddRemoveFiles::AR_LineIsAxisMetrosoftQuartis(const QString& line, long axisKind, long axisIndex) const
{
    return vq::Trap(Label("AR_LineIsAxisMetrosoftQuartis"), false, [&] {
        const QString l = TemplateSettings().AxesTrimLine == 1 ? line.trimmed() : line;
        if (l.trimmed().isEmpty() || axisKind == 0 || axisIndex == -1)
            return false;
        const QStringList w = l.split(u' ', Qt::SkipEmptyParts);
        return (w.size() >= 2 && col::IsNumber(w[1])) || (!w.isEmpty() && col::IsNumber(w[0]));
    });
}

bool clsAddRemoveFiles::AR_LineIsAxisMetrosoftQuartisType(clsFeature& feature, const QString& line, long& axisKind,
                                                          long& axisIndex, QString& item) const
{
    Q_UNUSED(feature);
    return vq::Trap(Label("AR_LineIsAxisMetrosoftQuartisType"), false, [&] {
        // A type line is read only when none is waiting for its value line and a header line has
        // given the type column. On refusal the caller's kind, index and item stay as they were.
        if (axisKind != 0 || axisIndex != -1 || m_quartisTypeColumn < 0)
            return false;
        const TemplateSettingsRecord& t = TemplateSettings();
        const QString l = t.AxesTrimLine == 1 ? line.trimmed() : line;
        if (l.trimmed().isEmpty())
            return false;
        const QString upper = l.toUpper();
        const QString type = upper.mid(m_quartisTypeColumn).trimmed();
        bool found = false;
        // The first label that begins the text wins, so template order matters: with DIA listed
        // before DIAMETER, a DIAMETER line takes the DIA entry. Blank labels are passed over
        // because every text starts with an empty string.
        for (long k = 1; k <= 18 && !found; ++k) {
            const TemplateList& names = t.AxesList[static_cast<std::size_t>(k)].Names;
            for (long i = 0; i <= names.Upper && !found; ++i) {
                const QString& label = names.Items[static_cast<std::size_t>(i)].TextUpper;
                if (!label.isEmpty() && type.startsWith(label)) {
                    axisKind = k;
                    axisIndex = i;
                    found = true;
                }
            }
        }
        if (found && m_quartisItemColumn >= 0) {
            const QString itemText = upper.mid(m_quartisItemColumn).trimmed();
            const QString& marker = t.BPMarkers[1].TextUpper;
            if (!marker.isEmpty() && itemText.startsWith(marker)) {
                // The cut runs to the end of the line, so only the first word after the marker is
                // kept: with the marker "Item", "ITEM 12 PLANE" gives "Item 12".
                const QStringList w = itemText.mid(marker.size()).split(u' ', Qt::SkipEmptyParts);
                if (!w.isEmpty())
                    item = t.BPMarkers[1].Text + u' ' + w.first();
            }
        }
        return found;
    });
}

bool clsAddRemoveFiles::AR_DSAddMetrosoftQuartis()
{
    return vq::Trap(Label("AR_DSAddMetrosoftQuartis"), false, [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        const bool ranges = t.CMHeaderRangeUse == 1;
        m_quartisKind = 0;
        m_quartisIndex = -1;
        m_quartisTypeColumn = m_quartisItemColumn = -1;
        const long start = columnReadStart();
        if (start == 0)
            return false;

        ar::Block block;
        QString previousID, item;
        long cursor = start;
        QString line = AR_LineCurrent(cursor);
        bool last = false;
        while (!last) {
            long axisKind = 0, axisIndex = -1;
            long kind = columnLineType(line, cursor, axisKind, axisIndex, true);
            // Taken before the line is handled: a block that already holds an axis must be added
            // before a header, type or value line starts the next characteristic.
            const bool closeWanted = block.pending || block.axes;
            if (kind == LT_MeasHeader) {
                if (!ranges)
                    AR_ParseMeasHeader(line, false);
                // The walk up to the title line uses a copy, so the reading position stays on the
                // header. Both columns are renewed at each header, and a missing title turns its
                // column back to -1.
                long up = cursor, one = 1;
                const QString titles = AR_LineUp(up, one);
                m_quartisItemColumn = titleColumn(titles, t.QuartisItemCM);
                m_quartisTypeColumn = titleColumn(titles, t.QuartisFeatTypeCM);
                block.pending = closeWanted;
            } else if (kind == LT_Axis || kind == LT_FeatureDivider) {
                block.pending = closeWanted;
            } else if (kind == LT_Text) {
                // This runs before columnBlockAdd below, which may still have the previous
                // characteristic to add. The item therefore waits in a local and reaches the
                // feature only with the value line.
                AR_LineIsAxisMetrosoftQuartisType(*block.feature, line, m_quartisKind, m_quartisIndex, item);
                block.pending = closeWanted;
            } else if (kind == LT_EOFMarker) {
                block.pending = true;
                last = true;
            }
            // These lines leave a pending block open, so a page break after a value line only
            // delays the add until the next line that counts.
            const bool ignored = kind == LT_PageDivider || kind == LT_StripChars || kind == LT_SkipLine;
            if (!ignored && block.pending) {
                columnBlockAdd(block, previousID);
            }

            bool gather = !last && kind != LT_SkipLine && kind != LT_StripChars && kind != LT_MeasHeader;
            if (kind == LT_Axis) {
                if (!item.isEmpty())
                    block.feature->setBPInfo(item);
                long k = m_quartisKind, i = m_quartisIndex;
                AR_ParseAxisSL(line, *block.feature, k, i, QString());
                // One type line serves one value line. Kind 0 and index -1 are also what the type
                // test demands before it reads another type line.
                m_quartisKind = 0;
                m_quartisIndex = -1;
                item.clear();
                block.axes = true;
                block.pending = true;
            } else if (kind == LT_Text) {
                gather = columnTextLine(line.trimmed(), block, true, false) && gather;
            }
            if (gather)
                block.collect(line);
            if (!last)
                line = AR_LineDown(cursor);
        }
        return true;
    });
}
