// The Oracle table editor on the stand-in's dictionary: a schema of 20,000 tables and a table of
// 1,000 columns with comments. Times the ALTER load until the queue is idle and the grid is
// painted, and the longest gap of a 1 ms heartbeat meanwhile, against the same four queries
// fetched through the cursor into string lists, bare boxes of the schemas and tables and a bare
// QStandardItemModel with the columns' texts;
// then a header sort of the 1,000 rows against the bare model's sort; then the index editor's
// CREATE load, whose Table box lists the 20,000 tables, against its four list queries fetched into
// string lists and a bare combo box filled with the table names. Then the trigger editor's case
// (OracleTriggerFormBench.cpp) and the user editor's (OracleUserFormBench.cpp).
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/OracleStatements.h"
#include "Dialogs/OracleDialogs/AOracleIndexDlg.h"
#include "Dialogs/OracleDialogs/AOracleTableChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleTableDlg.h"
#include "Dialogs/OracleDialogs/AOracleTableGridView.h"
#include "FakeOracleClient.h"
#include "Frames/ANormalChildFrm.h"
#include "Grid/ABrowseGridCtrl.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "OracleFormBench.h"
#include "OracleTriggerFormBench.h"
#include "OracleUserFormBench.h"
#include "Settings/ARegKey.h"
#include "Shell/FormOpener.h"
#include "Tree/HandOverState.h"
#include "TreeBenchTiming.h"
#include "support/ScriptedTree.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

