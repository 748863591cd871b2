#include "AOracle/ATreeOracleIndexes.h"
#include "AOracle/ATreeOracleSchemaFolders.h"
#include "AOracle/ATreeOracleTriggers.h"
#include "AOracle/OracleCatalogSession.h"
#include "AOracle/OracleSchemaObjectRows.h"
#include "OracleTreeFixture.h"
#include "Shell/CMainFrame.h"
#include "Shell/CommandRouter.h"
#include "Tree/HandOverState.h"
#include "Tree/TreeFamilyStatements.h"
#include "platform/CommandIds.h"
#include "platform/MessageBox.h"
#include "platform/gui/NodeImages.h"
#include "support/FrameCompileErrors.h"

#include <QAction>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <gmock/gmock.h>

using testing::Contains;
using testing::Not;

namespace {

// The schema objects of the work bar's Oracle tree against the stand-in's dictionary of the HR
// and OE sample schemas and the test schema KORVANE_T.
class OracleSchemaObjectTest : public OracleTreeFixture {
protected:
    void SetUp() override {
        OracleTreeFixture::SetUp();
        HandOverState::SetApplication(&handOver);
    }
    void TearDown() override {
        HandOverState::SetApplication(nullptr);
        OracleTreeFixture::TearDown();
    }

    // The schema's node below a new login, expanded to its folders.
    ATreeElement* Schema(const char* user, const char* password, const char* schema) {
        ATreeOracleRoot* root = Connect(user, password);
        treeSession = FakeOracle::sessionCount() - 1;
        ATreeElement* node =
            root != nullptr ? At(root, {QStringLiteral("Schemas"), QString::fromLatin1(schema)}) : nullptr;
        if (node != nullptr) {
            Expand(node);
        }
        return node;
    }

    // HR's table REGIONS below a new login of SYSTEM, in the main frame shown that high.
    ATreeElement* RegionsShown(int height) {
        frame->resize(700, height);
        frame->show();
        ATreeElement* hr = Schema("SYSTEM", "manager", "HR");
        return hr != nullptr ? At(hr, {QStringLiteral("Tables"), QStringLiteral("REGIONS")}) : nullptr;
    }

    // The statements the tree's session of the last schema sent that hold the text.
    QStringList Sent(const char* text) const {
        QStringList sent;
        for (const std::string& statement : FakeOracle::executed(treeSession)) {
            if (statement.find(text) != std::string::npos) {
                sent << QString::fromStdString(statement);
            }
        }
        return sent;
    }

    // KORVANE_T's trigger on HR's table EMPLOYEES, below that table in a new login.
    ATreeOracleTrigger* OtherOwnersTrigger(const char* user, const char* password) {
        ATreeElement* hr = Schema(user, password, "HR");
        return hr != nullptr ? dynamic_cast<ATreeOracleTrigger*>(
                                   At(hr, {"Tables", "EMPLOYEES", "Triggers", "KORVANE_T.KT_AUDIT_EMP"}))
                             : nullptr;
    }
    // Drops the node through the main frame's command, confirmed as the user does.
    void DropThroughFrame(ATreeElement* node) { ConfirmedThroughFrame(node, CommandId::DropObject); }
    // The main frame's command on the node, its question answered Yes as the user does.
    void ConfirmedThroughFrame(ATreeElement* node, int command) {
        bar->SelectAndMakeCurrent(node->GetEntry());
        node->OnSetFocus();
        frame->ClearOutput();
        boxes.clear();
        boxes.answer(MessageBox::IdYes);
        const AConnection* connection = node->GetConnection();
        EXPECT_TRUE(frame->OnCommand(command));
        EXPECT_TRUE(Settled(connection));
    }

