/*
 * Checks the SQL editor inside a running application: the text it would run, how it colours a
 * line, how commands change its state and what its context menu offers. A test puts a statement
 * into the application's state, opens the SQL template and works on the editor that becomes
 * active. The statement is shared state, so it is emptied again once the window is open. A menu
 * holds up its caller until it closes, which is why it is inspected from a timer started
 * beforehand.
 */
#include "AMenu/AMenu.h"
#include "Editor/SqlEditorCommandIds.h"
#include "SqlWindowFixture.h"
#include "support/Screens.h"

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <algorithm>

namespace {

namespace C = SqlEditorCommand;

class SampleViewTest : public SqlWindowFixture {
protected:
    // The text reaches the editor through the application's state, so it must be set before the
    // template opens. It is cleared afterwards so that the next window does not start with it. A
    // failed opening is only recorded here; the caller still gets whatever editor is active, which
    // may be null.
    CSampleView* openEditor(const QString& text) {
        app->State().SetSqlStatementForBrowsing(text);
        app->State().SetElementOfView(nullptr, 0);
        EXPECT_TRUE(app->OpenTemplate(TemplateKind::Sql));
        app->State().SetSqlStatementForBrowsing(QString());
        return activeEditor();
    }
};

TEST_F(SampleViewTest, TheTextToRunIsTheSelectionOrEveryLineJoinedWithCrLf) {
    CSampleView* editor = openEditor(QStringLiteral("select *\nfrom emp\nwhere 1 = 1"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->TextToRun(), QStringLiteral("select *\r\nfrom emp\r\nwhere 1 = 1"));
    // Points are (column, line) counted from 0, with the end exclusive: columns 5 to 8 of "from
    // emp" give "emp".
    editor->SetSelection(QPoint(5, 1), QPoint(8, 1));
    EXPECT_EQ(editor->TextToRun(), QStringLiteral("emp"));
}

TEST_F(SampleViewTest, BrowseWithoutAGridSaysItIsNotThere) {
    CSampleView* editor = openEditor(QStringLiteral("select 1"));
    ASSERT_TRUE(editor->OnCommand(C::Browse));
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->texts().first(), QStringLiteral("function not implemented yet !"));
}

TEST_F(SampleViewTest, TheColouringFollowsTheNodeAndViewAsChangesItAtOnce) {
    const std::pair<int, int> cases[] = {{303, CSampleView::MySql},         {502, CSampleView::Interbase},
                                         {407, CSampleView::Velocis},       {612, CSampleView::PostgreSQL},
                                         {706, CSampleView::MSSQL},         {128, CSampleView::Oracle},
                                         {300, CSampleView::NoHighlighting}};
    // The whole number decides, not just its hundreds: 303 is coloured as MySQL while 300 gets no
    // colouring.
    for (const auto& [type, fileType] : cases) {
        node(type, QStringLiteral("SCOTT"), QStringLiteral("EMP"));
        app->State().SetElementOfView(nullptr, 0);
        ASSERT_TRUE(app->OpenTemplate(TemplateKind::Sql));
        EXPECT_EQ(activeEditor()->GetFileType(), fileType) << type;
        EXPECT_EQ(activeEditor()->GetNodeType(), type);
    }

    CSampleView* editor = openEditor(QStringLiteral("class Emp extends Object"));
    ColourBlocks plain;
    // Parsed before the switch to Java, so that the same line can be compared with its new blocks
    // below.
    editor->ParseLine(0, 0, &plain);
    ASSERT_TRUE(editor->OnCommand(C::ViewAsJava));
    EXPECT_EQ(editor->GetFileType(), CSampleView::Java);
    ColourBlocks java;
    editor->ParseLine(0, 0, &java);
    EXPECT_TRUE(std::any_of(java.cbegin(), java.cend(), [](const TEXTBLOCK& block) {
        return block.m_nColorIndex == ColourIndex::Keyword;
    })) << "\"class\" and \"extends\" are Java keywords";
    EXPECT_NE(plain.size(), java.size());

    // An SQL window on a MySQL table, coloured as MySQL, to look at.
    app->State().SetSqlStatementForBrowsing(QStringLiteral(
        "-- the month's orders\nSELECT id, 'open' AS state, 42\nFROM orders\nWHERE total > 10.5"));
    node(303, QStringLiteral("shop"), QStringLiteral("orders"));
    app->State().SetElementOfView(nullptr, 0);
    ASSERT_TRUE(app->OpenTemplate(TemplateKind::Sql));
    app->State().SetSqlStatementForBrowsing(QString());
    activeWindow()->resize(520, 260);
    // Lets the pending resize and paint events run before the window is grabbed.
    QTest::qWait(20);
    grabToPng(activeWindow(), QStringLiteral("sql-window-mysql-colouring"));
    // The editor inside its frame really writes the text: its keywords are there in their colour.
    const QImage shown = activeWindow()->grab().toImage();
    const QColor keyword = activeEditor()->GetColor(ColourIndex::Keyword);
    int keywordPixels = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            // Only pixels of exactly the keyword colour count, so glyph edges blended with the
            // background are left out; the limit of 20 asks for little more than a few strokes.
            keywordPixels += shown.pixelColor(x, y) == keyword ? 1 : 0;
        }
    }
    EXPECT_GT(keywordPixels, 20);
}

