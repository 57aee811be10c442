// Chart links: the text an image control keeps to name its chart, written, read and drawn.
#include "basCharting.h"

#include "ChartPictureSurface.h"
#include "DataMatrixGlobals.h"
#include "PictureBox.h"
#include "RuntimeError.h"
#include "Units.h"
#include "clsChart.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"

#include <QRegularExpression>

using vq::Variant;

namespace {

// Marks a slot's text as a chart link; CHChartImageGetID rejects a text that does not begin with
// it.
const QString kLinkStart = QStringLiteral("[CHI]");
const QString kFeatureMark = QStringLiteral("~FT");
const QString kAxisMark = QStringLiteral("~AX");

QString label(const char* procedure) { return QStringLiteral("basCharting: ") + QLatin1StringView(procedure); }

// The link form of a feature's match ID: the match ID followed directly by the occurrence.
QString featureMatchID(const clsFeature& feature)
{
    // Writing and searching both go through this form, because featureOfMatchID compares the
    // joined text as a whole.
    return feature.FeatureInfo(0).ToString() + feature.FeatureInfo(1).ToString();
}

// Builds the match text of each feature in key order and returns the id of the first that equals
// matchID. An empty matchID finds nothing, so a blank part of a link is never matched to a
// feature.
QString featureOfMatchID(const std::shared_ptr<clsDataMatrix>& matrix, const QString& matchID)
{
    if (!matrix || matchID.isEmpty())
        return QString();
    for (const QString& id : matrix->FeatureKeys())
        if (featureMatchID(*matrix->Feature(id)) == matchID)
            return id;
    return QString();
}

// Feature and axis match IDs of a pair of ids ("" for ids that are not there).
void matchIDs(const std::shared_ptr<clsDataMatrix>& matrix, const QString& featID, const QString& axisID,
              QString& featureMatch, QString& axisMatch)
{
    // Both outputs are overwritten in every case. Axes are reached only through their feature, so
    // without a feature the axis match is blank as well.
    const std::shared_ptr<clsFeature> feature = matrix && !featID.isEmpty() ? matrix->Feature(featID) : nullptr;
    featureMatch = feature ? featureMatchID(*feature) : QString();
    axisMatch = feature && !axisID.isEmpty() ? feature->AxisAXGetMatchID(axisID) : QString();
}

// The text of `text` from `from` to the next `mark` (or the end); `from` moves past the mark.
QString takeUntil(const QString& text, qsizetype& from, const QString& mark)
{
    // Given "3~FTA1" and from 0, the mark "~FT" is found at 1, so the part is "3" and from becomes
    // 4. When the mark is missing, the whole rest is returned and from lands at the end, so later
    // calls return empty parts and a link cut short reads as blank IDs.
    const qsizetype at = text.indexOf(mark, from);
    const QString part = text.mid(from, at < 0 ? -1 : at - from);
    from = at < 0 ? text.size() : at + mark.size();
    return part;
}

// Turns match IDs back into the ids of the data now loaded. The axis is searched only within the
// feature found, so featID can come back filled while axisID is empty.
void resolve(const std::shared_ptr<clsDataMatrix>& matrix, const QString& featureMatch, const QString& axisMatch,
             QString& featID, QString& axisID)
{
    featID = featureOfMatchID(matrix, featureMatch);
    const std::shared_ptr<clsFeature> feature = featID.isEmpty() ? nullptr : matrix->Feature(featID);
    axisID = feature ? feature->AxisMatchIDGetAxis(axisMatch) : QString();
}

void drawLinkMissing(vq::PictureBox* picture)
{
    ChartPictureSurface surface(picture);
    // Scaling to the box's own twips keeps the text offset of 100 the same whatever the size of
    // the box.
    surface.Scale(0, 0, picture->WidthTwips(), picture->HeightTwips());
    ChartFont font;
    font.Size = 10;
    surface.Text(100, 100, QStringLiteral("Chart Link Missing"), font, vq::vbGrayText);
}

} // namespace

QString CHChartLinkBuild(long chartType, const QString& featID, const QString& axisID, const QString& specFeatID,
                         const QString& specAxisID)
{
    return vq::Trap(label("CHChartLinkBuild"), QString(), [&] {
        QString feature, axis, specFeature, specAxis;
        matchIDs(gDataMatrix, featID, axisID, feature, axis);
        matchIDs(gSpecMatrix, specFeatID, specAxisID, specFeature, specAxis);
        // All four marks are written even when a part is blank, because the reader tells the parts
        // apart by position alone. Kind 2 with feature match "A1", axis match "X,1" and no
        // specification gives "[CHI]2~FTA1~AXX,1~FT~AX".
        return kLinkStart + QString::number(chartType) + kFeatureMark + feature + kAxisMark + axis + kFeatureMark +
               specFeature + kAxisMark + specAxis;
    });
}

