#include "AInterbase/ATreeInterbaseRoot.h"
#include "AInterbase/InterbaseCatalogSession.h"
#include "Dialogs/OracleDialogs/OracleToolFixture.h"
#include "Frames/AViewContainer.h"
#include "Kernel/Interbase/AInterbaseConnection.h"
#include "ObjectFinder/AObjectFinderChildFrame.h"
#include "ObjectFinder/AObjectFinderDialog.h"
#include "ObjectFinder/AObjectFinderListCtrlEx.h"
#include "ObjectFinder/AObjectFinderTabCtrl.h"
#include "ObjectFinder/AObjectFinderTabView.h"
#include "ObjectFinder/FinderSessions.h"
#include "Shell/AStatusBar.h"
#include "Shell/CommandRouter.h"
#include "Tree/ConnectionTurn.h"
#include "platform/CommandIds.h"
#include "platform/ToolStates.h"
#include "platform/WaitCursor.h"
#include "platform/gui/ControlName.h"
#include "support/CuttableProxy.h"
#include "support/Heartbeat.h"
#include "support/Screens.h"
#include "support/StandInBreaks.h"
#include "support/StoredLogons.h"
#include "support/TestServers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <atomic>
#include <memory>

namespace {

constexpr int TablesTab = 0;
constexpr int ViewsTab = 2;
constexpr int TriggersTab = 3;

class ObjectFinderWindowTest : public OracleToolFixture {
protected:
    // How a list read on the worker ends: the server answers, Escape breaks it, the finder closes.
    enum class ListEnd { ListIn, Escape, FinderClosed };
    struct ListEndCase {
        const char* name;
        ListEnd end;
    };
    static constexpr ListEndCase ListEnds[] = {{"the list in", ListEnd::ListIn},
                                               {"Escape", ListEnd::Escape},
                                               {"the finder closed", ListEnd::FinderClosed}};

