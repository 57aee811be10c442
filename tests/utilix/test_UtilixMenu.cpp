// Popup menus from structure rows.
#include "UtilixTestSupport.h"

#include "clsUtilixMenu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

namespace {

using UtilixMenuTest = UtilixTest;

tpMNUStructureGroup row(int id, const QString& parent, const QString& text, bool check = false,
                        bool disabled = false, bool hide = false)
{
    return tpMNUStructureGroup{id, parent, text, check, disabled, hide};
}

QStringList texts(const QMenu& menu)
{
    QStringList out;
    for (const QAction* a : menu.actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

TEST_F(UtilixMenuTest, SubmenuSeparatorAndItem)
{
    const auto menu = utx::MenuBuild({row(0, "", "File>"), row(11, "File", "Open"), row(0, "", "-"), row(99, "", "Exit")});
    EXPECT_EQ(texts(*menu), QStringList({"File", "-", "Exit"}));
    const QMenu* file = menu->actions()[0]->menu();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(texts(*file), QStringList{"Open"});
    EXPECT_EQ(file->actions()[0]->data().toInt(), 11);
    EXPECT_EQ(menu->actions()[2]->data().toInt(), 99);
}

TEST_F(UtilixMenuTest, CheckedDisabledAndHiddenRows)
{
    const auto menu = utx::MenuBuild({
        row(1, "", "Shown", true),
        row(2, "", "Greyed", false, true),
        row(3, "", "Hidden", false, false, true),
        row(0, "", "Tools>", false, true),
        row(4, "Tools", "Inside greyed submenu"),
        row(0, "", "Secret>", false, false, true),
        row(5, "Secret", "Under a hidden submenu"),
        row(0, "", "Tools>"),                 // a name already used
        row(6, "Nowhere", "Unknown parent"),
        row(0, "", "-", false, false, true),  // hidden separator
        row(7, "", "Plain"),
    });
    EXPECT_EQ(texts(*menu), QStringList({"Shown", "Greyed", "Tools", "Plain"}));
    const QList<QAction*> a = menu->actions();
    EXPECT_TRUE(a[0]->isCheckable() && a[0]->isChecked());
    EXPECT_TRUE(a[0]->isEnabled());
    EXPECT_FALSE(a[1]->isEnabled());
    EXPECT_FALSE(a[1]->isChecked());
    EXPECT_FALSE(a[2]->isEnabled()) << "a disabled submenu is greyed";
    ASSERT_NE(a[2]->menu(), nullptr);
    EXPECT_EQ(texts(*a[2]->menu()), QStringList{"Inside greyed submenu"});
    EXPECT_FALSE(a[3]->isCheckable());
}

// Picks the entry with the text in the menu that is open (or closes it on an empty text).
void chooseLater(const QString& text)
{
    QTimer::singleShot(50, [text] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* a : menu->actions())
            if (a->text() == text)
                menu->setActiveAction(a);
        QKeyEvent key(QEvent::KeyPress, text.isEmpty() ? Qt::Key_Escape : Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(menu, &key);
    });
}

TEST_F(UtilixMenuTest, PopupReturnsTheChosenIdOrZero)
{
    QWidget owner;
    owner.resize(300, 200);
    owner.show();
    const std::vector<tpMNUStructureGroup> rows = {row(21, "", "Copy"), row(0, "", "-"), row(22, "", "Paste")};
    chooseLater("Paste");
    EXPECT_EQ(utx.MenuPopup(&owner, 300, 450, rows), 22);
    chooseLater(QString());
    EXPECT_EQ(utx.MenuPopup(&owner, 300, 450, rows), 0);
    EXPECT_EQ(utx.MenuPopup(nullptr, 0, 0, rows), 0);
    ASSERT_EQ(logTexts().size(), 1);
    EXPECT_TRUE(logTexts()[0].startsWith("Utilix: MenuPopup: "));
}

} // namespace
