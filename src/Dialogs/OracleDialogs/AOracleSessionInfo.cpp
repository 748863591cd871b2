#include "Dialogs/OracleDialogs/AOracleSessionInfo.h"

#include "DBUtilities/OracleBoundQuery.h"
#include "DBUtilities/OracleSessionStatements.h"
#include "Dialogs/Controls/CPropertyItem.h"
#include "Dialogs/Controls/CPropertyList.h"
#include "Dialogs/OracleDialogs/AOracleBuildStatistics.h"
#include "Dialogs/OracleDialogs/AOracleStatisticFullSql.h"
#include "Dialogs/OracleDialogs/OracleWindowTurn.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/Oracle/AOracleCursor.h"
#include "Tree/CWorkBar.h"
#include "platform/OutputWindow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace {

constexpr int GeneralColumns = 44;

// The label, the box and the page's buttons in one row above the page's list. The box holds its
// entries from the start and is as wide as the longest, so that the sheet, laid out before the page
// is first shown, already leaves the box and the buttons their whole width.
QHBoxLayout* ChoiceRow(QVBoxLayout* page, const QString& label, QComboBox* box, const QStringList& entries) {
    box->addItems(entries);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(label));
    row->addWidget(box, 1);
    page->addLayout(row);
    return row;
}

// A button of the row never gets narrower than its text.
QPushButton* RowButton(QHBoxLayout* row, const QString& text) {
    auto* button = new QPushButton(text);
    button->setMinimumWidth(button->sizeHint().width());
    row->addWidget(button);
    return button;
}

QStringList StatisticClassNames() {
    QStringList names;
    for (const OracleSessionStatements::StatisticClass& entry : OracleSessionStatements::StatisticClasses())
        names << QString::fromLatin1(entry.name);
    return names;
}

} // namespace

AOracleSessionInfo::AOracleSessionInfo(int pageId, QWidget* parent) : PropertyPage(parent), m_pageId(pageId) {
    switch (m_pageId) {
    case StatisticsPage:
        BuildStatistics();
        break;
    case CursorPage:
        BuildCursor();
        break;
    default:
        m_pageId = GeneralPage;
        BuildGeneral();
        break;
    }
}

AOracleSessionInfo::~AOracleSessionInfo() {
    // The list shows the rows it does not own: it goes before them.
    delete m_list;
}

void AOracleSessionInfo::BuildGeneral() {
    setWindowTitle(tr("General info"));
    m_list = new CPropertyList;
    (new QVBoxLayout(this))->addWidget(m_list);
}

void AOracleSessionInfo::BuildStatistics() {
    setWindowTitle(tr("Statistics"));
    auto* page = new QVBoxLayout(this);
    m_combo = new QComboBox;
    QPushButton* custom =
        RowButton(ChoiceRow(page, tr("Category :"), m_combo, StatisticClassNames()), tr("Custom"));
    m_list = new CPropertyList;
    page->addWidget(m_list, 1);
    connect(m_combo, &QComboBox::activated, this, [this] { FillStatisticList(m_combo->currentText()); });
    connect(custom, &QPushButton::clicked, this, &AOracleSessionInfo::OnStatisticsCustom);
}

void AOracleSessionInfo::BuildCursor() {
    setWindowTitle(tr("Cursor"));
    auto* page = new QVBoxLayout(this);
    m_combo = new QComboBox;
    QHBoxLayout* row = ChoiceRow(page, tr("Show Cursor :"), m_combo, OracleSessionStatements::CursorModes());
    // The button has never had an action: it shows, disabled.
    m_explainPlan = RowButton(row, tr("Show explain plan"));
    m_explainPlan->setEnabled(false);
    // The text in full is offered for a selected line only.
    m_fullSql = RowButton(row, tr("Show Sql in editor"));
    m_fullSql->setEnabled(false);
    m_cursors = new QListWidget;
    page->addWidget(m_cursors, 1);
    connect(m_combo, &QComboBox::activated, this, [this] { FillCursorList(m_combo->currentText()); });
    connect(m_cursors, &QListWidget::itemSelectionChanged, this,
            [this] { m_fullSql->setEnabled(!m_cursors->selectedItems().isEmpty()); });
    connect(m_fullSql, &QPushButton::clicked, this, &AOracleSessionInfo::OnShowFullSql);
}

void AOracleSessionInfo::SetParameters(int sid, AConnection* connection) {
    m_sid = QString::number(sid);
    m_connection = connection;
}

bool AOracleSessionInfo::Readable(AOracleConnection& connection, QString* reason) {
    QString text = OracleSessionStatements::RightsCheck();
    QString value;
    AOracleCursor cursor(&connection, &text, 0);
    const bool readable = cursor.describeSelect(&connection, &value) == 0;
    if (!readable && reason != nullptr && cursor.GetErrorText() != nullptr) {
        *reason = cursor.GetErrorText()->trimmed();
    }
    cursor.close();
    return readable;
}

