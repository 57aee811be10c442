// The written form of the session file's values, shared by its writer and its reader.

#include "basDataInterfaceFileInternal.h"

#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"

#include <QSet>
#include <QStringList>

namespace difile {

namespace {

constexpr QStringView kNothing = u"[~]";
constexpr QStringView kTab = u"[TAB]";

} // namespace

Tag TagOf(QStringView field)
{
    struct Known {
        const char16_t* text;
        Tag tag;
    };
    static constexpr Known known[] = {
        {u"AC:", Tag::AC},   {u"AX:", Tag::AX},   {u"FT:", Tag::FT},     {u"SM:", Tag::SM},   {u"SMR:", Tag::SMR},
        {u"DM:", Tag::DM},   {u"HD:", Tag::HD},   {u"IM:", Tag::IM},     {u"PL:", Tag::PL},   {u"SAX:", Tag::SAX},
        {u"SPL:", Tag::SPL}, {u"SFT:", Tag::SFT}, {u"SSM:", Tag::SSM},   {u"SSMR:", Tag::SSMR}, {u"SDM:", Tag::SDM},
        {u"SAC:", Tag::SAC}, {u"SIM:", Tag::SIM},
    };
    if (field.size() < 3 || field.size() > 5 || field.back() != u':')
        return Tag::None;
    for (const Known& k : known)
        if (field == QStringView(k.text))
            return k.tag;
    return Tag::None;
}

QString ValueWritten(const QString& text, bool* extended)
{
    if (text == QLatin1String("~")) {
        *extended = true;
        return text + kNothing.toString();
    }
    QString out;
    out.reserve(text.size() + 8);
    // Every line but the last of a value ends a line of the file, where a reader takes a field
    // that is a record tag for the end of the record.
    const auto lineEnd = [&] {
        const qsizetype start = out.lastIndexOf(QLatin1Char('\n')) + 1;
        if (IsRecordTag(QStringView(out).mid(start, out.size() - start - 1))) {
            out.insert(out.size() - 1, kNothing);
            *extended = true;
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\t') {
            out += kTab;
        } else if (c == u'\n') {
            // A bare LF (as text boxes give) is written CR LF like every other line end.
            if (out.isEmpty() || out.back() != u'\r')
                out += u'\r';
            lineEnd();
            out += c;
        } else if (c == u'[' && (QStringView(text).mid(i).startsWith(kTab) || QStringView(text).mid(i).startsWith(kNothing))) {
            out += c;
            out += kNothing;
            *extended = true;
        } else {
            out += c;
        }
    }
    return out;
}

QString ValueRead(QStringView field, bool extended)
{
    if (!field.contains(u'['))
        return field.toString();
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QStringView rest = field.mid(i);
        if (rest.startsWith(kTab)) {
            out += u'\t';
            i += kTab.size() - 1;
        } else if (extended && rest.startsWith(kNothing)) {
            i += kNothing.size() - 1;
        } else {
            out += field[i];
        }
    }
    return out;
}

long PPAPItemCount(const clsDataMatrix& matrix)
{
    QSet<QString> items;
    for (const QString& featureID : matrix.FeatureKeys()) {
        const std::shared_ptr<clsFeature> feature = matrix.Feature(featureID);
        for (const QString& axisID : feature->AxisKeys()) {
            if (axisID == kProfileWorstCaseAxisID)
                continue;
            const vq::Variant item = feature->Axis(axisID)->AxisInfoStored(30);
            if (!item.IsEmpty() && !item.IsNull() && !item.ToString().isEmpty())
                items.insert(item.ToString());
        }
    }
    return static_cast<long>(items.size());
}

} // namespace difile