namespace {

// Fill creates BENCH_00001 to BENCH_20000 from this count, and WIDE comes on top, so HR holds more
// tables than this number. The ready test in IndexLoad counts on that surplus.
constexpr int Tables = 20000;
constexpr int Columns = 1000;
// The SQL in Fill spells out HR and WIDE, and the table queries of both baselines spell out HR.
// Changing these constants alone would send the form and the baseline to different rows.
const QString Schema = QStringLiteral("HR");
const QString Wide = QStringLiteral("WIDE");

// Needs the dictionary loaded first, since it only inserts into existing sys tables. The
// statements run in order and the first one refused ends the fill with false, leaving the earlier
// rows in place.
bool Fill() {
    const std::string count = std::to_string(Tables), columns = std::to_string(Columns);
    // Each recursive n counts up from 1 and stops at the limit: with 1,000 columns, i = 999 still
    // yields 1000, and 1000 yields nothing more. Columns and their comments format the name alike
    // (C0001 to C1000), so each comment finds its column.
    const std::vector<std::string> statements = {
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + count +
            ") INSERT INTO sys.dba_tables (owner, table_name, tablespace_name, pct_free, pct_used) SELECT "
            "'HR', "
            "printf('BENCH_%05d', i), 'USERS', 10, 40 FROM n",
        "INSERT INTO sys.dba_tables (owner, table_name, tablespace_name, pct_free, pct_used, ini_trans, "
        "max_trans, "
        "initial_extent, next_extent, min_extents, max_extents, pct_increase) VALUES ('HR', 'WIDE', 'USERS', "
        "10, 40, "
        "1, 255, 65536, 131072, 1, 2147483645, 0)",
        "INSERT INTO sys.dba_tab_comments (owner, table_name, table_type, comments) VALUES ('HR', 'WIDE', "
        "'TABLE', "
        "'wide')",
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + columns +
            ") INSERT INTO sys.dba_tab_cols (owner, table_name, column_name, data_type, data_length, "
            "nullable, "
            "column_id, char_used, char_length, hidden_column) SELECT 'HR', 'WIDE', printf('C%04d', i), "
            "'VARCHAR2', 30, 'Y', i, 'B', 30, 'NO' FROM n",
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + columns +
            ") INSERT INTO sys.dba_col_comments (owner, table_name, column_name, comments) SELECT 'HR', "
            "'WIDE', "
            "printf('C%04d', i), printf('comment of column %d', i) FROM n",
    };
    return AddToDictionary(statements);
}

// The form's four queries, its Schema and Table boxes as bare combo boxes (the Table box sized for
// a name's length, as the form's is, rather than measuring 20,000 texts) and its columns in a bare
// model and table view, painted.
TreeBench::Sample Baseline(AOracleConnection& connection) {
    // Both live outside the timed step because the second lambda still has to paint them. They are
    // destroyed only after Measure has returned, which keeps the teardown out of the sample.
    std::unique_ptr<QWidget> form;
    std::unique_ptr<QStandardItemModel> model;
    return TreeBench::Measure(
        [&] {
            // The row is dropped, as only the cost of the fetch matters here. The last argument is
            // the number of select columns that get a buffer, so it has to follow the query's
            // column list.
            FetchOracleRows(connection, AOracleTableDlg::DetailsQuery(Schema, Wide), 18);
            const QList<QStringList> schemas = FetchOracleRows(connection, AOracleUtil::GetSQLSchema(), 1);
            const QList<QStringList> tables = FetchOracleRows(
                connection, QStringLiteral("SELECT table_name FROM   sys.all_tables WHERE  owner = 'HR'"), 1);
            const QList<QStringList> rows =
                FetchOracleRows(connection, AOracleTableGridView::ColumnsQuery(Schema, Wide), 10);
            form = std::make_unique<QWidget>();
            auto* layout = new QVBoxLayout(form.get());
            auto* schemaBox = new QComboBox;
            schemaBox->addItems(Texts(schemas));
            auto* tableBox = new QComboBox;
            tableBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            tableBox->setMinimumContentsLength(30);
            tableBox->addItems(Texts(tables));
            // Ten columns are fetched but nine are shown, so the tenth costs its fetch and no
            // item.
            model = std::make_unique<QStandardItemModel>(int(rows.size()), 9);
            for (int row = 0; row < rows.size(); ++row) {
                for (int column = 0; column < 9; ++column) {
                    model->setItem(row, column, new QStandardItem(rows[row].value(column)));
                }
            }
            // Adding the view to the layout makes the form its owner, but setModel takes no
            // ownership of the model, hence the separate pointer for it.
            auto* view = new QTableView;
            view->setModel(model.get());
            layout->addWidget(schemaBox);
            layout->addWidget(tableBox);
            layout->addWidget(view);
            // As large as the form's window opens in the area.
            form->resize(666, 600);
            form->show();
        },
        [&] {
            // show() alone does not wait for a paint. grab() renders the form and its children at
            // once, so layout and painting fall within the measured time, and the first check
            // already ends the run.
            form->grab();
            return true;
        });
}

// Hands the new frame back through the reference, and the caller must delete it. No table is
// passed in: the selected tree node and the hand-over state have to be set before the call.
TreeBench::Sample TimedFormLoad(QMdiArea& area, AOracleTableChildFrame*& opened) {
    return TreeBench::Measure(
        [&] {
            FormOpener::OpenBuilt(&area, [&] {
                opened = new AOracleTableChildFrame;
                return std::pair<AChildFrm*, AFormView*>(opened, opened->GetForm());
            });
        },
        [&] {
            // The grid counts its header as a line, so 1,000 columns make 1,001 lines. Until then
            // the answer is false and Measure goes on waiting; painting earlier would time a
            // half-filled grid.
            if (opened->GetGrid()->GetLineCount() != Columns + 1) {
                return false;
            }
            opened->grab();
            return true;
        });
}

// Three of the four results are thrown away, since only the table names are shown. The box keeps
// Qt's default size policy, so its first show measures the 20,000 texts, unlike the Table box in
// Baseline, which has a fixed contents length.
TreeBench::Sample IndexBaseline(AOracleConnection& connection) {
    std::unique_ptr<QComboBox> box;
    return TreeBench::Measure(
        [&] {
            const QString owner = QStringLiteral("'HR'");
            FetchOracleRows(
                connection,
                QStringLiteral("SELECT index_name FROM   sys.all_indexes WHERE  owner = ") + owner, 1);
            const QList<QStringList> tables = FetchOracleRows(
                connection, QStringLiteral("SELECT table_name FROM   sys.all_tables WHERE  owner = ") + owner,
                1);
            FetchOracleRows(connection,
                            QStringLiteral("SELECT cluster_name FROM   sys.all_clusters WHERE  owner = ") +
                                owner + QStringLiteral(" AND cluster_type = 'INDEX'"),
                            1);
            FetchOracleRows(connection, OracleStatements::Tablespaces(*connection.GetUser()), 1);
            QStringList names;
            names.reserve(tables.size());
            for (const QStringList& row : tables) {
                names << row.value(0);
            }
            box = std::make_unique<QComboBox>();
            box->addItems(names);
            box->show();
        },
        [&] {
            box->grab();
            return true;
        });
}

TreeBench::Sample IndexLoad(QMdiArea& area, AOracleIndexDlg*& opened) {
    return TreeBench::Measure(
        [&] {
            // Null marks that the factory below has not run yet. The ready test checks for it
            // before touching the form, so it does not depend on when OpenForm calls the factory.
            opened = nullptr;
            FormOpener::OpenForm(
                &area, [] { return new ANormalChildFrm; },
                [&] {
                    opened = new AOracleIndexDlg;
                    return opened;
                });
        },
        [&] {
            // HR has at least 20,001 tables with WIDE, so a count above 20,000 is reached when the
            // list is in, while an empty or partly filled box keeps the wait going.
            if (opened == nullptr || opened->GetEntries(AOracleIndexDlg::Table).size() <= Tables) {
                return false;
            }
            // window() climbs to the top-level widget around the form, so the grab paints that
            // whole window and not just the dialog.
            opened->window()->grab();
            return true;
        });
}

// Times a sort that finishes within the call, without turning the event loop, and gives the median
// in milliseconds: 2,500,000 ns become 2.5. The runs share one set of rows, so later runs meet
// rows already sorted by the first.
double SortMs(const std::function<void()>& sort) {
    std::vector<double> runs;
    for (int run = 0; run < TreeBench::Runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        sort();
        runs.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    return TreeBench::Median(runs);
}

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin when the QApplication is constructed, so this must come before
    // it. The two folder variables are likewise set before anything looks up a settings or data
    // path.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QApplication application(argc, argv);
    // Has to be written before the first connect, which needs to know the client library to load.
    RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                   QStringLiteral("OracleClientLibrary"), QStringLiteral(KORVANE_FAKE_ORACLE_LIBRARY));
    // The order matters: Fill inserts into the tables the dictionary brings, and the || skips it
    // when loading fails.
    if (!FakeOracle::loadDictionary(KORVANE_ORACLE_DICTIONARY) || !Fill()) {
        return 1;
    }
    AOracleConnection connection;
    if (connection.connect(QStringLiteral("hr"), QStringLiteral("hr"), QStringLiteral("ORCL")) != 0) {
        std::fprintf(stderr, "no logon\n");
        return 1;
    }
    // SetApplication gets the address of this local, so it has to outlive every form opened below.
    HandOverState state;
    HandOverState::SetApplication(&state);
    // Chooses ALTER for the table editor; it is switched back to false before the index editor is
    // to create.
    state.SetModifyObject(true);
    ScriptedTree tree;
    ScriptedNode* node = tree.add(Wide, Schema, Wide);
    node->SetType(128);
    node->SetConnection(&connection, nullptr, nullptr, nullptr, nullptr, nullptr);
    tree.select({node});
    QMdiArea area;
    area.resize(1000, 900);
    area.show();

