/*
 * Lays out the PPAP grid item by item and reports gaps in the item numbering. A load empties the
 * shared gGridInfo record, has the layout and the cell store set up, and then fills; the fill
 * takes its first row from that record, so the order is fixed. Fill and item check both read the
 * loaded specification, or the data matrix when there is none. The fill also runs without a grid
 * and then only counts the rows by the same steps.
 */
#include "GridPPAPFill.h"

#include "DataMatrixGlobals.h"
#include "FlexGrid.h"
#include "GridCharts.h"
#include "GridFill.h"
#include "GridLayout.h"
#include "MainEnablingTable.h"
#include "RuntimeError.h"
#include "SpecState.h"
#include "basDataInterfacePPAP.h"
#include "basMisc.h"
#include "basSettings.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "clsPrintJobAxis.h"
#include "clsPrintJobItem.h"

#include "clsMouseStyle.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

QString label(const char* name) { return QStringLiteral("frmVelquor: ") + QLatin1String(name); }

const QString kCrLf = QStringLiteral("\r\n");

bool specificationLoaded() { return !gSpecState().SpecName.isEmpty(); }

// The matrix the items come from: the specification when one is loaded.
clsDataMatrix* itemSource() { return specificationLoaded() ? gSpecMatrix.get() : gDataMatrix.get(); }

// Negative nominals shown as the drawing gives them, for as long as the fill runs.
struct MirrorWhileFilling {
    explicit MirrorWhileFilling(bool on)
    {
        gMirrorNegNominal = on && std::fabs(INIValueGet(305).ToDouble()) != 0;
    }
    // Runs after a cancel or an error too, so the global flag does not outlast the fill. It is set
    // to false, not to its earlier value, so two of these must not overlap.
    ~MirrorWhileFilling() { gMirrorNegNominal = false; }
    MirrorWhileFilling(const MirrorWhileFilling&) = delete;
    MirrorWhileFilling& operator=(const MirrorWhileFilling&) = delete;
};

// The whole number an item number starts with (its leading digits, so "12E3" is item 12 as the
// sort sees it); 0 when it starts with none. Digits beyond any drawing's range are held at a
// bound the counting below stays exact with.
long long leadingWhole(const QString& number)
{
    // At most ten times this bound plus 9 is computed, about 10^16, which fits a long long, and so
    // does the n + 1 of the item check.
    constexpr long long kLimit = 1000000000000000LL;
    const QString text = number.trimmed();
    long long value = 0;
    for (qsizetype i = 0; i < text.size() && text[i].isDigit(); ++i)
        value = std::min(kLimit, value * 10 + text[i].digitValue());
    return value;
}

QStringList referencesOf(const clsPrintJobItem& item)
{
    QStringList keys;
    const vq::Variant e = item.AxisEnum();
    if (e.IsArray())
        for (const vq::Variant& k : e.Array().Data())
            keys << k.ToString();
    return keys;
}

} // namespace