void AOracleSessionInfo::OnInitDialog() {
    switch (m_pageId) {
    case StatisticsPage:
        m_combo->setCurrentIndex(0);
        FillStatisticList(m_combo->currentText());
        break;
    case CursorPage:
        m_combo->setCurrentIndex(0);
        FillCursorList(m_combo->currentText());
        break;
    default:
        InitializeGeneral();
        break;
    }
}

void AOracleSessionInfo::InitializeGeneral() {
    OracleWindowTurn::Run(m_connection.get(), this,
                          [page = this, sid = m_sid](AOracleConnection& connection) {
                              auto row = std::make_shared<const OracleBoundQuery::Rows>(OracleBoundQuery::Run(
                                  &connection, OracleSessionStatements::General(sid), GeneralColumns, {}, 1));
                              return std::function<void()>([page, row] { page->ShowGeneral(*row); });
                          });
}

void AOracleSessionInfo::ShowGeneral(const OracleBoundQuery::Rows& row) {
    // A session that has ended meanwhile answers no row.
    if (!Reported(row) || row.rows.empty()) {
        return;
    }
    const QStringList names = OracleSessionStatements::GeneralRowNames();
    for (int column = 0; column < names.size(); ++column) {
        AddRow(names[column], row.rows.front().value(column));
    }
    emit Filled();
}

bool AOracleSessionInfo::Reported(const OracleBoundQuery::Rows& read) {
    if (read.executed || read.error.trimmed().isEmpty()) {
        return true;
    }
    const CWorkBar* workBar = CWorkBar::Instance();
    if (OutputWindow* output = workBar != nullptr ? workBar->GetOutputWindow() : nullptr; output != nullptr) {
        output->ShowOutputLineText(read.error.trimmed());
    }
    return false;
}

void AOracleSessionInfo::AddRow(const QString& name, const QString& value) {
    m_rows.push_back(std::make_unique<CPropertyItem>(name, value, CPropertyItem::ReadOnly, QString()));
    m_list->AddPropertyItem(m_rows.back().get());
}

void AOracleSessionInfo::FillStatisticList(const QString& category) {
    const auto statement = OracleSessionStatements::Statistics(m_sid, category);
    if (!statement) {
        m_list->clear();
        m_rows.clear();
        return;
    }
    m_combo->setEnabled(false);
    OracleWindowTurn::Run(m_connection.get(), this,
                          [page = this, statement = *statement](AOracleConnection& connection) {
                              auto read = std::make_shared<OracleBoundQuery::Rows>(
                                  OracleBoundQuery::Run(&connection, statement, 2, {}, MaxStatistics));
                              return std::function<void()>([page, read] {
                                  page->m_combo->setEnabled(true);
                                  page->m_list->clear();
                                  page->m_rows.clear();
                                  Reported(*read);
                                  for (const QStringList& row : read->rows) {
                                      page->AddRow(row.value(0), row.value(1));
                                  }
                              });
                          });
}

void AOracleSessionInfo::FillCursorList(const QString& mode) {
    const bool current = mode == OracleSessionStatements::CursorModes().first();
    m_combo->setEnabled(false);
    OracleWindowTurn::Run(
        m_connection.get(), this, [page = this, sid = m_sid, current](AOracleConnection& connection) {
            auto read = std::make_shared<OracleBoundQuery::Rows>(
                OracleBoundQuery::Run(&connection,
                                      current ? OracleSessionStatements::CurrentCursorHash(sid)
                                              : OracleSessionStatements::OpenCursorHashes(sid),
                                      1, {}, current ? 1 : -1));
            auto texts = std::make_shared<QStringList>();
            for (const QStringList& hash : read->rows) {
                if (!OracleWindowTurn::NextStatement(connection)) {
                    break;
                }
                const OracleBoundQuery::Rows text = OracleBoundQuery::Run(
                    &connection, OracleSessionStatements::SqlText(hash.value(0)), 1, {}, 1);
                // A hash without a text in the SQL area adds no line.
                if (!text.rows.empty()) {
                    *texts << text.rows.front().value(0);
                }
            }
            return std::function<void()>([page, read, texts] {
                page->m_combo->setEnabled(true);
                page->m_cursors->clear();
                Reported(*read);
                page->m_cursors->addItems(*texts);
            });
        });
}

void AOracleSessionInfo::OnStatisticsCustom() {
    AOracleBuildStatistics dialog(this);
    dialog.SetParameters(m_sid, m_connection.get());
    dialog.exec();
}

void AOracleSessionInfo::OnShowFullSql() {
    const QListWidgetItem* selected = m_cursors->currentItem();
    if (selected == nullptr || !selected->isSelected()) {
        return;
    }
    AOracleStatisticFullSql dialog(this);
    dialog.SetSql(selected->text());
    dialog.exec();
}