    std::vector<TreeBench::Sample> baseline, form;
    std::vector<double> baselineMs;
    AOracleTableChildFrame* opened = nullptr;
    // One untimed round first: the process's first dictionary reads, item allocations and icon
    // renderings cost the baseline as much as the form, and say nothing about either.
    Baseline(connection);
    TimedFormLoad(area, opened);
    delete opened;
    for (int run = 0; run < TreeBench::Runs; ++run) {
        baseline.push_back(Baseline(connection));
        baselineMs.push_back(baseline.back().totalMs);
        form.push_back(TimedFormLoad(area, opened));
        // The last frame stays open because the header sort below works on its grid. Earlier ones
        // are deleted, so each run starts without the previous editor in the area.
        if (run + 1 < TreeBench::Runs) {
            delete opened;
        }
    }
    const double base = TreeBench::Median(baselineMs);
    ReportLoad("table editor ALTER load, 1,000 columns in a schema of 20,000 tables", form, base,
               "four fetches, bare boxes and a bare model painted");

    // The grid belongs to the open frame, so this pointer is good only until the frame is deleted
    // after the sorts.
    ABrowseGridCtrl* grid = opened->GetGrid()->GetGrid();
    const double gridSort = SortMs([grid] { grid->Model()->SortRows(AOracleTableGridView::Name, false); });
    QStandardItemModel bare(Columns, 9);
    for (int row = 0; row < Columns; ++row) {
        for (int column = 0; column < 9; ++column) {
            bare.setItem(row, column, new QStandardItem(grid->GetItemText(row + 1, column)));
        }
    }
    const double bareSort = SortMs([&bare] { bare.sort(AOracleTableGridView::Name, Qt::DescendingOrder); });
    std::printf("header sort of 1,000 rows: %.2f ms, bare model %.2f ms, ratio %.2f\n", gridSort, bareSort,
                bareSort > 0 ? gridSort / bareSort : 0.0);
    delete opened;

    // The index editor on the schema's indexes folder, creating an index.
    state.SetModifyObject(false);
    ScriptedNode* folder = tree.add(QStringLiteral("Indexes"), Schema);
    folder->SetType(108);
    folder->SetConnection(&connection, nullptr, nullptr, nullptr, nullptr, nullptr);
    tree.select({folder});
    std::vector<TreeBench::Sample> indexBaseline, indexForm;
    std::vector<double> indexBaselineMs;
    for (int run = 0; run < TreeBench::Runs; ++run) {
        indexBaseline.push_back(IndexBaseline(connection));
        indexBaselineMs.push_back(indexBaseline.back().totalMs);
        AOracleIndexDlg* index = nullptr;
        indexForm.push_back(IndexLoad(area, index));
        // subWindowList() returns a list of its own, so deleting windows, which removes them from
        // the area, does not upset the loop. The index form goes with its window, and the next run
        // finds the area empty.
        for (QMdiSubWindow* window : area.subWindowList()) {
            delete window;
        }
    }
    TreeBench::Print("index editor CREATE load, a Table box of 20,000 tables", indexForm,
                     TreeBench::Median(indexBaselineMs), 2.0, 100.0, TreeBench::StallUnit::Milliseconds);
    // Runs while the session is still open because it is given the connection. The user editor's
    // case takes none and starts after the disconnect.
    const int triggerCase = RunOracleTriggerFormCase(connection, area, tree);
    connection.disconnect();
    // A non-zero result of the trigger case becomes the exit code, and the user editor's case is
    // then not run.
    return triggerCase != 0 ? triggerCase : RunOracleUserFormCase(area, tree);
}
