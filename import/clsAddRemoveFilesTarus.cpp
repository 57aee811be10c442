// The Tarus reader: fixed-column reports whose characteristic lines name the feature in their
// first 29 characters and hold one value per direction X, Y and Z in the column ranges.
#include "clsAddRemoveFiles.h"

#include "ColumnReaders.h"
#include "DataNumber.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "basDataInterfaceGDT.h"
#include "basDataInterfaceMerge.h"
#include "basTemplate.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsSampleNew.h"

#include <array>
#include <cmath>

using ar::Label;

namespace {

// Column keys of the two fixed ranges the column map gets for this type.
constexpr long kVectorKey = 13;
// A word under this key is read for its sign alone: a negative number makes the vector deviation
// negative, and the word is never stored as a value.
constexpr long kSignKey = 14;

bool number(const QString& text, double& v) { return ar::ReportNumber(text, v); }

} // namespace

// The first word that begins in columns 30 to 35 decides alone: it must be a number equal to zero
// whose last character stands in column 32 or later. "0.000" from column 30 ends in column 34 and
// passes, while a lone "0" in column 30 fails. A line shorter than 30 characters never enters the
// loop.
bool clsAddRemoveFiles::AR_LineIsAxisTarus(const QString& line) const
{
    return vq::Trap(Label("AR_LineIsAxisTarus"), false, [&] {
        if (line.trimmed().isEmpty() || line.left(29).trimmed().isEmpty())
            return false;
        const qsizetype last = std::min<qsizetype>(35, line.size());
        for (qsizetype p = 30; p <= last; ++p) {
            // A word begins at column p.
            if (line.at(p - 1) == u' ' || line.at(p - 2) != u' ')
                continue;
            // The 0-based index of the space after the word equals the 1-based column of the
            // word's last character, which is what the test against 32 relies on.
            qsizetype end = line.indexOf(u' ', p - 1);
            if (end < 0)
                end = line.size();
            double v = 1;
            return number(line.mid(p - 1, end - p + 1), v) && v == 0 && end >= 32;
        }
        return false;
    });
}

bool clsAddRemoveFiles::AR_ParseFeatureTarus(const QString& line, clsFeature& feature, long& axisKind, long& axisIndex)
{
    return vq::Trap(Label("AR_ParseFeatureTarus"), false, [&] {
        // The added space lets a label at the very end of the name match, because labels are
        // searched with a space behind them. "HOLE DIA" is found by DIA, but "HOLE DIAMETER" is
        // not.
        const QString name = line.left(29).trimmed() + u' ';
        AR_ParseFeature(name, feature);
        const QString upper = name.toUpper();
        axisKind = 0;
        axisIndex = -1;
        const TemplateSettingsRecord& t = TemplateSettings();
        for (long k = 1; k <= 18; ++k) {
            const TemplateList& names = t.AxesList[static_cast<std::size_t>(k)].Names;
            for (long i = 0; i <= names.Upper; ++i) {
                const QString& label = names.Items[static_cast<std::size_t>(i)].TextUpper;
                // No space is asked for in front of the label, so it may also be the tail of a
                // longer word. The first hit in template order ends the search.
                if (!label.isEmpty() && upper.contains(label + u' ')) {
                    axisKind = k;
                    axisIndex = i;
                    return true;
                }
            }
        }
        // A name without a known label is no failure. The caller sees kind 0 and index -1, and
        // AR_ParseAxisTarus then makes an axis for each measured direction.
        return true;
    });
}