    // The handed-over state the windows opened on a node read.
    HandOverState handOver;
    // The stand-in's session of the tree's login, not those that read as another user.
    int treeSession = 0;
};

TEST_F(OracleSchemaObjectTest, ASchemaShowsItsObjectFoldersWithTheirCounts) {
    ATreeElement* hr = Schema("HR", "hr", "HR");
    ASSERT_NE(hr, nullptr);
    const QStringList labels = Labels(hr);
    for (const char* label : {"Tables [7]", "Triggers [2]", "Views [1]", "Sequences [3]"}) {
        EXPECT_THAT(labels, Contains(QString::fromLatin1(label)));
    }
    // Empty folders show no count and no expand button; the snapshots are never listed.
    for (const char* label : {"Clusters", "Synonyms", "Object Tables", "Snapshots"}) {
        ASSERT_THAT(labels, Contains(QString::fromLatin1(label)));
        EXPECT_EQ(Child(hr, QString::fromLatin1(label))->GetEntry()->childCount(), 0) << label;
    }
    EXPECT_EQ(Listed(hr, {"Sequences"}), QStringList({"DEPARTMENTS_SEQ", "EMPLOYEES_SEQ", "LOCATIONS_SEQ"}));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
    EXPECT_EQ(Output(), QString());
    GrabTree(QStringLiteral("oracle-schema-folders"), {hr});
}

TEST_F(OracleSchemaObjectTest, TheIndexFolderListsEveryKindButLargeObjectIndexesWithThePictureOfItsKind) {
    // HR may not read the database's view of indexes and lists its own.
    ATreeElement* hr = Schema("HR", "hr", "HR");
    ASSERT_NE(hr, nullptr);
    auto* indexes = dynamic_cast<ATreeOracleIndexRoot*>(Child(hr, QStringLiteral("Indexes")));
    ASSERT_NE(indexes, nullptr);
    EXPECT_FALSE(indexes->ReadsDbaView());
    Expand(indexes);
    const QStringList listed = Labels(indexes);
    EXPECT_EQ(CountInLabel(Label(indexes)), listed.size());
    EXPECT_THAT(listed, Contains(QStringLiteral("EMP_NAME_IX  on HR.EMPLOYEES")));
    // The primary key of the index-organized table is an index of its own kind.
    auto* iot = dynamic_cast<ATreeOracleIndex*>(Child(indexes, QStringLiteral("COUNTRY_C_ID_PK (Unique)")));
    ASSERT_NE(iot, nullptr);
    EXPECT_EQ(iot->GetIndexType(), QStringLiteral("IOT - TOP"));
    EXPECT_EQ(iot->GetTheIconNo(), 81);
    EXPECT_EQ(Child(indexes, QStringLiteral("EMP_NAME_IX"))->GetTheIconNo(), 11);
    EXPECT_TRUE(Sent("sys.dba_indexes WHERE  owner = 'HR' AND    index_type <> 'LOB' ORDER BY").isEmpty());

    // A DBA reads the database's view: OE's function-based index is there, its LOB indexes are not.
    ATreeElement* oe = Schema("SYSTEM", "manager", "OE");
    ASSERT_NE(oe, nullptr);
    auto* all = dynamic_cast<ATreeOracleIndexRoot*>(Child(oe, QStringLiteral("Indexes")));
    ASSERT_NE(all, nullptr);
    EXPECT_TRUE(all->ReadsDbaView());
    Expand(all);
    EXPECT_THAT(Labels(all), Contains(QStringLiteral("CUST_UPPER_NAME_IX  on OE.CUSTOMERS")));
    for (const QString& label : Labels(all)) {
        EXPECT_FALSE(label.startsWith(QLatin1String("SYS_IL"))) << qPrintable(label);
    }
    EXPECT_EQ(Sent("sys.dba_indexes WHERE  owner = 'OE' AND    index_type <> 'LOB' ORDER BY").size(), 1);
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(OracleSchemaObjectTest, AnIndexShowsItsColumnsInOrderTheHiddenOneOfAFunctionBasedIndexToo) {
    ATreeElement* oe = Schema("OE", "oe", "OE");
    ASSERT_NE(oe, nullptr);
    ATreeElement* index = At(oe, {"Indexes", "CUST_UPPER_NAME_IX"});
    ASSERT_NE(index, nullptr);
    Expand(index);
    const QStringList columns = Labels(index);
    ASSERT_EQ(columns.size(), 2) << qPrintable(columns.join(u'|'));
    EXPECT_TRUE(columns[0].startsWith(QLatin1String("SYS_NC00016$ varchar2("))) << qPrintable(columns[0]);
    EXPECT_TRUE(columns[1].startsWith(QLatin1String("SYS_NC00017$ varchar2("))) << qPrintable(columns[1]);

    ATreeElement* hr = Schema("HR", "hr", "HR");
    ASSERT_NE(hr, nullptr);
    EXPECT_EQ(Listed(hr, {"Indexes", "EMP_NAME_IX"}),
              QStringList({"LAST_NAME varchar2(25) not null", "FIRST_NAME varchar2(20) "}));
}

TEST_F(OracleSchemaObjectTest, AnIndexMadeWithoutItsTypeReadsItAtItsFirstExpansion) {
    const struct {
        const char* user;
        const char* password;
        const char* index;
        const char* type;
        int image;
    } cases[] = {
        // HR may not read the database's view and falls back to its own.
        {"HR", "hr", "EMP_NAME_IX", "NORMAL", 11},
        {"SYSTEM", "manager", "COUNTRY_C_ID_PK", "IOT - TOP", 81},
    };
    for (const auto& c : cases) {
        ATreeElement* hr = Schema(c.user, c.password, "HR");
        ASSERT_NE(hr, nullptr);
        auto* index = new ATreeOracleIndex(QStringLiteral("HR"), QString::fromLatin1(c.index));
        index->SetTitle(QStringLiteral("HR.%1").arg(QString::fromLatin1(c.index)));
        bar->CreateAndRegister(index, hr);
        EXPECT_EQ(index->GetTheIconNo(), 81) << c.index;
        Expand(index);
        EXPECT_EQ(index->GetIndexType(), QString::fromLatin1(c.type));
        EXPECT_EQ(index->GetStoredParameters().value(OracleNodeRows::IndexTypeParameter),
                  QString::fromLatin1(c.type));
        EXPECT_EQ(index->GetTheIconNo(), c.image) << c.index;
        EXPECT_FALSE(Labels(index).isEmpty()) << c.index;
    }
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(OracleSchemaObjectTest, ClustersAndSequencesOfASchemaAreListed) {
    ATreeElement* kt = Schema("KORVANE_T", "korvane", "KORVANE_T");
    ASSERT_NE(kt, nullptr);
    EXPECT_EQ(Listed(kt, {"Clusters"}), QStringList({"KT_CLUSTER"}));
    ATreeElement* cluster = At(kt, {"Clusters", "KT_CLUSTER"});
    ASSERT_NE(cluster, nullptr);
    EXPECT_EQ(cluster->GetEntry()->childCount(), 0) << "a cluster is a leaf";
    EXPECT_EQ(cluster->GetBitMask(), 1);
    EXPECT_EQ(Listed(kt, {"Sequences"}), QStringList({"KT_SEQ"}));
}

TEST_F(OracleSchemaObjectTest, ASynonymForAPackageResolvesToTheSpecificationNotItsBody) {
    AOracleConnection connection;
    ASSERT_EQ(connection.connect(QStringLiteral("SYSTEM"), QStringLiteral("manager"), QStringLiteral("ORCL")),
              0);
    OracleCatalogSession session(connection);
    const QString statement = TreeFamilyStatements::Fill(
        OracleSchemaObjectStatements::SynonymTarget, {QStringLiteral("PUBLIC"), QStringLiteral("KT_PKG"), {}},
        [&session](const QString& value) { return session.literal(value); });
    QList<QStringList> rows;
    QString error;
    ASSERT_TRUE(session.run(
        statement, 5, [&rows](const QStringList& row) { return rows << row, true; }, error))
        << qPrintable(error);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].mid(0, 2), QStringList({"KORVANE_T", "KT_PKG"}));
    EXPECT_EQ(rows[0].value(3), QStringLiteral("PACKAGE"));
}

TEST_F(OracleSchemaObjectTest, ASynonymWhoseTargetIsGoneNamesItInOnePlainItem) {
    ASSERT_EQ(FakeOracle::statementOf("HR", "DROP TABLE HR.JOBS CASCADE CONSTRAINTS"), "");
    ATreeElement* oe = Schema("OE", "oe", "OE");
    ASSERT_NE(oe, nullptr);
    ATreeElement* synonym = At(oe, {"Synonyms", "JOBS"});
    ASSERT_NE(synonym, nullptr);
    EXPECT_TRUE(ShowsExpandButton(synonym->GetEntry())) << "the expand button before the first expansion";
    Expand(synonym);
    ASSERT_GE(synonym->GetEntry()->childCount(), 1);
    EXPECT_EQ(synonym->GetEntry()->child(0)->text(0), QStringLiteral("Error loading tree element HR.JOBS"));
    EXPECT_EQ(bar->FindElementByItem(synonym->GetEntry()->child(0)), nullptr);
    // A refresh takes the item away with the children and resolves again.
    bar->SelectAndMakeCurrent(synonym->GetEntry());
    synonym->RefreshNode();
    ASSERT_TRUE(WaitFor([synonym] { return !ListingRuns(synonym); }));
    EXPECT_EQ(synonym->GetEntry()->child(0)->text(0), QStringLiteral("Error loading tree element HR.JOBS"));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(OracleSchemaObjectTest, ATableShowsItsColumnsInOrderAndItsConstraintsByKindWithTheirKeys) {
    ATreeElement* hr = Schema("SYSTEM", "manager", "HR");
    ASSERT_NE(hr, nullptr);
    EXPECT_EQ(Listed(hr, {"Tables"}), QStringList({"COUNTRIES", "DEPARTMENTS", "EMPLOYEES", "JOBS",
                                                   "JOB_HISTORY", "LOCATIONS", "REGIONS"}));
    ATreeElement* employees = At(hr, {"Tables", "EMPLOYEES"});
    ASSERT_NE(employees, nullptr);
    Expand(employees);
    EXPECT_EQ(Labels(employees).mid(0, 4),
              QStringList({"Columns [11]", "Constraints [10]", "Triggers [3]", "Indexes [6]"}));
    const QStringList columns = Listed(employees, {"Columns"});
    ASSERT_EQ(columns.size(), 11);
    // A primary key's column is NOT NULL, as the server makes it.
    EXPECT_EQ(columns.mid(0, 3), QStringList({"EMPLOYEE_ID number(6) not null", "FIRST_NAME varchar2(20) ",
                                              "LAST_NAME varchar2(25) not null"}));
    EXPECT_EQ(columns.mid(5, 4), QStringList({"HIRE_DATE date not null", "JOB_ID varchar2(10) not null",
                                              "SALARY number(8,2) ", "COMMISSION_PCT number(2,2) "}));

    // Primary key, unique key, foreign keys, checks, each with the picture of its kind.
    ATreeElement* constraints = Child(employees, QStringLiteral("Constraints"));
    ASSERT_NE(constraints, nullptr);
    Expand(constraints);
    QStringList kinds;
    QList<int> images;
    for (int i = 0; i < constraints->GetEntry()->childCount(); ++i) {
        ATreeElement* constraint = bar->FindElementByItem(constraints->GetEntry()->child(i));
        kinds << constraint->GetStoredParameters().value(OracleNodeRows::ConstraintTypeParameter);
        images << constraint->GetTheIconNo();
    }
    EXPECT_EQ(kinds.join(QString()), QStringLiteral("PURRRCCCCC"));
    EXPECT_EQ(images.mid(0, 3), QList<int>({27, 29, 28}));
    EXPECT_EQ(images.last(), 26);
    EXPECT_EQ(Labels(constraints).mid(0, 2), QStringList({"EMP_EMP_ID_PK", "EMP_EMAIL_UK"}));

    EXPECT_EQ(Listed(constraints, {"EMP_MANAGER_FK"}),
              QStringList({"MANAGER_ID", "Ref: HR.EMPLOYEES (EMP_EMP_ID_PK)"}));
    ATreeElement* reference = At(constraints, {"EMP_MANAGER_FK", "Ref: HR.EMPLOYEES"});
    ASSERT_NE(reference, nullptr);
    Expand(reference);
    EXPECT_EQ(Labels(reference), QStringList({"EMPLOYEE_ID"}));
    EXPECT_THAT(Listed(constraints, {"EMP_EMP_ID_PK"}),
                testing::UnorderedElementsAre("EMPLOYEE_ID", "Ref by: HR.DEPARTMENTS (DEPT_MGR_FK)",
                                              "Ref by: HR.EMPLOYEES (EMP_MANAGER_FK)",
                                              "Ref by: HR.JOB_HISTORY (JHIST_EMP_FK)",
                                              "Ref by: OE.CUSTOMERS (CUSTOMERS_ACCOUNT_MANAGER_FK)",
                                              "Ref by: OE.ORDERS (ORDERS_SALES_REP_FK)"));
    EXPECT_EQ(Child(constraints, QStringLiteral("EMP_EMP_ID_PK"))->GetEntry()->child(0)->text(0),
              QStringLiteral("EMPLOYEE_ID"));
    // A check constraint has nothing below it.
    EXPECT_EQ(Child(constraints, QStringLiteral("EMP_SALARY_MIN"))->GetEntry()->childCount(), 0);
    // A composite key's columns in their order.
    EXPECT_EQ(Listed(hr, {"Tables", "JOB_HISTORY", "Constraints", "JHIST_EMP_ID_ST_DATE_PK"}).mid(0, 2),
              QStringList({"EMPLOYEE_ID", "START_DATE"}));

    // The indexes of this owner's table only, whoever owns them.
    const QStringList indexes = Listed(employees, {"Indexes"});
    EXPECT_THAT(indexes, Contains(QStringLiteral("HR.EMP_EMAIL_UK (Unique)")));
    for (const QString& label : indexes) {
        EXPECT_FALSE(label.startsWith(QLatin1String("KORVANE_T."))) << qPrintable(label);
    }
    EXPECT_EQ(Listed(employees, {"Indexes", "HR.EMP_NAME_IX"}),
              QStringList({"LAST_NAME varchar2(25) not null", "FIRST_NAME varchar2(20) "}));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
    EXPECT_EQ(Output(), QString());
    GrabTree(QStringLiteral("oracle-table"), {hr, employees, constraints});
}

// A table opened below an open folder, at the end of a tree the view has scrolled to its
// bottom: its folders stand in the rows below it in their order, each with its own label and
// picture (the first one in the row its expand button's placeholder had), the table stays open
// and the view where it was.
TEST_F(OracleSchemaObjectTest, ATableOpenedAtTheBottomOfTheTreeShowsItsFoldersBelowItWhereTheViewWas) {
    ATreeElement* regions = RegionsShown(300);
    ASSERT_NE(regions, nullptr);
    AWorkTree* tree = bar->GetTreeCtrl();
    QTreeWidgetItem* item = regions->GetEntry();
    ASSERT_TRUE(ShowsExpandButton(item)) << "the expand button";
    bar->SelectAndMakeCurrent(item);
    tree->scrollToBottom();
    // The view has laid out and painted its rows before the user clicks.
    QCoreApplication::processEvents();
    QScrollBar* scroll = tree->verticalScrollBar();
    ASSERT_GT(scroll->value(), 0) << "the tree is longer than the view";
    const int scrolled = scroll->value();

    Expand(regions);

    EXPECT_TRUE(item->isExpanded());
    EXPECT_EQ(scroll->value(), scrolled);
    ASSERT_GT(item->childCount(), 1);
    QStringList below;
    QTreeWidgetItem* row = tree->itemBelow(item);
    for (int i = 0; i < item->childCount() && row != nullptr; ++i, row = tree->itemBelow(row)) {
        below << row->text(0);
    }
    EXPECT_EQ(below, Labels(regions)) << "the rows the view shows below the table are its folders";
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->parent(), item) << "the row after them is the table's folder's sibling";
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* folderItem = item->child(i);
        ATreeElement* folder = bar->FindElementByItem(folderItem);
        ASSERT_NE(folder, nullptr) << qPrintable(folderItem->text(0));
        EXPECT_EQ(folderItem->icon(0).cacheKey(), NodeImages::table.icon(folder->GetTheIconNo()).cacheKey())
            << qPrintable(folderItem->text(0));
        EXPECT_NE(folder->GetTheIconNo(), NodeImages::kPlaceholder) << qPrintable(folderItem->text(0));
    }
    EXPECT_EQ(Labels(regions).mid(0, 2), QStringList({"Columns [2]", "Constraints [2]"}));
    grabToPng(frame.get(), QStringLiteral("oracle-table-opened-at-the-bottom"));
}

