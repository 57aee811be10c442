// The pages under Form Designs, Projects and Templates in the dialog: what they show of the
// file being edited, what Save and Cancel do with it, and pictures of every page.
#include "SettingsDialogWidgetTest.h"

#include "SettingsPages.h"

TEST_F(frmSettingsTest, ScreenshotsOfTheKindPages)
{
    prepare();
    show(1, [&](frmSettings& d) {
        for (const SettingsNode& n : SettingsTreeNodes(false)) {
            if (n.parentKind < 0 || QString::fromLatin1(n.key) == QString::fromLatin1(n.text))
                continue;
            ASSERT_TRUE(d.ST_TabSelect(n.key)) << n.key;
            vqtest::GrabSave(&d, QStringLiteral("frmSettings_") + QString::fromLatin1(n.key));
        }
    }, DialogTestHook::Click("cmdAction(1)"));
}