bool CHChartImageGetID(const QString& dataField, QString& featID, QString& axisID, long& chartType,
                       QString& specFeatID, QString& specAxisID)
{
    return vq::Trap(label("CHChartImageGetID"), false, [&] {
        // Exactly two digits are accepted: "IM07" reads slot 7, while "IM7" is refused.
        static const QRegularExpression kImageField(QStringLiteral("^IM(\\d\\d)$"));
        const QRegularExpressionMatch field = kImageField.match(dataField);
        if (!field.hasMatch() || !gDataMatrix)
            return false;
        const QString text = gDataMatrix->ImageInfo(field.captured(1).toLong()).ToString();
        if (!text.startsWith(kLinkStart))
            return false;
        qsizetype at = kLinkStart.size();
        bool isNumber = false;
        const QString kindText = takeUntil(text, at, kFeatureMark);
        chartType = kindText.trimmed().toLong(&isNumber);
        // A kind that is not a number becomes -1 and so fails the range test below, before the id
        // outputs are touched.
        if (!isNumber)
            chartType = -1;
        if (chartType < CT_Individuals || chartType > CT_Target)
            return false;
        const QString featureMatch = takeUntil(text, at, kAxisMark);
        const QString axisMatch = takeUntil(text, at, kFeatureMark);
        const QString specFeatureMatch = takeUntil(text, at, kAxisMark);
        const QString specAxisMatch = text.mid(at);
        resolve(gDataMatrix, featureMatch, axisMatch, featID, axisID);
        // Cleared first, so a link without a specification part cannot leave the caller's earlier
        // ids standing.
        specFeatID.clear();
        specAxisID.clear();
        if (!specFeatureMatch.isEmpty())
            resolve(gSpecMatrix, specFeatureMatch, specAxisMatch, specFeatID, specAxisID);
        // Only the data axis decides success; a specification that is not found merely leaves its
        // ids empty.
        return !axisID.isEmpty();
    });
}

// The ids and the kind are copies, so a choice or a stored link can replace them without reaching
// the caller. A selection or a paste first stores a link and then draws, while a plain load draws
// from the ids given or, if one is missing, from the stored link.
bool CHChartImageLoad(vq::PictureBox* picture, bool select, QString featID, QString axisID, long chartType,
                      const QString& dataField, bool chartImagePrint, bool fromClipboard, QString specFeatID,
                      QString specAxisID)
{
    return vq::Trap(label("CHChartImageLoad"), false, [&] {
        if (!picture)
            return false;
        if (select || fromClipboard) {
            if (select) {
                ChartSelection choice{chartType, featID, axisID, specFeatID, specAxisID};
                const auto& choose = CHServices().ChartSelect;
                // When the user changes nothing, the ids passed in stay in force and are linked
                // again below.
                if (choose && choose(choice)) {
                    chartType = choice.ChartType;
                    featID = choice.FeatID;
                    axisID = choice.AxisID;
                    specFeatID = choice.SpecFeatID;
                    specAxisID = choice.SpecAxisID;
                }
            }
            // A link is stored only for a complete pair, so a cancelled choice without ids does
            // not overwrite the link already there.
            if (!featID.isEmpty() && !axisID.isEmpty()) {
                const auto& store = CHServices().DataFieldSet;
                if (store)
                    store(picture, CHChartLinkBuild(chartType, featID, axisID, specFeatID, specAxisID));
            }
        }
        if (featID.isEmpty() || axisID.isEmpty()) {
            QString field = dataField;
            if (field.isEmpty() && CHServices().ControlDataField)
                field = CHServices().ControlDataField(picture->Tag());
            // The result can be ignored, since the tests on the ids below catch a link that could
            // not be read.
            CHChartImageGetID(field, featID, axisID, chartType, specFeatID, specAxisID);
        }
        // The old image goes before the checks, so a failed load does not leave the previous chart
        // on show.
        picture->setPicture(QImage());
        if (featID.isEmpty() || axisID.isEmpty())
            return false;
        // A link yields ids only after its kind passed this same test, so this catches a kind
        // passed in or chosen. For print the box stays empty instead of showing the message.
        if (chartType < CT_Individuals || chartType > CT_Target) {
            if (!chartImagePrint)
                drawLinkMissing(picture);
            return false;
        }
        return CHChartDraw(picture, chartType, featID, axisID, false,
                           CHChartTitleGet(chartType, featID, axisID, false, true, specFeatID, specAxisID), false,
                           Variant(), true, chartImagePrint, specFeatID, specAxisID);
    });
}