// The folders of an opened table count on the worker: one counted empty loses its expand button
// as it is drawn, one with children keeps it, and the rows the view shows stay right: the table's
// folders below it, and an opened folder's children below that.
TEST_F(OracleSchemaObjectTest, AFolderCountedEmptyBelowAnOpenedTableIsDrawnWithoutAnExpandButton) {
    ATreeElement* regions = RegionsShown(900);
    ASSERT_NE(regions, nullptr);
    Expand(regions);
    ASSERT_TRUE(Settled(regions->GetConnection()));
    AWorkTree* tree = bar->GetTreeCtrl();
    QTreeWidgetItem* item = regions->GetEntry();
    tree->scrollToItem(item->child(item->childCount() - 1));
    const QImage view = tree->viewport()->grab().toImage();
    // The expand button stands in the indentation left of the label: an empty one is all one colour.
    const auto buttonDrawn = [&](QTreeWidgetItem* folder) {
        const QRect label = tree->visualItemRect(folder);
        const QRect button(label.left() - tree->indentation(), label.top(), tree->indentation(),
                           label.height());
        const QImage area = view.copy(button);
        for (int y = 0; y < area.height(); ++y) {
            for (int x = 0; x < area.width(); ++x) {
                if (area.pixel(x, y) != area.pixel(0, 0)) {
                    return true;
                }
            }
        }
        return false;
    };
    int empty = 0;
    int counted = 0;
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* folder = item->child(i);
        const bool hasChildren = ShowsExpandButton(folder);
        (hasChildren ? counted : empty) += 1;
        EXPECT_EQ(buttonDrawn(folder), hasChildren) << qPrintable(folder->text(0));
    }
    ASSERT_GT(empty, 0) << qPrintable(Labels(regions).join(u'\n'));
    ASSERT_GT(counted, 0) << qPrintable(Labels(regions).join(u'\n'));
    ATreeElement* columns = Child(regions, QStringLiteral("Columns"));
    ASSERT_NE(columns, nullptr);
    Expand(columns);
    QStringList below;
    QTreeWidgetItem* row = tree->itemBelow(columns->GetEntry());
    for (int i = 0; i < columns->GetEntry()->childCount() && row != nullptr;
         ++i, row = tree->itemBelow(row)) {
        below << row->text(0);
    }
    EXPECT_EQ(below, Labels(columns));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row, item->child(1)) << "the folder after Columns follows its columns";
}