// Sorts the words behind the name by column key into three direction axes, then builds the
// feature's axes from them. A feature with a template entry gets one axis; otherwise each measured
// direction gets its own, and a full set of three also gets a vector deviation. The sample ID must
// be staged beforehand, since the actual values are filed under it.
bool clsAddRemoveFiles::AR_ParseAxisTarus(const QString& line, clsFeature& feature, long axisKind, long axisIndex)
{
    return vq::Trap(Label("AR_ParseAxisTarus"), false, [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        const QString sampleID = StagedSample()->SampleID();
        std::array<std::shared_ptr<clsAxis>, 3> xyz, ijk;
        for (auto* set : {&xyz, &ijk})
            for (auto& a : *set)
                a = std::make_shared<clsAxis>();
        const auto actualOf = [&](clsAxis& axis) { return col::ActualFor(axis, sampleID); };
        bool negative = false;
        long key = -1;
        int slot = 0;
        std::array<QString, 3> pending;

        for (const col::Word& w : col::WordsAt(line, 29)) {
            QString word = w.text;
            long header = -1;
            // A word belongs to the first of its columns that has a key, so a wide number may
            // begin left of its range. The map counts columns from 1, hence the + 1.
            for (qsizetype p = w.start; p < w.end && header < 0; ++p)
                header = t.ColumnMap.Item(static_cast<long>(p) + 1);
            if (header < 0)
                continue;
            if (header != key) {
                // The value slots belong to one key: a new key starts from empty slots, so a
                // key with fewer than three words never repeats the values of the one before.
                key = header;
                slot = 0;
                pending = {};
            }
            if (header == kSignKey) {
                double v = 0;
                if (number(word, v) && v < 0)
                    negative = true;
                continue;
            }
            // These keys hold one word per direction: three words in a row go to slots 0, 1 and 2,
            // and a fourth would start again at slot 0. A word under the remaining keys is shared
            // by all three directions.
            if (header == 1 || header == 4 || header == kVectorKey) {
                pending[static_cast<std::size_t>(slot)] = word;
                slot = (slot + 1) % 3;
            } else {
                if (header == 3)
                    word = ar::SignRemoved(word);
                pending = {word, word, word};
            }
            // Slots filled by earlier words of the same key are written again with the same text;
            // slots still empty are passed over, so they do not blank an axis.
            for (std::size_t n = 0; n < 3; ++n) {
                if (pending[n].isEmpty())
                    continue;
                if (header == kVectorKey) {
                    actualOf(*ijk[n])->setActualInfo(0, pending[n]);
                    continue;
                }
                if (header > 8)
                    continue;
                const ColumnHeader& h = t.MeasurementHeaders[static_cast<std::size_t>(header)];
                if (h.IsAxisValue) {
                    xyz[n]->setAxisInfo(h.InfoIndex, pending[n]);
                } else {
                    const std::shared_ptr<clsActual> actual = actualOf(*xyz[n]);
                    // The count in field 6 goes up only while actual field 3 is blank, so the test
                    // has to come before the store below.
                    if (header == 5 && ar::IsBlank(actual->ActualInfo(3)))
                        xyz[n]->setAxisInfo(6, xyz[n]->AxisInfo(6).ToDouble() + 1);
                    actual->setActualInfo(h.InfoIndex, pending[n]);
                }
            }
        }

        // Tells whether a direction has a value at all. Text that is not a number still counts as
        // present and yields 0; without a value the target is left untouched, so callers set it to
        // 0 first.
        const auto measured = [&](const clsAxis& axis, double* v) {
            const std::shared_ptr<clsActual> a = axis.Actual(sampleID);
            if (!a || ar::IsBlank(a->ActualInfo(0)))
                return false;
            double d = 0;
            if (v)
                *v = number(a->ActualInfo(0).ToString(), d) ? d : 0;
            return true;
        };
        const auto add = [&](const std::shared_ptr<clsAxis>& axis, const QString& name, long kind, long index) {
            long idx = index;
            if (kind >= 1 && kind <= 18 && idx >= 0) {
                AR_ParseAxisInfoSet(line, *axis, kind, idx);
            } else {
                axis->setAxisInfo(2, name);
                axis->setAxisInfo(11, kind);
            }
            AR_ParseAxisBonusApplicable(axis, name);
            columnAxisFinish(axis, feature, name);
            // The name is written again after the finishing steps, so the axis joins the feature
            // under this name whatever they left in the field.
            axis->setAxisInfo(2, name);
            feature.AxisAdd(axis, feature.AxisIDGetNext());
        };

        if (axisKind >= 1 && axisKind <= 18 && axisIndex >= 0) {
            const QString name = t.AxesList[static_cast<std::size_t>(axisKind)].Names.Items[static_cast<std::size_t>(axisIndex)].TextUpper;
            double v = 0;
            // The first of X and Y with a value other than zero supplies the axis, and Z is the
            // fallback. Values 0, 12.5, 0 pick Y; 0, 0, 7 pick Z, and so do three zeros.
            std::size_t which = 2;
            for (std::size_t n = 0; n < 2; ++n)
                if (measured(*xyz[n], &v) && v != 0) {
                    which = n;
                    break;
                }
            add(xyz[which], name, axisKind, axisIndex);
            return true;
        }

        static const char* const kNames[3] = {"X", "Y", "Z"};
        int added = 0;
        for (std::size_t n = 0; n < 3; ++n) {
            const bool present = measured(*xyz[n], nullptr);
            // Z is added even without a value when X and Y were both absent, so the feature never
            // ends up without an axis.
            if (present || (n == 2 && added == 0)) {
                add(xyz[n], QLatin1String(kNames[n]), 3, -1);
                ++added;
            }
        }
        // Only a point measured in all three directions has a distance from nominal. Deviations of
        // 0.3, 0.4 and 0 give the square root of 0.25, so 0.5, or -0.5 when the sign column was
        // negative.
        if (added == 3) {
            double sum = 0;
            for (const auto& axis : xyz) {
                double nominal = 0, value = 0;
                number(axis->AxisInfo(3).ToString(), nominal);
                measured(*axis, &value);
                sum += (value - nominal) * (value - nominal);
            }
            // Rounding to 12 decimals removes binary noise from the root before the value is
            // stored.
            double distance = std::round(std::sqrt(sum) * 1e12) / 1e12;
            if (negative)
                distance = -distance;
            auto vector = std::make_shared<clsAxis>();
            const TemplateList& profile = t.AxesList[14].Names;
            vector->setAxisInfo(2, QStringLiteral("Vector Dev"));
            vector->setAxisInfo(11, 14);
            if (profile.Upper >= 0)
                vector->setAxisInfo(12, profile.Items[0].Text);
            // The deviation is itself the measured value, so its nominal is 0. The tolerances are
            // borrowed from the X axis.
            vector->setAxisInfo(3, 0);
            vector->setAxisInfo(4, xyz[0]->AxisInfo(4));
            vector->setAxisInfo(5, xyz[0]->AxisInfo(5));
            actualOf(*vector)->setActualInfo(0, distance);
            AR_ParseAxisGDTInfo(*vector, false);
            DIAXParseProfile(feature, *vector, sampleID, QStringLiteral("Vector Dev"));
            feature.AxisAdd(vector, feature.AxisIDGetNext());
        }
        return true;
    });
}