bool VQ_FGPPAPDataFill(vq::FlexGrid* g, long& rows, const GridFillProgress* progress)
{
    // Read before the fill turns drawing off, so that only a grid that was drawing is switched
    // back on; a load that arrives with drawing off keeps it off.
    const bool redrawWasOn = g && g->Redraw();
    bool ok = false;
    {
        clsMouseStyle mouse;
        // A cursor needs a GUI application; under a plain QCoreApplication the cast gives null and
        // the hourglass is left out.
        if (g && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            mouse.setStyle(vbHourglass);
        ok = vq::Trap(label("VQ_FGPPAPDataFill"), false, [&] {
            if (g) {
                g->setRedraw(false);
                VQ_FGADChartInitialize(gdPPAP, *g);
            }
            VQ_FGADWriteTitleSame(QString(), 0, true, false);
            // Counting starts below the fixed rows, so the result includes them: 2 fixed rows and
            // one item with 3 axis rows and its divider give 6.
            long row = gGridInfo[gdPPAP].lngFixedRows;
            const bool spec = specificationLoaded();
            clsDataMatrix* source = itemSource();
            const PPAPItemList items = source ? DIMXPPAPItemList(*source) : PPAPItemList();
            const QString progressText = spec ? QStringLiteral("Specification Data") : QStringLiteral("PPAP Data");
            if (progress && progress->start)
                progress->start(items.Count());
            const MirrorWhileFilling mirror(items.Count() > 0);
            const QStringList keys = items.Keys();
            for (int i = 0; i < keys.size(); ++i) {
                const std::shared_ptr<clsPrintJobItem> item = items.Value(keys[i]);
                const QString message = progressText + QStringLiteral(" - Item ") + item->ItemInfo(1).ToString();
                QString lastFeature;
                for (const QString& key : referencesOf(*item)) {
                    // Asked before each axis, but with the item's index, so one item can report
                    // the same step several times. A true answer is a cancel: it leaves both
                    // loops, and rows keeps the caller's value.
                    if (progress && progress->step && progress->step(i, message))
                        return false;
                    const std::shared_ptr<clsPrintJobAxis> reference = item->Axis(key);
                    const QString featureID = reference->AxisInfo(0).ToString();
                    const QString axisID = reference->AxisInfo(1).ToString();
                    lastFeature = featureID;
                    row += VQ_FGADWriteAxis(g, featureID, axisID, row, false, gdPPAP);
                    if (!spec)
                        continue;
                    const std::shared_ptr<clsFeature> feature = source->Feature(featureID);
                    const std::shared_ptr<clsAxis> axis = feature ? feature->Axis(axisID) : nullptr;
                    const vq::Variant places = axis ? axis->AxisPlaceEnum() : vq::Variant();
                    if (places.IsArray())
                        for (const vq::Variant& place : places.Array().Data())
                            row += VQ_FGADWriteAxis(g, featureID, axisID, row, false, gdPPAP, place.ToString());
                }
                // The divider carries the feature of the item's last axis, or an empty name when
                // the item had none, and takes exactly one row.
                VQ_FGADWriteTitle(g, lastFeature, rkBlank, row, gdPPAP);
                ++row;
            }
            rows = row;
            return true;
        });
    }
    if (g && redrawWasOn && !g->Redraw())
        g->setRedraw(true);
    return ok;
}

bool VQ_FGPPAPGridLoad(vq::FlexGrid& g, const GridFillProgress* progress)
{
    bool finished = true;
    vq::TrapOk(label("VQ_FGADDataLoadSD"), [&] {
        gGridInfo[gdPPAP] = GridInfo{};
        VQ_FGInfoInitialize(gdPPAP);
        VQ_FGGridInitialize(gdPPAP, g, true);
        gGridInfo[gdPPAP].lngLineStatTitleCol = 0;
        long rows = 0;
        finished = VQ_FGPPAPDataFill(&g, rows, progress);
    });
    return finished;
}

bool PPAPItemCheckText(const QStringList& numbers, QString& text, const std::function<bool()>& askContinue)
{
    text.clear();
    if (numbers.isEmpty()) {
        text = QStringLiteral("No items found.");
        return true;
    }
    // The list is sorted, so its last entry gives the top of the range. An entry such as "A1" has
    // no leading digits, gives 0 and ends the check here.
    const long long n = leadingWhole(numbers.back());
    if (n <= 0) {
        text = QStringLiteral("No Item Range Found (Possible Cause - Alpha Numeric Item Numbers)");
        return true;
    }
    text = QStringLiteral("Items Range From ") + numbers.front() + QStringLiteral("  to ") + numbers.back() + kCrLf;
    std::vector<long long> present;
    for (const QString& number : numbers) {
        const long long k = leadingWhole(number);
        if (k > n)
            text += QStringLiteral("Item ") + number + QStringLiteral("  out of Sync") + kCrLf;
        else if (k >= 1)
            present.push_back(k);
    }
    std::sort(present.begin(), present.end());
    // Items such as "12A" and "12B" both give 12. Counted twice they would make missing too small.
    present.erase(std::unique(present.begin(), present.end()), present.end());
    // The gaps are counted, not walked: item 1 and item 1000000 make one line per listed number.
    const long long missing = n - static_cast<long long>(present.size());
    // Without an askContinue function the report goes on. On false the text already begun is not a
    // report, and the caller must drop it.
    if (missing >= 1000 && askContinue && !askContinue())
        return false;
    long long listed = 0, previous = 0;
    present.push_back(n + 1);
    for (const long long next : present) {
        // Walks the gap between two present numbers: for items 1, 2 and 5 the missing count is 2,
        // and with previous 2 and next 5 it lists 3 and 4.
        for (long long m = previous + 1; m < next && listed < kItemCheckListed; ++m, ++listed)
            text += QStringLiteral("Item ") + QString::number(m) + QStringLiteral("  Not Found") + kCrLf;
        previous = next;
        if (listed >= kItemCheckListed)
            break;
    }
    // With 1500 missing, 1000 are listed and this line counts the other 500.
    if (missing > listed)
        text += QStringLiteral("... and ") + QString::number(missing - listed) + QStringLiteral(" more items  Not Found") +
                kCrLf;
    if (missing == 0)
        text += QStringLiteral("No Missing Items Found");
    return true;
}

bool VQ_PPAPItemCheck()
{
    return vq::Trap(label("VQ_PPAPItemCheck"), false, [&] {
        clsDataMatrix* source = itemSource();
        QStringList numbers;
        if (source) {
            const PPAPItemList items = DIMXPPAPItemList(*source);
            items.ForEach([&](const QString&, const std::shared_ptr<clsPrintJobItem>& item) {
                numbers << item->ItemInfo(1).ToString();
            });
        }
        QString text;
        const bool reported = PPAPItemCheckText(numbers, text, [&] {
            // 6 is the answer of the Yes button; any other ends the check without a report.
            return MCMsgBox(QStringLiteral("Missing Item Check"),
                            QStringLiteral("There are at least a thousand items missing.\r\n\r\nDo you wish to continue?"),
                            mbYesNo | mbQuestion) == 6;
        });
        if (!reported)
            return false;
        MCMsgBox(QStringLiteral("PPAP Item Check"), text, mbInformation);
        return true;
    });
}