TEST_F(OracleSchemaObjectTest, AColumnOfAnObjectTypeNamesItsTypeWithItsOwner) {
    ATreeElement* oe = Schema("OE", "oe", "OE");
    ASSERT_NE(oe, nullptr);
    const QStringList columns = Listed(oe, {"Tables", "CUSTOMERS", "Columns"});
    EXPECT_THAT(columns, Contains(QStringLiteral("CUST_ADDRESS OE.CUST_ADDRESS_TYP")));
    EXPECT_THAT(columns, Contains(QStringLiteral("PHONE_NUMBERS OE.PHONE_LIST_TYP")));
    ATreeElement* address = At(oe, {"Tables", "CUSTOMERS", "Columns", "CUST_ADDRESS"});
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(address->GetTheIconNo(), 62);
    EXPECT_EQ(address->GetStoredParameters(), QStringList({"OE", "CUSTOMERS", "OE", "CUST_ADDRESS_TYP"}));
    ATreeElement* plain = Child(address->GetParentElement(), QStringLiteral("CUSTOMER_ID"));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetStoredParameters(), QStringList({"OE", "CUSTOMER_ID", "CUSTOMERS"}));
    EXPECT_EQ(plain->GetBitMask(), 2);
}

// A column measured in characters shows its length in characters, as it was declared: an
// NVARCHAR2(50) takes 100 bytes in AL16UTF16 but reads (50).
TEST_F(OracleSchemaObjectTest, AColumnMeasuredInCharactersShowsItsDeclaredLength) {
    ATreeElement* oe = Schema("OE", "oe", "OE");
    ASSERT_NE(oe, nullptr);
    const QStringList columns = Listed(oe, {"Tables", "PRODUCT_DESCRIPTIONS", "Columns"});
    const auto shown = [&columns](const QString& name) {
        const auto found = std::find_if(columns.begin(), columns.end(), [&name](const QString& label) {
            return label.startsWith(name + u' ');
        });
        return found != columns.end() ? *found : QString();
    };
    EXPECT_TRUE(
        shown(QStringLiteral("TRANSLATED_NAME")).startsWith(QStringLiteral("TRANSLATED_NAME nvarchar2(50)")))
        << qPrintable(columns.join(u'\n'));
    EXPECT_TRUE(shown(QStringLiteral("LANGUAGE_ID")).startsWith(QStringLiteral("LANGUAGE_ID varchar2(3)")))
        << qPrintable(columns.join(u'\n'));
}

TEST_F(OracleSchemaObjectTest, ColumnsMarkedUnusedLabelTheFolderWithoutACountThatARefreshKeeps) {
    ASSERT_EQ(FakeOracle::statementOf("HR", "ALTER TABLE HR.JOBS SET UNUSED COLUMN MAX_SALARY"), "");
    ATreeElement* hr = Schema("HR", "hr", "HR");
    ASSERT_NE(hr, nullptr);
    ATreeElement* jobs = At(hr, {"Tables", "JOBS"});
    ASSERT_NE(jobs, nullptr);
    Expand(jobs);
    ATreeElement* columns = Child(jobs, QStringLiteral("Columns"));
    ASSERT_NE(columns, nullptr);
    EXPECT_EQ(Label(columns), QStringLiteral("Columns - marked as unused[1]"));
    Expand(columns);
    bar->SelectAndMakeCurrent(columns->GetEntry());
    columns->RefreshNode();
    ASSERT_TRUE(WaitFor([columns] { return !ListingRuns(columns); }));
    EXPECT_EQ(Label(columns), QStringLiteral("Columns - marked as unused[1]"));
    EXPECT_EQ(Labels(columns).size(), 3) << "the unused column is not listed";

    // Once none is unused the folder reads as any other.
    ASSERT_EQ(FakeOracle::statementOf("HR", "ALTER TABLE HR.JOBS DROP UNUSED COLUMNS"), "");
    columns->RefreshNode();
    ASSERT_TRUE(WaitFor([columns] { return !ListingRuns(columns); }));
    EXPECT_EQ(Label(columns), QStringLiteral("Columns [3]"));
}

TEST_F(OracleSchemaObjectTest, ColumnsMarkedUnusedLabelTheFolderWhetherTheTablesFoldersCountOrNot) {
    const struct {
        const char* what;
        const char* checkChild;
        const char* table;
        const char* column;
        bool counted;
    } cases[] = {{"counts off", "0", "JOBS", "MAX_SALARY", false},
                 {"counts on", "1", "REGIONS", "REGION_NAME", true}};
    ATreeElement* hr = Schema("HR", "hr", "HR");
    ASSERT_NE(hr, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(FakeOracle::statementOf("HR", std::string("ALTER TABLE HR.") + c.table +
                                                    " SET UNUSED COLUMN " + c.column),
                  "");
        SetOptions(QString::fromLatin1(c.checkChild), QStringLiteral("1"));
        ATreeElement* table = At(hr, {"Tables", QString::fromLatin1(c.table)});
        ASSERT_NE(table, nullptr);
        Expand(table);
        ATreeElement* columns = Child(table, QStringLiteral("Columns"));
        ASSERT_NE(columns, nullptr);
        EXPECT_EQ(Label(columns), QStringLiteral("Columns - marked as unused[1]"));
        ATreeElement* constraints = Child(table, QStringLiteral("Constraints"));
        ASSERT_NE(constraints, nullptr);
        EXPECT_EQ(Label(constraints).contains(u'['), c.counted) << qPrintable(Label(constraints));
    }
}

TEST_F(OracleSchemaObjectTest, AnObjectTableShowsItsFoldersAndItsColumnsAndSnapshotLogsStayEmpty) {
    ATreeElement* oe = Schema("OE", "oe", "OE");
    ASSERT_NE(oe, nullptr);
    EXPECT_EQ(Listed(oe, {"Object Tables"}), QStringList({"CATEGORIES_TAB"}));
    ATreeElement* table = At(oe, {"Object Tables", "CATEGORIES_TAB"});
    ASSERT_NE(table, nullptr);
    Expand(table);
    QStringList folders;
    for (const QString& label : Labels(table)) {
        folders << label.section(u' ', 0, 0);
    }
    EXPECT_THAT(folders,
                testing::IsSupersetOf({"Columns", "Constraints", "Triggers", "Indexes", "Snapshot"}));
    EXPECT_LT(folders.indexOf("Columns"), folders.indexOf("Constraints"));
    EXPECT_LT(folders.indexOf("Indexes"), folders.indexOf("Snapshot"));
    EXPECT_EQ(Child(table, QStringLiteral("Columns"))->GetEntry()->childCount(), 0);
    EXPECT_EQ(Child(table, QStringLiteral("Snapshot Logs"))->GetEntry()->childCount(), 0);
}