bool clsAddRemoveFiles::AR_DSAddTarus()
{
    return vq::Trap(Label("AR_DSAddTarus"), false, [&] {
        // This has to come before the first line is read, because AR_ParseAxisTarus files its
        // values under the staged sample's ID.
        StagedSample()->setSampleID(AR_SMGetID());
        AR_ParseMeasHeader(QString(), true);

        ar::Block block;
        QString previousID;
        long cursor = ReportLength() > 0 ? 1 : 0;
        QString line = AR_LineCurrent(cursor);
        bool last = false;
        while (!last) {
            long axisKind = 0, axisIndex = -1;
            long kind = LT_EOFMarker;
            // Position 0, as in an empty report, and a line holding only character 26 (Ctrl-Z)
            // both count as the end. The end also adds the open block, then stops the loop.
            if (cursor > 0 && line != QString(QChar(26)))
                kind = AR_LineType(line, false, axisKind, axisIndex, cursor);
            if ((kind == LT_MeasHeader || kind == LT_Text) && block.axes)
                block.pending = true;
            else if (kind == LT_FeatureDivider)
                block.pending = true;
            else if (kind == LT_EOFMarker) {
                block.pending = true;
                last = true;
            }
            const bool ignored = kind == LT_PageDivider || kind == LT_StripChars || kind == LT_SkipLine;
            if (!ignored && block.pending) {
                columnBlockAdd(block, previousID);
            }

            bool gather = !last && kind != LT_StripChars;
            if (kind == LT_Axis) {
                long entry = 0, index = -1;
                // The name is parsed first because it supplies the template entry for the axis
                // step; the kind and index reported by AR_LineType are not used here. Any earlier
                // characteristic was already added above, as each axis line leaves its block
                // pending.
                AR_ParseFeatureTarus(line, *block.feature, entry, index);
                AR_ParseAxisTarus(line, *block.feature, entry, index);
                block.axes = true;
                block.pending = true;
            } else if (kind == LT_MeasHeader) {
                // The shared tolerance, bonus and balloon state is cleared only while feature
                // field 12 is zero, and before the new characteristic is parsed, so that its
                // results are not wiped.
                if (block.feature->FeatureInfo(12).ToDouble() == 0) {
                    CharacteristicGDT.Clear();
                    MeasureMaxPendingBonus[0] = 0;
                    BalloonMemory.clear();
                }
                const QString trimmed = line.trimmed();
                const qsizetype space = trimmed.indexOf(u' ');
                AR_ParseCharacteristic(space < 0 ? trimmed : trimmed.left(space), *block.feature);
                block.marks.characteristic = true;
            } else if (kind == LT_Text) {
                // Classifying and parsing work on a copy, so the line collected below is the one
                // that was read.
                QString text = line;
                const long textKind = AR_LineTypeText(text, true);
                if (textKind == TL_Note)
                    AR_ParseNote(text);
                else if (textKind == TL_SectionTitle || textKind == TL_SectionNote) {
                    textKind == TL_SectionTitle ? AR_ParseSectionTitle(text) : AR_ParseSectionNote(text);
                    block.marks.section = true;
                }
                gather = gather && textKind != TL_MEAxis && textKind != TL_Note;
            }
            if (gather)
                block.collect(line);
            if (!last)
                line = AR_LineDown(cursor);
        }
        return true;
    });
}
