/*
 * Answers questions about gControls by region and fills lists and fields for other windows. The
 * look-ups walk the collection's keys, resolve each to its control and compare its container with
 * the region. The file list keeps the last folder listing between calls, so a call that names a
 * folder also serves later ones that name none. Of the two data procedures, one shows session and
 * specification names in bound controls, the other loads setting 124 into the program state.
 */
#include "basMiscFormDesign.h"

#include "ProgramState.h"
#include "SpecState.h"
#include "basMisc.h"
#include "basMiscCTFile.h"
#include "basSettings.h"
#include "basSettingsTable.h"
#include "basVelquor.h"
#include "clsControls.h"
#include "clsUtilix.h"
#include "SettingFields.h"

#include <QMetaProperty>

namespace {

QString label(const char* procedure) { return QStringLiteral("basMisc: ") + QLatin1String(procedure); }

const QString kNone = QStringLiteral("[None]");

// The listing of the folder MCCTListFill was last given.
UtxFilesRef& listedFiles()
{
    // Outlives the call, so MCCTListFill can filter one folder listing for several regions.
    static UtxFilesRef files;
    return files;
}

// The key of the region's page-region member, "" when there is none.
QString regionKey(long region)
{
    if (!gControls)
        return QString();
    for (const QString& key : gControls->ControlKeys(ctRegion)) {
        const auto c = gControls->Control(key);
        if (c && c->Container() == region)
            return key;
    }
    return QString();
}

// Puts the text into a label's caption or a text box's text (a multi-line box names it
// "plainText", the others "text").
void showText(QObject* object, const QString& text)
{
    if (!object)
        return;
    const char* property = object->metaObject()->indexOfProperty("plainText") >= 0 ? "plainText" : "text";
    object->setProperty(property, text);
}

} // namespace

FDServiceHooks& FDServices() { return vq::HookTableNamed<FDServiceHooks>("FDServices"); }

QString MCCTGetID(long region)
{
    return vq::Trap(label("MCCTGetID"), QString(), [&] { return regionKey(region); });
}

QString MCCTNameGet(long region)
{
    return vq::Trap(label("MCCTNameGet"), QString(), [&] {
        const QString key = regionKey(region);
        // regionKey returns only a key whose control it has resolved, so no null test follows
        // here.
        return key.isEmpty() ? QString() : gControls->Control(key)->Name();
    });
}

vq::Variant MCCNListbyContainer(long region)
{
    return vq::Trap(label("MCCNListbyContainer"), vq::Variant(), [&] {
        std::vector<vq::Variant> keys;
        if (gControls)
            for (const QString& key : gControls->ControlKeys(ctCheckBox)) {
                const auto c = gControls->Control(key);
                if (c && c->Container() == region)
                    keys.emplace_back(key);
            }
        // Callers have to test for Empty before using the result as an array; a missing collection
        // gives the same answer as a region without controls.
        return keys.empty() ? vq::Variant() : vq::Variant(vq::VArray::FromList(keys));
    });
}

bool MCCTListFill(CTListContent& list, long region, const QString& folder, const QString& currentName,
                  long heightLimit)
{
    // Reset outside the trap, so that even a failed call leaves a list with [None] as its first
    // item.
    list = CTListContent{};
    list.Items << kNone;
    const bool ok = vq::Trap(label("MCCTListFill"), false, [&] {
        clsUtilix& utx = Utilix();
        if (!folder.isEmpty())
            listedFiles() = utx.FilList(folder);
        const UtxFilesRef files = listedFiles();
        const QString extension = gProgramState().RegionFileExtension.at(static_cast<std::size_t>(region)).toUpper();
        const QString current = currentName.toUpper();
        if (files)
            for (const UtxFileRef& file : *files) {
                const QString name = file->Name();
                // Only the last dot separates the extension, so a file a.b.x is listed as a.b when
                // the region's extension is x.
                const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
                if (dot < 0 || name.mid(dot + 1).toUpper() != extension)
                    continue;
                if (heightLimit > 0) {
                    // A height that is not a number counts as 0, like a missing one.
                    double height = 0;
                    if (!vq::ParseNumber(INICTValueRead(file->Path(), QStringLiteral("Main"), QStringLiteral("Height"),
                                                        QStringLiteral("0")),
                                         &height))
                        height = 0;
                    // The limit itself is allowed: with 2000, a height of 2000 stays and 2001 is
                    // left out.
                    if (height > heightLimit)
                        continue;
                }
                list.Items << name.left(dot);
                // Items already holds the new name, so its index is the size less one; the first
                // match wins when names differ only in case.
                if (list.Selected < 0 && name.left(dot).toUpper() == current)
                    list.Selected = static_cast<int>(list.Items.size()) - 1;
            }
        return true;
    });
    // Index 0 is [None], the choice when no file matched or an error cut the loop short.
    if (list.Selected < 0)
        list.Selected = 0;
    list.Enabled = list.Items.size() > 1;
    return ok;
}

vq::Variant MCDataFileUpdate()
{
    return vq::Trap(label("MCDataFileUpdate"), vq::Variant(), [&] {
        if (!gControls)
            return vq::Variant(true);
        clsUtilix& utx = Utilix();
        const QString session = gProgramState().SessionFile;
        for (const QString& key : gControls->ControlKeys(ctCheckBox)) {
            const auto c = gControls->Control(key);
            if (!c)
                continue;
            const QString field = c->DataField();
            // The prefix is matched with its case; the digits after it choose the text, so MC07
            // gives 7 and the session's file name.
            if (field.left(2) != QLatin1String("MC"))
                continue;
            QString text;
            switch (static_cast<long>(INILeadingNumber(field.mid(2)))) {
            case 7:
                if (!session.isEmpty())
                    text = utx.FilName(session);
                break;
            case 8:
                text = session;
                if (!text.isEmpty() && FDServices().DataFieldShortPath)
                    text = FDServices().DataFieldShortPath(text, c->Height(), c->Width());
                break;
            case 10:
                if (!gSpecState().SpecName.isEmpty())
                    text = utx.FilName(gSpecState().SpecName);
                break;
            default: break;
            }
            if (!text.isEmpty())
                showText(c->Object(), text);
        }
        return vq::Variant(true);
    });
}

bool MCDataFieldsDCInitialize()
{
    return TrapQuiet70(label("MCDataFieldsDCInitialize"), [] {
        auto& fields = gProgramState().DCDataFields;
        // Clearing first means that an error halfway leaves the later entries blank instead of
        // keeping older texts.
        fields.fill(DCDataField{});
        for (long i = 1; i <= 15; ++i) {
            // The display name is quoted when it holds a comma; the text is the rest of the record.
            const QStringList parts = vq::SettingFieldsSplit(INIValueGet(124, i).ToString(), 2);
            // A missing part comes back as an empty string, so a record without a comma has a
            // title and no text.
            fields[i].Title = parts.value(0);
            fields[i].Text = parts.value(1).replace(QLatin1Char('\t'), QStringLiteral("\r\n"));
        }
        return true;
    });
}