TEST_F(OracleSchemaObjectTest, ASynonymForATableShowsTheWholeTableOfItsOwner) {
    ATreeElement* oe = Schema("OE", "oe", "OE");
    ASSERT_NE(oe, nullptr);
    ATreeElement* synonym = At(oe, {"Synonyms", "EMPLOYEES"});
    ASSERT_NE(synonym, nullptr);
    Expand(synonym);
    ATreeElement* table = Child(synonym, QStringLiteral("HR.EMPLOYEES"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetClassName(), QStringLiteral("ATreeOracleTable"));
    EXPECT_EQ(*table->GetSchema(), QStringLiteral("HR"));
    Expand(table);
    EXPECT_EQ(Label(Child(table, QStringLiteral("Columns"))), QStringLiteral("Columns [11]"));
}

TEST_F(OracleSchemaObjectTest, ASynonymNamesItsTableThoughAnIndexOfTheSameNameComesFirst) {
    // HR.JOBS gets an index of its name, which the catalog now holds before the table.
    for (const char* statement :
         {"INSERT INTO sys.dba_objects (owner, object_name, object_id, object_type, status) VALUES ('HR', "
          "'JOBS', 990001, 'INDEX', 'VALID')",
          "INSERT INTO sys.dba_objects SELECT * FROM sys.dba_objects WHERE owner = 'HR' AND object_name = "
          "'JOBS' AND object_type = 'TABLE'",
          "DELETE FROM sys.dba_objects WHERE rowid = (SELECT MIN(rowid) FROM sys.dba_objects WHERE owner = "
          "'HR' AND object_name = 'JOBS' AND object_type = 'TABLE')"}) {
        std::string error;
        ASSERT_TRUE(FakeOracle::dictionaryStatement(statement, &error)) << error << "\n" << statement;
    }
    ATreeElement* oe = Schema("OE", "oe", "OE");
    ASSERT_NE(oe, nullptr);
    ATreeElement* synonym = At(oe, {"Synonyms", "JOBS"});
    ASSERT_NE(synonym, nullptr);
    Expand(synonym);
    ASSERT_GE(synonym->GetEntry()->childCount(), 1);
    EXPECT_EQ(synonym->GetEntry()->child(0)->text(0), QStringLiteral("HR.JOBS"));
    ATreeElement* table = bar->FindElementByItem(synonym->GetEntry()->child(0));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetClassName(), QStringLiteral("ATreeOracleTable"));
}

TEST_F(OracleSchemaObjectTest, AnotherOwnersTriggerOnTheUsersTableIsCountedListedAndNamedByItsOwner) {
    // HR sees KORVANE_T's trigger on its table in ALL_TRIGGERS, but not in ALL_OBJECTS.
    ATreeElement* hr = Schema("HR", "hr", "HR");
    ASSERT_NE(hr, nullptr);
    ATreeElement* employees = At(hr, {"Tables", "EMPLOYEES"});
    ASSERT_NE(employees, nullptr);
    Expand(employees);
    ATreeElement* folder = Child(employees, QStringLiteral("Triggers"));
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(Label(folder), QStringLiteral("Triggers [3]"));
    Expand(folder);
    EXPECT_EQ(Labels(folder), QStringList({"SECURE_EMPLOYEES (before statement - insert or update or delete)",
                                           "UPDATE_JOB_HISTORY (after each row - update)",
                                           "KORVANE_T.KT_AUDIT_EMP (after each row - update)"}));

    // The drop question names the trigger's owner, whom the statement names; No drops nothing.
    ATreeElement* other = Child(folder, QStringLiteral("KORVANE_T.KT_AUDIT_EMP"));
    ASSERT_NE(other, nullptr);
    bar->SelectAndMakeCurrent(other->GetEntry());
    other->OnSetFocus();
    boxes.clear();
    boxes.answer(MessageBox::IdNo);
    frame->GetCommandRouter()->Refresh();
    QAction* drop = frame->GetCommandRouter()->GetAction(CommandId::DropObject);
    ASSERT_TRUE(drop->isEnabled());
    drop->trigger();
    EXPECT_EQ(boxes.texts(), QStringList{"Would you like to drop the object KORVANE_T.KT_AUDIT_EMP ?"});
    EXPECT_TRUE(Sent("DROP TRIGGER").isEmpty());
}

TEST_F(OracleSchemaObjectTest, TriggersShowTheirStateAndBaseObjectAndKeepTheFetchedState) {
    ATreeElement* hr = Schema("HR", "hr", "HR");
    ASSERT_NE(hr, nullptr);
    EXPECT_EQ(
        Listed(hr, {"Triggers"}),
        QStringList({"SECURE_EMPLOYEES (before statement - insert or update or delete) on Table HR.EMPLOYEES",
                     "UPDATE_JOB_HISTORY (after each row - update) on Table HR.EMPLOYEES"}));
    ATreeElement* secure = At(hr, {"Triggers", "SECURE_EMPLOYEES"});
    ASSERT_NE(secure, nullptr);
    EXPECT_EQ(secure->GetTheIconNo(), 90) << "disabled";
    EXPECT_EQ(secure->GetStoredParameters(),
              QStringList({"HR", "SECURE_EMPLOYEES", "HR", "VALID", "DISABLED"}));
    EXPECT_EQ(At(hr, {"Triggers", "UPDATE_JOB_HISTORY"})->GetTheIconNo(), 10);

    ATreeElement* oe = Schema("OE", "oe", "OE");
    ASSERT_NE(oe, nullptr);
    EXPECT_THAT(Listed(oe, {"Triggers"}),
                Contains(QStringLiteral("ORDERS_TRG (instead of - insert) on View OE.OC_ORDERS")));
    EXPECT_THAT(Listed(oe, {"Views", "OC_ORDERS", "Triggers"}),
                Contains(QStringLiteral("ORDERS_TRG (INSTEAD OF - INSERT)")));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(OracleSchemaObjectTest,
       ATablesTriggersOfAnotherOwnerShowTheOwnerAndATriggerNamedLikeItsTableIsListedOnce) {
    ATreeElement* hr = Schema("SYSTEM", "manager", "HR");
    ASSERT_NE(hr, nullptr);
    const QStringList triggers = Listed(hr, {"Tables", "EMPLOYEES", "Triggers"});
    EXPECT_EQ(triggers, QStringList({"SECURE_EMPLOYEES (before statement - insert or update or delete)",
                                     "UPDATE_JOB_HISTORY (after each row - update)",
                                     "KORVANE_T.KT_AUDIT_EMP (after each row - update)"}));
    ATreeElement* other = At(hr, {"Tables", "EMPLOYEES", "Triggers", "KORVANE_T.KT_AUDIT_EMP"});
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(*other->GetSchema(), QStringLiteral("HR"));
    EXPECT_EQ(*other->GetObjectSchema(), QStringLiteral("KORVANE_T"));

    ATreeElement* kt = Schema("KORVANE_T", "korvane", "KORVANE_T");
    ASSERT_NE(kt, nullptr);
    ATreeElement* mixed = At(kt, {"Tables", "Mixed Case"});
    ASSERT_NE(mixed, nullptr);
    Expand(mixed);
    ATreeElement* folder = Child(mixed, QStringLiteral("Triggers"));
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(Label(folder), QStringLiteral("Triggers [1]"));
    Expand(folder);
    EXPECT_EQ(Labels(folder), QStringList({"Mixed Case (before each row - insert)"}));
}

TEST_F(OracleSchemaObjectTest, AViewShowsItsColumnsInOrderAndItsFolders) {
    ATreeElement* hr = Schema("HR", "hr", "HR");
    ASSERT_NE(hr, nullptr);
    EXPECT_EQ(Listed(hr, {"Views"}), QStringList({"EMP_DETAILS_VIEW"}));
    ATreeElement* view = At(hr, {"Views", "EMP_DETAILS_VIEW"});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetTheIconNo(), 13);
    Expand(view);
    EXPECT_EQ(Labels(view).mid(0, 2), QStringList({"Columns [16]", "Triggers"}));
    const QStringList columns = Listed(view, {"Columns"});
    ASSERT_EQ(columns.size(), 16);
    EXPECT_EQ(columns.mid(0, 2), QStringList({"EMPLOYEE_ID number ", "JOB_ID varchar2(10) not null"}));
    EXPECT_EQ(columns.last(), QStringLiteral("REGION_NAME varchar2(25) "));
}

