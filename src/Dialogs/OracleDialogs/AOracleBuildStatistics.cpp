#include "Dialogs/OracleDialogs/AOracleBuildStatistics.h"

#include "DBUtilities/OracleBoundQuery.h"
#include "DBUtilities/OracleSessionStatements.h"
#include "Dialogs/OracleDialogs/OracleWindowTurn.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Tree/CWorkBar.h"
#include "platform/OutputWindow.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace {

const QString Dummy = QStringLiteral("Dummy");
constexpr const char* ClassRoots[] = {
    "Cache", "Enqueue", "Operating System", "Other", "Parallel Server", "Redo", "SQL", "User"};

} // namespace

AOracleTreeCustomRight::AOracleTreeCustomRight(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    connect(this, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* item) { FillItUp(item, item->text(0)); });
}

void AOracleTreeCustomRight::SetParameters(const QString& sid, AConnection* connection) {
    m_sid = sid;
    m_connection = connection;
}

void AOracleTreeCustomRight::AddClassRoots() {
    for (const char* name : ClassRoots) {
        auto* root = new QTreeWidgetItem(this, {QString::fromLatin1(name)});
        new QTreeWidgetItem(root, {Dummy});
    }
}

void AOracleTreeCustomRight::FillItUp(QTreeWidgetItem* item, const QString& className) {
    if (item->childCount() == 0 || item->child(0)->text(0) != Dummy) {
        return;
    }
    delete item->takeChild(0);
    // The names are read on the connection's worker and shown under their class after; the class
    // is found again by its place, as the tree keeps its roots.
    const int classRoot = indexOfTopLevelItem(item);
    OracleWindowTurn::Run(
        m_connection.get(), this,
        [tree = this, classRoot,
         statement = OracleSessionStatements::StatisticNames(className)](AOracleConnection& connection) {
            auto names = std::make_shared<const OracleBoundQuery::Rows>(
                OracleBoundQuery::Run(&connection, statement, 1));
            return std::function<void()>([tree, classRoot, names] { tree->ShowNames(classRoot, *names); });
        });
}

void AOracleTreeCustomRight::ShowNames(int classRoot, const OracleBoundQuery::Rows& names) {
    QTreeWidgetItem* item = topLevelItem(classRoot);
    if (item == nullptr) {
        return;
    }
    for (const QStringList& row : names.rows) {
        new QTreeWidgetItem(item, {row.value(0)});
    }
    // A read the server refused or the user broke says why.
    const CWorkBar* workBar = CWorkBar::Instance();
    OutputWindow* output = workBar != nullptr ? workBar->GetOutputWindow() : nullptr;
    if (!names.executed && output != nullptr) {
        output->ShowOutputLineText(names.error.trimmed());
    }
}

AOracleBuildStatistics::AOracleBuildStatistics(QWidget* parent)
    : QDialog(parent), m_left(new AOracleTreeCustomLeft), m_right(new AOracleTreeCustomRight) {
    setWindowTitle(tr("Choose statistics for display"));
    m_left->setHeaderHidden(true);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Display these statistics")), 0, 0);
    grid->addWidget(new QLabel(tr("Available statistics")), 0, 2);
    grid->addWidget(m_left, 1, 0);
    grid->addWidget(m_right, 1, 2);
    // The move buttons have never had an action: they show, disabled.
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    for (const char* caption : {">", "<", ">>", "<<"}) {
        auto* button = new QPushButton(QString::fromLatin1(caption));
        button->setEnabled(false);
        moves->addWidget(button);
    }
    moves->addStretch();
    grid->addLayout(moves, 1, 1);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(tr("&Ok"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addWidget(buttons);
    m_right->AddClassRoots();
    resize(560, 420);
}

void AOracleBuildStatistics::SetParameters(const QString& sid, AConnection* connection) {
    m_right->SetParameters(sid, connection);
}