TEST_F(SampleViewTest, DeleteAllEmptiesTheTextAndWatchdogToggles) {
    CSampleView* editor = openEditor(QStringLiteral("select 1\nfrom dual"));
    ASSERT_TRUE(editor->OnCommand(C::DeleteAll));
    // An emptied text still has one line, the empty one.
    EXPECT_EQ(lines(), QStringList{QString()});

    CommandState watchdog;
    ASSERT_TRUE(editor->OnUpdateCommand(C::Watchdog, watchdog));
    EXPECT_TRUE(watchdog.enabled);
    EXPECT_FALSE(watchdog.checked);
    editor->OnCommand(C::Watchdog);
    editor->OnUpdateCommand(C::Watchdog, watchdog);
    EXPECT_TRUE(watchdog.checked);
    EXPECT_EQ(editor->GetWatchDog(), 1);

    CommandState saveObject;
    ASSERT_TRUE(editor->OnUpdateCommand(C::SaveObject, saveObject));
    // Saving stored code waits only for a running save (and is refused by a file link's editor).
    EXPECT_TRUE(saveObject.enabled);
}

TEST_F(SampleViewTest, TheContextMenuOffersBrowseViewAsAndTheEditCommands) {
    CSampleView* editor = openEditor(QStringLiteral("select 1"));
    QStringList seen;
    // Must be started before OnContextMenu, which comes back only when the menu has closed. The
    // timer fires while the menu is up, fills the list and closes it.
    QTimer::singleShot(50, [&seen] {
        auto* menu = qobject_cast<AMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        for (int command : {C::Browse, C::ViewAsNone, C::ViewAsJava, C::ViewAsMSSQL, 57635, 8726,
                            C::LineNumbers, C::MacroManager, C::PlayMacro}) {
            if (menu->FindMenuItem(command) != nullptr) {
                seen << QString::number(command);
            }
        }
        menu->close();
    });
    editor->OnContextMenu(editor->mapToGlobal(QPoint(10, 10)));
    EXPECT_EQ(seen.size(), 9) << seen.join(u' ').toStdString();

    // The editors that show text only have no Browse.
    editor->SetOnlyTextContextMenu();
    // Starts as true so that a menu that does not show up fails the test instead of passing it.
    bool browse = true;
    QTimer::singleShot(50, [&browse] {
        auto* menu = qobject_cast<AMenu*>(QApplication::activePopupWidget());
        if (menu != nullptr) {
            browse = menu->FindMenuItem(C::Browse) != nullptr;
            menu->close();
        }
    });
    editor->OnContextMenu(editor->mapToGlobal(QPoint(10, 10)));
    EXPECT_FALSE(browse);
}

} // namespace