TEST_F(OracleSchemaObjectTest, EachKindIsDroppedByItsStatementAndItsFolderCountsAgain) {
    const struct {
        const char* user;
        const char* password;
        const char* schema;
        const char* folder;
        const char* node;
        const char* statement;
        const char* line;
        const char* left; // what the server still holds of it, read by another session
    } cases[] = {
        {"KORVANE_T", "korvane", "KORVANE_T", "Sequences", "KT_SEQ", "DROP SEQUENCE KORVANE_T.KT_SEQ",
         "Sequence KORVANE_T.KT_SEQ has been droped",
         "SELECT sequence_name FROM sys.dba_sequences WHERE sequence_name = 'KT_SEQ'"},
        {"KORVANE_T", "korvane", "KORVANE_T", "Clusters", "KT_CLUSTER", "DROP CLUSTER KORVANE_T.KT_CLUSTER",
         "Cluster KORVANE_T.KT_CLUSTER has been droped",
         "SELECT cluster_name FROM sys.dba_clusters WHERE cluster_name = 'KT_CLUSTER'"},
        {"KORVANE_T", "korvane", "KORVANE_T", "Indexes", "KT_EMP_NOTE_IX",
         "DROP INDEX KORVANE_T.KT_EMP_NOTE_IX", "Index KORVANE_T.KT_EMP_NOTE_IX has been droped",
         "SELECT index_name FROM sys.dba_indexes WHERE index_name = 'KT_EMP_NOTE_IX'"},
        {"KORVANE_T", "korvane", "KORVANE_T", "Tables", "o'brien", "DROP TABLE KORVANE_T.\"o'brien\"",
         "Table KORVANE_T.o'brien has been droped",
         "SELECT table_name FROM sys.dba_tables WHERE table_name = 'o''brien'"},
        {"KORVANE_T", "korvane", "KORVANE_T", "Triggers", "Mixed Case",
         "DROP TRIGGER KORVANE_T.\"Mixed Case\"", "Trigger KORVANE_T.Mixed Case has been droped",
         "SELECT trigger_name FROM sys.dba_triggers WHERE trigger_name = 'Mixed Case'"},
        {"HR", "hr", "HR", "Views", "EMP_DETAILS_VIEW", "DROP VIEW HR.EMP_DETAILS_VIEW",
         "View HR.EMP_DETAILS_VIEW has been droped",
         "SELECT view_name FROM sys.dba_views WHERE view_name = 'EMP_DETAILS_VIEW'"},
        {"SYSTEM", "manager", "PUBLIC", "Synonyms", "KT_PKG", "DROP PUBLIC SYNONYM KT_PKG",
         "Synonym PUBLIC.KT_PKG has been droped",
         "SELECT synonym_name FROM sys.dba_synonyms WHERE owner = 'PUBLIC' AND synonym_name = 'KT_PKG'"},
        {"OE", "oe", "OE", "Synonyms", "JOBS", "DROP SYNONYM OE.JOBS", "Synonym OE.JOBS has been droped",
         "SELECT synonym_name FROM sys.dba_synonyms WHERE owner = 'OE' AND synonym_name = 'JOBS'"},
    };
    for (const auto& c : cases) {
        ATreeElement* schema = Schema(c.user, c.password, c.schema);
        ASSERT_NE(schema, nullptr) << c.node;
        ATreeElement* folder = Child(schema, QString::fromLatin1(c.folder));
        ASSERT_NE(folder, nullptr) << c.node;
        const int before = CountInLabel(Label(folder));
        Expand(folder);
        ATreeElement* node = Child(folder, QString::fromUtf8(c.node));
        ASSERT_NE(node, nullptr) << c.node;
        DropThroughFrame(node);
        const QStringList drops = Sent("DROP ");
        ASSERT_FALSE(drops.isEmpty()) << c.node;
        EXPECT_EQ(drops.last(), QString::fromUtf8(c.statement));
        EXPECT_THAT(OutputLines(), testing::ElementsAre(QString::fromUtf8(c.line)));
        EXPECT_EQ(ReadAsOther(QString::fromUtf8(c.left)), QStringList()) << c.node;
        EXPECT_THAT(Labels(folder), Not(Contains(QString::fromUtf8(c.node)))) << "the node is gone";
        EXPECT_EQ(CountInLabel(Label(folder)), before - 1) << qPrintable(Label(folder));
    }
}

TEST_F(OracleSchemaObjectTest, ARefusedDropLeavesTheNodeAndTheCountAndSaysWhy) {
    // EMPLOYEES' foreign key on DEPARTMENTS keeps it, as on a server.
    ATreeElement* hr = Schema("HR", "hr", "HR");
    ASSERT_NE(hr, nullptr);
    ATreeElement* tables = Child(hr, QStringLiteral("Tables"));
    Expand(tables);
    ATreeElement* departments = Child(tables, QStringLiteral("DEPARTMENTS"));
    ASSERT_NE(departments, nullptr);
    DropThroughFrame(departments);
    ASSERT_EQ(OutputLines().size(), 1);
    EXPECT_TRUE(OutputLines().first().startsWith(QLatin1String("ORA-02449"))) << qPrintable(Output());
    EXPECT_THAT(Labels(tables), Contains(QStringLiteral("DEPARTMENTS")));
    EXPECT_EQ(Label(tables), QStringLiteral("Tables [7]"));
}