    // The finder opened on the selected node, its pages made (once the schema list is in) and
    // its first search ended. The scripted nodes do not turn the command on as the system's
    // nodes do.
    AObjectFinderTabView* openFinder(bool turnOn = true) {
        if (turnOn)
            static_cast<ToolStates&>(*frame).SetToolState(ToolFlag::ObjectFinder, true);
        const int before = windowCount();
        execute(CommandId::ObjectFinder);
        if (windowCount() == before)
            return nullptr;
        auto* finder = qobject_cast<AObjectFinderChildFrame*>(activeWindow());
        if (finder == nullptr)
            return nullptr;
        finder->resize(900, 600);
        auto* view = qobject_cast<AObjectFinderTabView*>(finder->GetClient());
        if (view != nullptr)
            EXPECT_TRUE(eventually([view] { return page(view) != nullptr; }) && settled(page(view)));
        return view;
    }
    static AObjectFinderDialog* page(AObjectFinderTabView* view, int tab = -1) {
        AObjectFinderTabCtrl* tabs = view->GetTabCtrl();
        return tabs->Page(tab < 0 ? tabs->TabBar()->currentIndex() : tab);
    }
    static bool settled(AObjectFinderDialog* shown) {
        return eventually([shown] { return !shown->Searching(); });
    }
    // Shows the tab as a click would, and waits for its search.
    static AObjectFinderDialog* showTab(AObjectFinderTabView* view, int tab) {
        view->GetTabCtrl()->TabBar()->setCurrentIndex(tab);
        AObjectFinderDialog* shown = page(view, tab);
        EXPECT_TRUE(settled(shown));
        return shown;
    }
    template <class Control> static Control* control(AObjectFinderDialog* shown, int id) {
        return qobject_cast<Control*>(ControlName::Find(shown, id));
    }
    // Picks the entry as the user does.
    static void choose(AObjectFinderDialog* shown, int id, const QString& text) {
        auto* box = control<QComboBox>(shown, id);
        ASSERT_NE(box, nullptr) << id;
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << qPrintable(text);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    static void search(AObjectFinderDialog* shown, const QString& pattern) {
        control<QLineEdit>(shown, 1002)->setText(pattern);
        control<QPushButton>(shown, 1011)->click();
        EXPECT_TRUE(settled(shown));
    }
    // "name owner type status" of each listed row.
    static QStringList hits(AObjectFinderDialog* shown) {
        QStringList out;
        const AObjectFinderRows* rows = shown->GetList()->Rows();
        for (int row = 0; row < rows->rowCount(); ++row) {
            const AObjectFinderDataItem& item = rows->Row(row);
            out << QStringList{item.Field(0), item.Field(1), item.Field(2), item.Field(5)}.join(u' ');
        }
        return out;
    }
    // The list as the screen shows it is what the list paints: no row is left unpainted and no
    // row painted before stays where it no longer belongs.
    static bool shownAsPainted(AObjectFinderListCtrlEx* list) {
        QWidget* area = list->viewport();
        return eventually([area] {
            // The part of the list the main window does not cut off.
            const QRect visible = area->visibleRegion().boundingRect();
            const QPoint at = area->mapTo(area->window(), visible.topLeft());
            const QImage shown =
                area->screen()
                    ->grabWindow(area->window()->winId(), at.x(), at.y(), visible.width(), visible.height())
                    .toImage()
                    .convertToFormat(QImage::Format_RGB32);
            return !visible.isEmpty() &&
                   shown == area->grab(visible).toImage().convertToFormat(QImage::Format_RGB32);
        });
    }
    std::vector<FakeOracle::Event> searches() const {
        std::vector<FakeOracle::Event> out;
        for (const FakeOracle::Event& event : FakeOracle::log(0))
            if (event.kind == FakeOracle::EventKind::Execute &&
                event.statement.find("ALL_OBJECTS A") != std::string::npos)
                out.push_back(event);
        return out;
    }
    // A node of the Oracle connection with the schema, selected.
    void selectSchemaNode(const QString& schema) {
        ScriptedNode* node = tree->add(QStringLiteral("schema node"), schema);
        node->SetType(root->GetType());
        node->SetConnection(login.get(), &user, nullptr, &database, nullptr, nullptr);
        tree->select({node});
    }
};

TEST_F(ObjectFinderWindowTest, OpensWithTheKindTabsAndListsTheTablesOfEveryOwner) {
    AObjectFinderTabView* view = openFinder();
    ASSERT_NE(view, nullptr) << qPrintable(boxes->texts().join(u'\n'));
    EXPECT_EQ(activeWindow()->windowTitle(), QStringLiteral("Oracle Object Finder : ORCL - User SYSTEM"));
    EXPECT_EQ(view->GetContainer()->GetShortTitle(), activeWindow()->windowTitle()) << "the window's tab";
    QTabBar* bar = view->GetTabCtrl()->TabBar();
    ASSERT_EQ(bar->count(), 22);
    EXPECT_EQ(bar->tabText(0), QStringLiteral("Tables"));
    EXPECT_EQ(bar->tabText(21), QStringLiteral("All objects"));
    for (int tab = 0; tab < bar->count(); ++tab)
        EXPECT_FALSE(bar->tabIcon(tab).isNull()) << tab;

    // Auto-refresh is on: the first tab searched at once, with "%" and no owner.
    AObjectFinderDialog* tables = page(view);
    EXPECT_EQ(control<QComboBox>(tables, 1030)->currentText(), QStringLiteral("<none>"));
    const QStringList listed = hits(tables);
    EXPECT_TRUE(listed.contains(QStringLiteral("EMPLOYEES HR TABLE VALID")))
        << qPrintable(listed.join(u'\n'));
    EXPECT_TRUE(listed.contains(QStringLiteral("CUSTOMERS OE TABLE VALID")));
    // Both dates of a row in one form.
    static const QRegularExpression date(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d:\\d\\d:\\d\\d:\\d\\d$"));
    for (int row = 0; row < tables->GetList()->Rows()->rowCount(); ++row)
        for (int field : {3, 4})
            EXPECT_TRUE(date.match(tables->GetList()->Rows()->Row(row).Field(field)).hasMatch())
                << row << ": " << qPrintable(tables->GetList()->Rows()->Row(row).Field(field));
    EXPECT_EQ(listed.filter(QStringLiteral(" TABLE ")).size(), listed.size()) << "tables only";
    EXPECT_EQ(tables->GetStatusText(), QStringLiteral(" %1 object(s) found ").arg(listed.size()));
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
    for (int tab : {TablesTab, 11, 21}) {
        showTab(view, tab);
        grabToPng(activeWindow(), QStringLiteral("object-finder-oracle-tab-%1").arg(tab));
    }
}

TEST_F(ObjectFinderWindowTest, FiltersChosenOnOneTabHoldOnTheNextAndAutoRefreshSearchesIt) {
    AObjectFinderTabView* view = openFinder();
    ASSERT_NE(view, nullptr);
    AObjectFinderDialog* tables = page(view);
    choose(tables, 1030, QStringLiteral("HR"));
    choose(tables, 1003, QStringLiteral("Valid"));
    search(tables, QStringLiteral("EMP%"));
    EXPECT_EQ(hits(tables), QStringList{"EMPLOYEES HR TABLE VALID"});
    EXPECT_EQ(tables->GetStatusText(), QStringLiteral(" 1 object(s) found "));

    AObjectFinderDialog* views = showTab(view, ViewsTab);
    EXPECT_EQ(control<QLineEdit>(views, 1002)->text(), QStringLiteral("EMP%"));
    EXPECT_EQ(control<QComboBox>(views, 1030)->currentText(), QStringLiteral("HR"));
    EXPECT_EQ(control<QComboBox>(views, 1003)->currentText(), QStringLiteral("Valid"));
    EXPECT_EQ(hits(views), QStringList{"EMP_DETAILS_VIEW HR VIEW VALID"});
    const FakeOracle::Event last = searches().back();
    EXPECT_EQ(last.binds, (std::vector<std::string>{"VIEW", "EMP%", "HR", "VALID"}));

    // With auto-refresh off a newly shown tab keeps its own last result: none yet.
    control<QCheckBox>(views, 1015)->click();
    const std::size_t searched = searches().size();
    AObjectFinderDialog* triggers = showTab(view, TriggersTab);
    EXPECT_FALSE(control<QCheckBox>(triggers, 1015)->isChecked());
    EXPECT_EQ(hits(triggers), QStringList());
    showTab(view, TablesTab);
    EXPECT_EQ(hits(tables), QStringList{"EMPLOYEES HR TABLE VALID"});
    EXPECT_EQ(searches().size(), searched);
}

TEST_F(ObjectFinderWindowTest, ThePatternIsBoundAsTypedAndALowerCaseNameSaysWhyNothingWasFound) {
    AObjectFinderTabView* view = openFinder();
    ASSERT_NE(view, nullptr);
    AObjectFinderDialog* tables = page(view);
    const QString hostile = QStringLiteral("o'brien%'; DROP TABLE HR.EMPLOYEES --");
    search(tables, hostile);
    EXPECT_EQ(hits(tables), QStringList());
    EXPECT_EQ(tables->GetStatusText(), QStringLiteral(" 0 object(s) found "));
    for (const FakeOracle::Event& event : searches())
        EXPECT_EQ(event.statement.find("brien"), std::string::npos);
    EXPECT_EQ(searches().back().binds, (std::vector<std::string>{"TABLE", hostile.toStdString()}));

    search(tables, QStringLiteral("employees"));
    EXPECT_EQ(tables->GetStatusText(), QStringLiteral(" 0 object(s) found  (names are case-sensitive)"));
    search(tables, QString());
    EXPECT_EQ(searches().back().binds[1], "%") << "an empty pattern searches every name";
    EXPECT_GT(hits(tables).size(), 10);
}

// The count of the search before is no answer to this one: a failed search says why, with the
// server's text, in its place.
TEST_F(ObjectFinderWindowTest, AFailedSearchSaysWhyInThePlaceOfTheCountWithoutABox) {
    AObjectFinderTabView* view = openFinder();
    ASSERT_NE(view, nullptr);
    AObjectFinderDialog* tables = page(view);
    ASSERT_FALSE(tables->GetStatusText().isEmpty());
    FakeOracle::everySession()
        .onPattern("FROM ALL_OBJECTS A")
        .failAtExecute(942, "ORA-00942: table or view does not exist");
    search(tables, QStringLiteral("EMP%"));
    EXPECT_EQ(hits(tables), QStringList());
    EXPECT_EQ(tables->GetStatusText(), QStringLiteral("ORA-00942: table or view does not exist"));
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

TEST_F(ObjectFinderWindowTest, EscapeBreaksARunningSearchAtTheServer) {
    AObjectFinderTabView* view = openFinder();
    ASSERT_NE(view, nullptr);
    AObjectFinderDialog* tables = page(view);
    FakeOracle::everySession().onPattern("FROM ALL_OBJECTS A").blockUntilBreak();
    control<QLineEdit>(tables, 1002)->setText(QStringLiteral("EMP%"));
    control<QPushButton>(tables, 1011)->click();
    ASSERT_TRUE(tables->Searching());
    ASSERT_TRUE(eventually([this] { return !searches().empty() && searches().back().binds[1] == "EMP%"; }));
    QTest::keyClick(control<QLineEdit>(tables, 1002), Qt::Key_Escape);
    EXPECT_TRUE(settled(tables));
    bool broken = false;
    for (const FakeOracle::Event& event : FakeOracle::log(0))
        broken = broken || event.kind == FakeOracle::EventKind::Break;
    EXPECT_TRUE(broken);
    // The connection is free again: the next search runs.
    FakeOracle::reset();
    ASSERT_TRUE(FakeOracle::loadDictionary(KORVANE_ORACLE_DICTIONARY));
}

TEST_F(ObjectFinderWindowTest, ManyHitsAreListedOnceInTheirOrderAndTheNextSearchReplacesThem) {
    // More hits than the search hands over at once, the last of them not a whole block.
    std::string error;
    ASSERT_TRUE(FakeOracle::dictionaryStatement(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1300) "
        "INSERT INTO sys.dba_objects (owner, object_name, object_type, status, object_id) "
        "SELECT 'HR', printf('BULK_%04d', i), 'TABLE', 'VALID', 990000 + i FROM n",
        &error))
        << error;
    AObjectFinderTabView* view = openFinder();
    ASSERT_NE(view, nullptr);
    AObjectFinderDialog* tables = page(view);
    search(tables, QStringLiteral("BULK%"));
    QStringList expected;
    for (int i = 1; i <= 1300; ++i)
        expected << QStringLiteral("BULK_%1 HR TABLE VALID").arg(i, 4, 10, QLatin1Char('0'));
    EXPECT_EQ(hits(tables), expected);
    EXPECT_EQ(tables->GetStatusText(), QStringLiteral(" 1300 object(s) found "));
    AObjectFinderListCtrlEx* list = tables->GetList();
    EXPECT_TRUE(shownAsPainted(list)) << "the first screen of hits, with the scroll bar that came with them";
    // The scroll bar grew with the rows put in below the shown ones: it reaches the last hit.
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    EXPECT_TRUE(list->viewport()->rect().intersects(list->visualRect(list->Rows()->index(1299, 0))));

    search(tables, QStringLiteral("EMPLOYEES"));
    EXPECT_EQ(hits(tables), (QStringList{"EMPLOYEES HR TABLE VALID", "EMPLOYEES KORVANE_T TABLE VALID"}));
    EXPECT_EQ(tables->GetStatusText(), QStringLiteral(" 2 object(s) found "));
    EXPECT_TRUE(shownAsPainted(list)) << "two hits, without a scroll bar";
}

TEST_F(ObjectFinderWindowTest, TheDateChoiceListsTheObjectsChangedInItsDays) {
    // Objects last changed now, a day, three, twenty and four hundred days ago.
    std::string error;
    ASSERT_TRUE(FakeOracle::dictionaryStatement(
        "INSERT INTO sys.dba_objects (owner, object_name, object_type, status, object_id, created, "
        "last_ddl_time, timestamp) SELECT 'HR', 'KT_DATED_' || name, 'TABLE', 'VALID', 990100 + days, "
        "datetime('now', 'localtime', '-' || days || ' days'), datetime('now', 'localtime', '-' || days || "
        "' days'), '2026-01-01:00:00:00' FROM (SELECT 'NOW' AS name, 0 AS days UNION ALL SELECT '1D', 1 "
        "UNION ALL SELECT '3D', 3 UNION ALL SELECT '20D', 20 UNION ALL SELECT '400D', 400)",
        &error))
        << error;
    AObjectFinderTabView* view = openFinder();
    ASSERT_NE(view, nullptr);
    AObjectFinderDialog* tables = page(view);
    const auto listed = [](std::initializer_list<const char*> names) {
        QStringList out;
        for (const char* name : names)
            out << QStringLiteral("KT_DATED_%1 HR TABLE VALID").arg(QLatin1String(name));
        return out;
    };
    const struct {
        const char* choice;
        QStringList hits;
    } cases[] = {
        {"Any time", listed({"1D", "20D", "3D", "400D", "NOW"})},
        {"Today", listed({"NOW"})},
        {"Since yesterday", listed({"1D", "NOW"})},
        {"Last 7 days", listed({"1D", "3D", "NOW"})},
        {"Last 30 days", listed({"1D", "20D", "3D", "NOW"})},
        {"Last 365 days", listed({"1D", "20D", "3D", "NOW"})},
        {"Older than one year", listed({"400D"})},
    };
    for (const auto& c : cases) {
        choose(tables, 1034, QLatin1String(c.choice));
        search(tables, QStringLiteral("KT_DATED%"));
        EXPECT_EQ(hits(tables), c.hits) << c.choice;
        EXPECT_EQ(tables->GetStatusText(), QStringLiteral(" %1 object(s) found ").arg(c.hits.size()))
            << c.choice;
    }
    grabToPng(activeWindow(), QStringLiteral("object-finder-older-than-one-year"));
}

TEST_F(ObjectFinderWindowTest, ASlowServersHitsShowAsTheyComeAndEscapeKeepsThem) {
    AObjectFinderTabView* view = openFinder();
    ASSERT_NE(view, nullptr);
    AObjectFinderDialog* tables = page(view);
    const QStringList all = hits(tables);
    ASSERT_GT(all.size(), 10);
    FakeOracle::rowDelay(500000);
    control<QLineEdit>(tables, 1002)->setText(QStringLiteral("%"));
    control<QPushButton>(tables, 1011)->click();
    const AObjectFinderRows* rows = tables->GetList()->Rows();
    ASSERT_TRUE(eventually([rows] { return rows->rowCount() > 0; }));
    EXPECT_TRUE(tables->Searching()) << "the first hits show while the server still sends the others";
    QTest::keyClick(control<QLineEdit>(tables, 1002), Qt::Key_Escape);
    EXPECT_TRUE(settled(tables));
    FakeOracle::rowDelay(0);
    const QStringList shown = hits(tables);
    ASSERT_FALSE(shown.isEmpty());
    ASSERT_LT(shown.size(), all.size());
    EXPECT_EQ(shown, all.mid(0, shown.size()));
}

TEST_F(ObjectFinderWindowTest, ASchemaNotInTheBoxSearchesEveryOwnerAndTheNodesSchemaIsBound) {
    selectSchemaNode(QStringLiteral("NOBODY"));
    AObjectFinderTabView* view = openFinder();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(control<QComboBox>(page(view), 1030)->currentText(), QStringLiteral("<none>"));
    EXPECT_EQ(searches().back().binds, (std::vector<std::string>{"TABLE", "%"}));

    selectSchemaNode(QStringLiteral("OE"));
    view = openFinder();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(control<QComboBox>(page(view), 1030)->currentText(), QStringLiteral("OE"));
    EXPECT_EQ(searches().back().binds, (std::vector<std::string>{"TABLE", "%", "OE"}));
    EXPECT_TRUE(hits(page(view)).contains(QStringLiteral("CATEGORIES_TAB OE TABLE VALID")));
}

// The schema list is read on the connection's worker. While the server holds it the window beats
// on, shows that it waits, and no page is there to search with a schema the box does not have
// yet; once it is in the pages come, the first one searching with the node's schema chosen.
// Escape breaks the read at the server and the output window gives the server's text, the box
// then offering "<none>" alone; a finder closed meanwhile has its read broken and its answer
// dropped.
TEST_F(ObjectFinderWindowTest, TheSchemaListWaitsForTheServerOnTheWorkerAndThePagesFollowIt) {
    constexpr char List[] = "^SELECT username FROM";
    selectSchemaNode(QStringLiteral("OE"));
    int waiting = 0;
    WaitCursor::setHandler([&waiting](bool on) { waiting += on ? 1 : -1; });
    const auto guard = qScopeGuard([] { WaitCursor::setHandler(nullptr); });
    const auto breaks = [] {
        int count = 0;
        for (int session = 0; session < FakeOracle::sessionCount(); ++session)
            for (const FakeOracle::Event& event : FakeOracle::log(session))
                count += event.kind == FakeOracle::EventKind::Break ? 1 : 0;
        return count;
    };
    const QString cancelled = QStringLiteral("ORA-01013");
    CommandRouter* router = frame->GetCommandRouter();
    for (const ListEndCase& c : ListEnds) {
        SCOPED_TRACE(c.name);
        FakeOracle::everySession()
            .onPattern(List)
            .columns({{"USERNAME", FakeOracle::Type::Varchar2, 128}})
            .holdUntilReleased();
        const auto forget = qScopeGuard([List] {
            FakeOracle::everySession().forgetPattern(List);
            FakeOracle::releaseHeld();
        });
        static_cast<ToolStates&>(*frame).SetToolState(ToolFlag::ObjectFinder, true);
        router->Refresh();
        QAction* open = router->GetAction(CommandId::ObjectFinder);
        ASSERT_TRUE(open != nullptr && open->isEnabled());
        const std::size_t searched = searches().size();
        const int breaksBefore = breaks();
        const qsizetype cancelledBefore = output().count(cancelled);
        open->trigger();
        QPointer<AObjectFinderChildFrame> finder = qobject_cast<AObjectFinderChildFrame*>(activeWindow());
        ASSERT_FALSE(finder.isNull());
        auto* view = qobject_cast<AObjectFinderTabView*>(finder->GetClient());
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(eventually([List] { return StandInReceived(List, false); }));
        Heartbeat heartbeat;
        ASSERT_TRUE(eventually([&heartbeat] { return heartbeat.Beats() >= 10; }));
        EXPECT_LE(heartbeat.LongestCpuMs(), 50.0) << "the window waits for no server";
        EXPECT_TRUE(eventually([&waiting] { return waiting > 0; }))
            << "the wait cursor, once the grace is over";
        EXPECT_TRUE(
            frame->GetStatusBar()->GetPaneText().startsWith(QStringLiteral("Waiting for the server: ")))
            << qPrintable(frame->GetStatusBar()->GetPaneText());
        EXPECT_EQ(page(view), nullptr) << "no page before the list is in";
        EXPECT_EQ(searches().size(), searched);

        switch (c.end) {
        case ListEnd::ListIn: {
            FakeOracle::releaseHeld();
            ASSERT_TRUE(eventually([view] { return page(view) != nullptr; }));
            ASSERT_TRUE(settled(page(view)));
            auto* schemas = control<QComboBox>(page(view), 1030);
            EXPECT_EQ(schemas->currentText(), QStringLiteral("OE"));
            EXPECT_GE(schemas->findText(QStringLiteral("HR")), 0);
            ASSERT_EQ(searches().size(), searched + 1);
            EXPECT_EQ(searches().back().binds, (std::vector<std::string>{"TABLE", "%", "OE"}));
            EXPECT_EQ(output().count(cancelled), cancelledBefore);
            break;
        }
        case ListEnd::Escape: {
            QTest::keyClick(view, Qt::Key_Escape);
            ASSERT_TRUE(eventually([&] { return breaks() > breaksBefore; })) << "the break at the server";
            ASSERT_TRUE(eventually([view] { return page(view) != nullptr; }));
            ASSERT_TRUE(settled(page(view)));
            EXPECT_EQ(output().count(cancelled), cancelledBefore + 1) << qPrintable(output());
            auto* schemas = control<QComboBox>(page(view), 1030);
            EXPECT_EQ(schemas->count(), 1);
            EXPECT_EQ(schemas->currentText(), QStringLiteral("<none>"));
            break;
        }
        case ListEnd::FinderClosed:
            finder->close();
            ASSERT_TRUE(eventually([&] { return breaks() > breaksBefore; })) << "the break at the server";
            ASSERT_TRUE(OracleToolFixture::settled());
            EXPECT_TRUE(finder.isNull() || !finder->isVisible());
            QCoreApplication::processEvents();
            EXPECT_EQ(output().count(cancelled), cancelledBefore) << "the answer went with the finder";
            EXPECT_EQ(searches().size(), searched);
            break;
        }
        EXPECT_TRUE(eventually([&waiting] { return waiting == 0; }));
        EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
        if (finder)
            finder->close();
    }
}

TEST_F(ObjectFinderWindowTest, WithoutANodeOfASearchableConnectionNothingOpensAndABoxSaysWhy) {
    const QString why =
        QStringLiteral("Select a tree element that has a connection to an Oracle, InterBase, MySQL or "
                       "Velocis database. The object finder searches its catalog.");
    ScriptedNode* unconnected = tree->add(QStringLiteral("unconnected"));
    unconnected->SetType(root->GetType());
    ScriptedNode* postgres = tree->add(QStringLiteral("postgres"));
    postgres->SetType(ConnectionKinds::ofDbType(DbType::PostgreSQL)->rootElement);
    postgres->SetConnection(login.get(), &user, nullptr, &database, nullptr, nullptr);
    const struct {
        const char* name;
        ATreeElement* selected;
    } cases[] = {{"no connection", unconnected}, {"PostgreSQL", postgres}};
    for (const auto& c : cases) {
        tree->select({c.selected});
        const int boxesBefore = boxes->count();
        EXPECT_EQ(openFinder(), nullptr) << c.name;
        ASSERT_EQ(boxes->count(), boxesBefore + 1) << c.name;
        EXPECT_EQ(boxes->texts().back(), why) << c.name;
    }
}

TEST_F(ObjectFinderWindowTest, MySqlAndVelocisPagesSearchNothingAndSayWhereToLook) {
    const struct {
        int dbType;
        int tabs;
        QString title;
        int searchButton;
        QStringList rows;
    } systems[] = {{DbType::MySql,
                    4,
                    "MySQL Object Finder : SHOP - User SYSTEM",
                    1010,
                    {"The object finder does not search MySQL databases.",
                     "The tree's Databases folder lists their tables and columns."}},
                   {DbType::Velocis, 2, "Velocis Object Finder : ORCL - User SYSTEM", 1012, {}}};
    for (const auto& system : systems) {
        ScriptedNode* node = tree->add(QStringLiteral("other system"), QStringLiteral("SHOP"));
        node->SetType(ConnectionKinds::ofDbType(system.dbType)->rootElement);
        node->SetConnection(login.get(), &user, nullptr, &database, nullptr, nullptr);
        tree->select({node});
        AObjectFinderTabView* view = openFinder();
        ASSERT_NE(view, nullptr) << system.dbType;
        EXPECT_EQ(activeWindow()->windowTitle(), system.title);
        EXPECT_EQ(view->GetTabCtrl()->TabBar()->count(), system.tabs);
        AObjectFinderDialog* shown = page(view);
        EXPECT_FALSE(control<QPushButton>(shown, system.searchButton)->isEnabled());
        QStringList rows;
        for (int row = 0; row < shown->GetList()->Rows()->rowCount(); ++row)
            rows << shown->GetList()->Rows()->Row(row).Field(0);
        EXPECT_EQ(rows, system.rows);
        grabToPng(activeWindow(), QStringLiteral("object-finder-placeholder-%1").arg(system.dbType));
    }
}

// The finder on a connection node of the Firebird test server's tree database.
class InterbaseFinderWindowTest : public ObjectFinderWindowTest {
protected:
    ATreeInterbaseRoot* Connect(const ServerSettings& server) {
        const QString serverName = server.host + u'/' + server.port;
        const QString file = QFileInfo(server.database).absolutePath() + QStringLiteral("/korvane_tree.fdb");
        auto* made = new ATreeInterbaseRoot(&server.user, &server.password, &file, &serverName);
        CWorkBar* bar = frame->GetWorkBar();
        if (!bar->CreateAndRegister(made, bar->GetProjectRoot()) || !StoredLogons::Connected(*bar, made))
            return nullptr;
        bar->SelectAndMakeCurrent(made->GetEntry());
        return made;
    }
    // A connection node to the tree's database through the relay.
    ATreeInterbaseRoot* ConnectThrough(const CuttableProxy& relay, ServerSettings server) {
        server.host = QStringLiteral("127.0.0.1");
        server.port = QString::number(relay.Port());
        return Connect(server);
    }
    // The finder's sessions on an attachment are of the class from now on.
    template <class Session> static void UseFinderSessions() {
        FinderSessions::Register(
            DbType::Interbase, [](AConnection& connection) -> std::unique_ptr<CatalogSession> {
                return std::make_unique<Session>(static_cast<AInterbaseConnection&>(connection));
            });
    }
    static void interbaseSearch(AObjectFinderDialog* shown, const QString& pattern) {
        control<QLineEdit>(shown, 1002)->setText(pattern);
        control<QPushButton>(shown, 1009)->click();
        EXPECT_TRUE(settled(shown));
    }
};

TEST_F(InterbaseFinderWindowTest, EightTabsSearchTheCatalogAndTheOwnerBoxIsOffForKindsWithoutOwners) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    ATreeInterbaseRoot* ib = Connect(server);
    ASSERT_NE(ib, nullptr) << qPrintable(boxes->texts().join(u'\n'));
    // The connection node turns the command on.
    AObjectFinderTabView* view = openFinder(false);
    ASSERT_NE(view, nullptr) << qPrintable(boxes->texts().join(u'\n'));
    EXPECT_TRUE(activeWindow()->windowTitle().startsWith(QStringLiteral("Interbase Object Finder : ")))
        << qPrintable(activeWindow()->windowTitle());
    EXPECT_TRUE(activeWindow()->windowTitle().endsWith(QStringLiteral(" - User ") + server.user))
        << qPrintable(activeWindow()->windowTitle());
    QTabBar* bar = view->GetTabCtrl()->TabBar();
    ASSERT_EQ(bar->count(), 8);
    const QString owner = server.user.toUpper();
    const struct {
        const char* pattern;
        bool ownerBox;
        QString first;
    } tabs[] = {
        {"CUSTOMER", true, "CUSTOMER " + owner},
        {"IX_%", false, "IX_CUSTOMER_NAME "},
        {"V_%", true, "V_BIG_ORDERS " + owner},
        {"T_%", false, "T_ORDERS_BI "},
        {"GEN_%", false, "GEN_ORDER_ID "},
        {"P_%", true, "P_ADD_ORDER " + owner},
        {"D_%", false, "D_AMOUNT "},
        {"it's%", true, "it's \"odd\" " + owner},
    };
    for (int tab = 0; tab < 8; ++tab) {
        AObjectFinderDialog* shown = showTab(view, tab);
        auto* owners = control<QComboBox>(shown, 1014);
        ASSERT_NE(owners, nullptr);
        EXPECT_EQ(owners->isEnabled(), tabs[tab].ownerBox) << tab;
        if (!tabs[tab].ownerBox)
            EXPECT_EQ(owners->currentText(), QStringLiteral("<none>")) << tab;
        EXPECT_TRUE(owners->findText(owner) > 0) << qPrintable(owner) << " in the owner box";
        interbaseSearch(shown, QString::fromUtf8(tabs[tab].pattern));
        const QStringList listed = hits(shown);
        ASSERT_FALSE(listed.isEmpty()) << tab;
        EXPECT_TRUE(listed.first().startsWith(tabs[tab].first)) << tab << " " << qPrintable(listed.first());
        EXPECT_EQ(shown->GetStatusText(), QStringLiteral(" %1 object(s) found ").arg(listed.size())) << tab;
        grabToPng(activeWindow(), QStringLiteral("object-finder-interbase-tab-%1").arg(tab));
    }

    // System objects: the RDB$ relations, which user objects leave out.
    AObjectFinderDialog* tables = showTab(view, 0);
    choose(tables, 1022, QStringLiteral("System objects"));
    interbaseSearch(tables, QStringLiteral("RDB$R%"));
    EXPECT_TRUE(hits(tables).contains("RDB$RELATIONS " + owner + " 1 "))
        << qPrintable(hits(tables).join(u'\n'));
    choose(tables, 1022, QStringLiteral("User objects"));
    interbaseSearch(tables, QStringLiteral("RDB$R%"));
    EXPECT_EQ(hits(tables), QStringList());
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

// The finder's sessions on an attachment, counting the breaks sent to the server through them.
class BreakCountingSession final : public InterbaseCatalogSession {
public:
    explicit BreakCountingSession(AInterbaseConnection& connection) : InterbaseCatalogSession(connection) {}
    void cancel() override {
        ++breaks;
        InterbaseCatalogSession::cancel();
    }
    static inline std::atomic<int> breaks{0};
};

// The owner list is read on the connection's worker. While the server's answers are held the
// window beats on, shows that it waits, and no page is there to search with an owner the box does
// not have yet; once they come the pages come, their owner box holding the owners. Escape sends
// the break to the server (which the held relay may deliver after the answer): the pages come all
// the same, and a read the server broke says so with its text. A finder closed meanwhile has its
// read broken and its answer dropped.
TEST_F(InterbaseFinderWindowTest, TheOwnerListWaitsForTheServerOnTheWorkerAndThePagesFollowIt) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    CuttableProxy relay(server.host, server.port.toInt());
    ASSERT_NE(relay.Port(), 0);
    ATreeInterbaseRoot* ib = ConnectThrough(relay, server);
    ASSERT_NE(ib, nullptr) << qPrintable(boxes->texts().join(u'\n'));
    UseFinderSessions<BreakCountingSession>();
    const auto plainSessions = qScopeGuard([] { UseFinderSessions<InterbaseCatalogSession>(); });
    // Attached, and the list read once, before the server is held.
    AObjectFinderTabView* first = openFinder(false);
    ASSERT_NE(first, nullptr) << qPrintable(boxes->texts().join(u'\n'));
    activeWindow()->close();
    ASSERT_TRUE(OracleToolFixture::settled(ib->GetConnection()));
    const QString owner = server.user.toUpper();
    CommandRouter* router = frame->GetCommandRouter();
    for (const ListEndCase& c : ListEnds) {
        SCOPED_TRACE(c.name);
        boxes->clear();
        frame->GetWorkBar()->SelectAndMakeCurrent(ib->GetEntry());
        router->Refresh();
        QAction* open = router->GetAction(CommandId::ObjectFinder);
        ASSERT_TRUE(open != nullptr && open->isEnabled());
        relay.Hold(true);
        auto letGo = qScopeGuard([&relay] { relay.Hold(false); });
        const int breaksBefore = BreakCountingSession::breaks;
        open->trigger();
        QPointer<AObjectFinderChildFrame> finder = qobject_cast<AObjectFinderChildFrame*>(activeWindow());
        ASSERT_FALSE(finder.isNull());
        QPointer<AObjectFinderTabView> view = qobject_cast<AObjectFinderTabView*>(finder->GetClient());
        ASSERT_FALSE(view.isNull());
        EXPECT_TRUE(ConnectionTurn::Runs(ib->GetConnection(), view)) << "the read is on the worker";
        Heartbeat heartbeat;
        ASSERT_TRUE(eventually([&heartbeat] { return heartbeat.Beats() >= 10; }));
        EXPECT_LE(heartbeat.LongestCpuMs(), 50.0) << "the window waits for no server";
        EXPECT_TRUE(eventually([this] {
            return frame->GetStatusBar()->GetPaneText().startsWith(
                QStringLiteral("Waiting for the server: "));
        })) << qPrintable(frame->GetStatusBar()->GetPaneText());
        EXPECT_EQ(page(view), nullptr) << "no page before the list is in";

        switch (c.end) {
        case ListEnd::ListIn: {
            relay.Hold(false);
            ASSERT_TRUE(eventually([&view] { return page(view) != nullptr; }));
            ASSERT_TRUE(settled(page(view)));
            EXPECT_GT(control<QComboBox>(page(view), 1014)->findText(owner), 0) << qPrintable(owner);
            EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
            break;
        }
        case ListEnd::Escape: {
            QTest::keyClick(view, Qt::Key_Escape);
            EXPECT_EQ(BreakCountingSession::breaks, breaksBefore + 1) << "the break sent";
            relay.Hold(false);
            ASSERT_TRUE(eventually([&view] { return page(view) != nullptr; }));
            ASSERT_TRUE(settled(page(view)));
            auto* owners = control<QComboBox>(page(view), 1014);
            if (boxes->count() == 0) {
                EXPECT_GT(owners->findText(owner), 0) << "the server answered before the break came";
            } else {
                EXPECT_EQ(boxes->count(), 1) << qPrintable(boxes->texts().join(u'\n'));
                EXPECT_TRUE(boxes->texts().value(0).contains(QLatin1String("cancelled")))
                    << qPrintable(boxes->texts().join(u'\n'));
                EXPECT_EQ(owners->count(), 1) << "<none> alone";
            }
            break;
        }
        case ListEnd::FinderClosed:
            finder->close();
            EXPECT_TRUE(eventually([&finder] { return finder.isNull() || !finder->isVisible(); }))
                << "the finder goes at once";
            EXPECT_TRUE(eventually([breaksBefore] { return BreakCountingSession::breaks > breaksBefore; }))
                << "the break sent";
            relay.Hold(false);
            ASSERT_TRUE(OracleToolFixture::settled(ib->GetConnection()));
            QCoreApplication::processEvents();
            EXPECT_TRUE(view.isNull() || page(view) == nullptr) << "no pages made";
            EXPECT_EQ(boxes->count(), 0) << "the answer went with the finder";
            break;
        }
        if (finder)
            finder->close();
        ASSERT_TRUE(OracleToolFixture::settled(ib->GetConnection()));
    }
}

} // namespace