TEST_F(OracleSchemaObjectTest, AKeysIndexOrColumnTheServerKeepsStaysInTheTreeAndTheOutputSaysWhy) {
    const struct {
        QStringList path; // below the schemas
        int command;
        const char* error;
        const char* left; // the server still holds it, read by another session
    } cases[] = {
        {{"HR", "Indexes", "COUNTRY_C_ID_PK"},
         CommandId::DropObject,
         "ORA-02429: cannot drop index used for enforcement of unique/primary key",
         "SELECT index_name FROM sys.dba_indexes WHERE index_name = 'COUNTRY_C_ID_PK'"},
        // LOCATIONS' foreign key refers to it.
        {{"HR", "Tables", "COUNTRIES", "Columns", "COUNTRY_ID"},
         CommandId::MarkColumnsUnused,
         "ORA-12992: cannot drop parent key column",
         "SELECT column_name FROM sys.dba_tab_columns WHERE table_name = 'COUNTRIES' AND column_name = "
         "'COUNTRY_ID'"},
        // One of the two columns of JOB_HISTORY's primary key.
        {{"HR", "Tables", "JOB_HISTORY", "Columns", "START_DATE"},
         CommandId::MarkColumnsUnused,
         "ORA-12991: column is referenced in a multi-column constraint",
         "SELECT column_name FROM sys.dba_tab_columns WHERE table_name = 'JOB_HISTORY' AND column_name = "
         "'START_DATE'"},
        {{"SYS", "Tables", "DUAL", "Columns", "DUMMY"},
         CommandId::MarkColumnsUnused,
         "ORA-12988: cannot drop column from table owned by SYS",
         "SELECT column_name FROM sys.dba_tab_columns WHERE table_name = 'DUAL' AND column_name = 'DUMMY'"},
    };
    ATreeOracleRoot* root = Connect("SYSTEM", "manager");
    ASSERT_NE(root, nullptr);
    ATreeElement* schemas = At(root, {"Schemas"});
    ASSERT_NE(schemas, nullptr);
    for (const auto& c : cases) {
        ATreeElement* node = At(schemas, c.path);
        ASSERT_NE(node, nullptr) << qPrintable(c.path.join(u'/'));
        ATreeElement* folder = node->GetParentElement();
        const QString label = Label(folder);
        ConfirmedThroughFrame(node, c.command);
        EXPECT_THAT(OutputLines(), testing::ElementsAre(QString::fromLatin1(c.error)));
        EXPECT_EQ(ReadAsOther(QString::fromLatin1(c.left)).size(), 1) << c.error;
        // A column's table lists its columns again: the column is among them.
        EXPECT_EQ(Listed(schemas, c.path.mid(0, c.path.size() - 1)).filter(c.path.last()).size(), 1)
            << c.error;
        EXPECT_EQ(boxes.texts().size(), 1) << "only the question: " << qPrintable(boxes.texts().join(u'/'));
        if (c.command == CommandId::DropObject) {
            EXPECT_EQ(Label(folder), label) << "the count stays";
        }
    }
}

TEST_F(OracleSchemaObjectTest, AUserWithoutTheRightToDropAPublicSynonymKeepsItAndIsToldWhy) {
    ATreeElement* synonyms = Schema("HR", "hr", "PUBLIC");
    ASSERT_NE(synonyms, nullptr);
    synonyms = Child(synonyms, QStringLiteral("Synonyms"));
    ASSERT_NE(synonyms, nullptr);
    Expand(synonyms);
    const QString label = Label(synonyms);
    DropThroughFrame(Child(synonyms, QStringLiteral("KT_PKG")));
    EXPECT_THAT(Sent("DROP"), testing::ElementsAre("DROP PUBLIC SYNONYM KT_PKG"));
    EXPECT_THAT(OutputLines(), testing::ElementsAre("ORA-01031: insufficient privileges"));
    EXPECT_THAT(Labels(synonyms), Contains(QStringLiteral("KT_PKG")));
    EXPECT_EQ(Label(synonyms), label);
    EXPECT_EQ(
        ReadAsOther("SELECT synonym_name FROM sys.dba_synonyms WHERE owner = 'PUBLIC' AND synonym_name = "
                    "'KT_PKG'"),
        QStringList({"KT_PKG"}));
}

TEST_F(OracleSchemaObjectTest, AViewWhoseColumnWentCompilesWithTheServersErrorAndStaysInvalid) {
    const FrameCompileErrors errors(*frame);
    ATreeElement* hr = Schema("HR", "hr", "HR");
    ASSERT_NE(hr, nullptr);
    const auto compile = [this](ATreeElement* view) {
        bar->SelectAndMakeCurrent(view->GetEntry());
        view->OnSetFocus();
        frame->ClearOutput();
        EXPECT_TRUE(frame->OnCommand(CommandId::CompileObject));
        EXPECT_TRUE(Settled(view->GetConnection()));
    };
    const QString status = QStringLiteral("SELECT status FROM sys.dba_objects WHERE object_name = "
                                          "'EMP_DETAILS_VIEW'");
    ATreeElement* view = At(hr, {"Views", "EMP_DETAILS_VIEW"});
    ASSERT_NE(view, nullptr);
    compile(view);
    EXPECT_THAT(OutputLines(),
                testing::ElementsAre("Compile view HR.EMP_DETAILS_VIEW ...",
                                     "Object HR.EMP_DETAILS_VIEW has been successfully compiled."));
    EXPECT_EQ(view->GetTheIconNo(), 13);

    // The view shows SALARY: once the column is unused the view's query fails.
    ConfirmedThroughFrame(At(hr, {"Tables", "EMPLOYEES", "Columns", "SALARY"}), CommandId::MarkColumnsUnused);
    EXPECT_EQ(ReadAsOther(status), QStringList({"INVALID"}));
    compile(view);
    EXPECT_THAT(
        OutputLines(),
        testing::ElementsAre("Compile view HR.EMP_DETAILS_VIEW ...",
                             "HR.EMP_DETAILS_VIEW - Line 0 Pos 0 : ORA-00904: \"E\".\"SALARY\": invalid "
                             "identifier"));
    EXPECT_EQ(view->GetTheIconNo(), 45) << "the invalid picture";
    EXPECT_EQ(ReadAsOther(status), QStringList({"INVALID"}));
}

TEST_F(OracleSchemaObjectTest, EnablingATriggerChangesItsPictureAndTheStateSurvivesAReload) {
    ATreeElement* hr = Schema("HR", "hr", "HR");
    ASSERT_NE(hr, nullptr);
    auto* secure = dynamic_cast<ATreeOracleTrigger*>(At(hr, {"Triggers", "SECURE_EMPLOYEES"}));
    ASSERT_NE(secure, nullptr);
    bar->SelectAndMakeCurrent(secure->GetEntry());
    secure->OnEnableObject();
    ASSERT_TRUE(Settled(secure->GetConnection()));
    EXPECT_THAT(Sent("ALTER TRIGGER"), testing::ElementsAre("ALTER TRIGGER HR.SECURE_EMPLOYEES ENABLE"));
    EXPECT_EQ(secure->GetTheIconNo(), 10);
    EXPECT_EQ(secure->GetTriggerState(), QStringLiteral("ENABLED"));
    EXPECT_EQ(ReadAsOther("SELECT status FROM sys.dba_triggers WHERE trigger_name = 'SECURE_EMPLOYEES'"),
              QStringList({"ENABLED"}));

    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("triggers.kvn"));
    ASSERT_FALSE(SaveProjectAs(path).isEmpty());
    ATreeElement* reopened = Reopen(path);
    ASSERT_NE(reopened, nullptr);
    ATreeElement* node = reopened;
    for (const char* step : {"Schemas", "HR", "Triggers", "SECURE_EMPLOYEES"}) {
        node = Child(node, QString::fromLatin1(step));
        ASSERT_NE(node, nullptr) << step;
    }
    EXPECT_EQ(node->GetTheIconNo(), 10) << "enabled, as the server last said";
}

TEST_F(OracleSchemaObjectTest, ATriggerOfAnotherOwnerIsSwitchedAndReadAsThatOwnersTrigger) {
    ATreeOracleTrigger* other = OtherOwnersTrigger("SYSTEM", "manager");
    ASSERT_NE(other, nullptr);
    bar->SelectAndMakeCurrent(other->GetEntry());
    other->OnDisableObject();
    ASSERT_TRUE(Settled(other->GetConnection()));
    EXPECT_THAT(Sent("ALTER TRIGGER"), testing::ElementsAre("ALTER TRIGGER KORVANE_T.KT_AUDIT_EMP DISABLE"));
    EXPECT_EQ(other->GetTheIconNo(), 90);
    EXPECT_EQ(ReadAsOther("SELECT status FROM sys.dba_triggers WHERE trigger_name = 'UPDATE_JOB_HISTORY'"),
              QStringList({"ENABLED"}))
        << "the table owner's triggers are left alone";
    other->OnDblclk();
    ASSERT_TRUE(Settled(other->GetConnection())) << "the text comes from the worker";
    EXPECT_EQ(other->GetTextBuffer(), QStringLiteral("BEGIN\n  NULL;\nEND;"));
    const QStringList bodies = Sent("SELECT trigger_body");
    ASSERT_EQ(bodies.size(), 1);
    EXPECT_TRUE(bodies.first().contains(QLatin1String("owner = 'KORVANE_T'"))) << qPrintable(bodies.first());
}

TEST_F(OracleSchemaObjectTest, TheTableOwnerMayNotSwitchAnotherOwnersTriggerOnItsTable) {
    ATreeOracleTrigger* other = OtherOwnersTrigger("HR", "hr");
    ASSERT_NE(other, nullptr);
    const int picture = other->GetTheIconNo();
    frame->ClearOutput();
    bar->SelectAndMakeCurrent(other->GetEntry());
    other->OnDisableObject();
    ASSERT_TRUE(Settled(other->GetConnection()));
    EXPECT_THAT(Sent("ALTER TRIGGER"), testing::ElementsAre("ALTER TRIGGER KORVANE_T.KT_AUDIT_EMP DISABLE"));
    EXPECT_THAT(OutputLines(), testing::ElementsAre("ORA-01031: insufficient privileges"));
    EXPECT_EQ(other->GetTheIconNo(), picture);
    EXPECT_EQ(ReadAsOther("SELECT status FROM sys.dba_triggers WHERE trigger_name = 'KT_AUDIT_EMP'"),
              QStringList({"ENABLED"}));
}

TEST_F(OracleSchemaObjectTest, ATriggersBodyOpensWholeWithPlainLineFeedsAndATooLongOneOpensNothing) {
    ATreeElement* hr = Schema("HR", "hr", "HR");
    ASSERT_NE(hr, nullptr);
    auto* trigger = dynamic_cast<ATreeOracleTrigger*>(At(hr, {"Triggers", "UPDATE_JOB_HISTORY"}));
    ASSERT_NE(trigger, nullptr);
    bar->SelectAndMakeCurrent(trigger->GetEntry());
    trigger->OnDblclk();
    ASSERT_TRUE(Settled(trigger->GetConnection())) << "the text comes from the worker";
    const QStringList body = ReadAsOther("SELECT trigger_body FROM sys.dba_triggers WHERE owner = 'HR' AND "
                                         "trigger_name = 'UPDATE_JOB_HISTORY'");
    ASSERT_EQ(body.size(), 1);
    EXPECT_EQ(trigger->GetTextBuffer(), body.first());
    EXPECT_TRUE(trigger->GetTextBuffer().contains(u'\n'));
    EXPECT_FALSE(trigger->GetTextBuffer().contains(QChar(0x0E)));
    EXPECT_EQ(handOver.GetElementOfView(), nullptr)
        << "the window takes the node while it opens, no later one";
    EXPECT_EQ(handOver.GetModifyObject(), 1);
    // New starts from the template: the body read before is not handed on.
    trigger->OnNewObject();
    EXPECT_EQ(trigger->GetTextBuffer(), QString());
    EXPECT_EQ(handOver.GetModifyObject(), 0);

    auto* secure = dynamic_cast<ATreeOracleTrigger*>(At(hr, {"Triggers", "SECURE_EMPLOYEES"}));
    ASSERT_NE(secure, nullptr);
    FakeOracle::everySession()
        .onPattern("SELECT trigger_body .*SECURE_EMPLOYEES")
        .columns({{"TRIGGER_BODY", FakeOracle::Type::Long, 0}})
        .rows({{std::string(1100 * 1024, 'x')}});
    handOver.SetElementOfView(nullptr, 0);
    frame->ClearOutput();
    secure->OnDblclk();
    ASSERT_TRUE(Settled(secure->GetConnection())) << "the text comes from the worker";
    EXPECT_EQ(secure->GetTextBuffer(), QString());
    EXPECT_EQ(handOver.GetElementOfView(), nullptr) << "nothing opens";
    EXPECT_THAT(OutputLines(),
                testing::ElementsAre("The text of HR.SECURE_EMPLOYEES is too long to be opened."));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(OracleSchemaObjectTest, AViewsTextReachesItsEditorWhole) {
    ATreeElement* hr = Schema("HR", "hr", "HR");
    ASSERT_NE(hr, nullptr);
    ATreeElement* view = At(hr, {"Views", "EMP_DETAILS_VIEW"});
    ASSERT_NE(view, nullptr);
    bar->SelectAndMakeCurrent(view->GetEntry());
    view->OnAlterObject();
    ASSERT_TRUE(Settled(view->GetConnection())) << "the text comes from the worker";
    const QStringList text =
        ReadAsOther("SELECT text FROM sys.dba_views WHERE owner = 'HR' AND view_name = 'EMP_DETAILS_VIEW'");
    ASSERT_EQ(text.size(), 1);
    EXPECT_EQ(handOver.GetSqlStatementForBrowsing(0), text.first());
    EXPECT_GT(text.first().size(), 100);
    EXPECT_EQ(handOver.GetElementOfView(), nullptr)
        << "the window takes the node while it opens, no later one";
    EXPECT_EQ(handOver.GetModifyObject(), 1);
    EXPECT_EQ(handOver.GetEditType(), 2);
}

TEST_F(OracleSchemaObjectTest, MarkingAColumnUnusedLabelsItsFolderAndDroppingUnusedColumnsTakesTheLabelAway) {
    ATreeElement* kt = Schema("KORVANE_T", "korvane", "KORVANE_T");
    ASSERT_NE(kt, nullptr);
    ATreeElement* table = At(kt, {"Tables", "EMPLOYEES"});
    ASSERT_NE(table, nullptr);
    ATreeElement* note = At(table, {"Columns", "NOTE"});
    ASSERT_NE(note, nullptr);
    bar->SelectAndMakeCurrent(note->GetEntry());
    note->OnSetFocus();
    boxes.answer(MessageBox::IdYes);
    EXPECT_TRUE(frame->OnCommand(CommandId::MarkColumnsUnused));
    ASSERT_TRUE(Settled(table->GetConnection()));
    EXPECT_THAT(Sent("SET UNUSED"),
                testing::ElementsAre("ALTER TABLE KORVANE_T.EMPLOYEES SET UNUSED COLUMN NOTE INVALIDATE"));
    ATreeElement* columns = Child(table, QStringLiteral("Columns"));
    ASSERT_NE(columns, nullptr);
    EXPECT_EQ(Label(columns), QStringLiteral("Columns - marked as unused[1]"));

    bar->SelectAndMakeCurrent(table->GetEntry());
    table->OnSetFocus();
    boxes.answer(MessageBox::IdYes);
    EXPECT_TRUE(frame->OnCommand(CommandId::DropUnusedColumns));
    ASSERT_TRUE(Settled(table->GetConnection()));
    EXPECT_THAT(Sent("DROP UNUSED"),
                testing::ElementsAre("ALTER TABLE KORVANE_T.EMPLOYEES DROP UNUSED COLUMNS"));
    columns = Child(table, QStringLiteral("Columns"));
    ASSERT_NE(columns, nullptr);
    EXPECT_EQ(Label(columns), QStringLiteral("Columns [1]"));
}

} // namespace
