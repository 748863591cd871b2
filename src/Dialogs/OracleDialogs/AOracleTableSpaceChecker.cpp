#include "Dialogs/OracleDialogs/AOracleTableSpaceChecker.h"

#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/OracleBoundQuery.h"
#include "DBUtilities/OracleTablespaceStatements.h"
#include "DBUtilities/TablespaceBlockKinds.h"
#include "Dialogs/Controls/AOracleIconListBox.h"
#include "Dialogs/Controls/CCheckerCtrl.h"
#include "Dialogs/Controls/CLabel.h"
#include "Dialogs/Controls/ColorValue.h"
#include "Frames/AChildFrm.h"
#include "Frames/AViewContainer.h"
#include "Tree/ATreeElement.h"
#include "Tree/CWorkBar.h"
#include "platform/MainFrameAccess.h"
#include "platform/OutputWindow.h"
#include "platform/ProgressDisplay.h"
#include "platform/Strings.h"
#include "platform/WaitCursor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <vector>

namespace {

constexpr int TablespaceImage = 64;
constexpr int DataFileImage = 65;
constexpr int CheckerTitle = 826;
constexpr int CheckerDocumentTitle = 827;
// The form's 593 by 279 units at the program's dialog font.
constexpr QSize FormSize(890, 450);

using OracleBoundQuery::Rows;
using OracleBoundQuery::Run;

ProgressDisplay* Progress() {
    CWorkBar* workBar = CWorkBar::Instance();
    return workBar != nullptr ? workBar->GetProgressDisplay() : nullptr;
}

} // namespace

AOracleTableSpaceChecker::AOracleTableSpaceChecker()
    : AFormView(FormId), m_map(new CCheckerCtrl), m_tablespaces(new AOracleIconListBox),
      m_dataFiles(new AOracleIconListBox), m_status(new QLineEdit) {
    BuildForm();
}

AOracleTableSpaceChecker::~AOracleTableSpaceChecker() = default;

void AOracleTableSpaceChecker::BuildForm() {
    QWidget* page = GetFormPage();
    page->setMinimumSize(FormSize);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(SetControlId(m_map, MapId), 1);
    auto* parameters = new QGroupBox(tr("Parameter"));
    auto* grid = new QGridLayout(parameters);
    grid->addWidget(new QLabel(tr("Tablepace:")), 0, 0);
    grid->addWidget(SetControlId(m_tablespaces, TablespaceBoxId), 0, 1);
    grid->addWidget(new QLabel(tr("Status:")), 1, 0);
    m_status->setReadOnly(true);
    grid->addWidget(SetControlId(m_status, StatusId), 1, 1);
    grid->addWidget(new QLabel(tr("Datafile:")), 0, 2);
    grid->addWidget(SetControlId(m_dataFiles, DataFileBoxId), 0, 3, 1, 5);
    auto* legend = new QGridLayout;
    int place = 0;
    for (const TablespaceBlockKind& kind : TablespaceBlockKinds::all()) {
        auto* label = new CLabel(Strings::load(kind.labelId));
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(86);
        legend->addWidget(SetControlId(label, kind.labelId), place / 5, place % 5);
        m_legend << label;
        ++place;
    }
    grid->addLayout(legend, 1, 2, 1, 6);
    grid->setColumnStretch(3, 1);
    layout->addWidget(parameters);
    connect(m_tablespaces, &QComboBox::currentIndexChanged, this, [this] { OnTablespaceChanged(); });
    connect(m_dataFiles, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling) {
            m_reported = false;
            LoadData();
        }
    });
}

void AOracleTableSpaceChecker::OnInitialUpdate() {
    AFormView::OnInitialUpdate();
    // Each showing of the form comes here: only the first reads the server.
    if (m_opened) {
        return;
    }
    m_opened = true;
    const QString title = Strings::fill(Strings::load(CheckerDocumentTitle), {GetDatabase(), GetUser()});
    if (AChildFrm* frame = AChildFrm::FrameOf(this)) {
        frame->setWindowTitle(title);
    }
    if (GetContainer() != nullptr) {
        GetContainer()->SetNewTitle(Strings::load(CheckerTitle));
    }
    ColourLegend();
    m_filling = true;
    m_tablespaces->clear();
    m_tablespaces->InsertTheItem(TablespaceImage, AOracleIconListBox::GetNoneElement());
    const QStringList names =
        GetConnection() != nullptr ? AOracleUtil().GetTablespace(GetConnection(), GetUser()) : QStringList();
    for (const QString& name : names) {
        m_tablespaces->InsertTheItem(TablespaceImage, name);
    }
    m_tablespaces->setEnabled(!names.isEmpty());
    // The node's own name: a tablespace node names its tablespace.
    ATreeElement* node = GetMainElement();
    const QString* nodeObject = node != nullptr ? node->GetObjectA() : nullptr;
    const QString tablespace = nodeObject != nullptr ? *nodeObject : QString();
    m_tablespaces->SelectTheItem(tablespace);
    m_filling = false;
    m_reported = false;
    FillDataFiles(tablespace);
    LoadData();
}

void AOracleTableSpaceChecker::ColourLegend() {
    for (int i = 0; i < m_legend.size(); ++i) {
        const TablespaceBlockKind& kind = TablespaceBlockKinds::all()[static_cast<std::size_t>(i)];
        CLabel* label = m_legend[i];
        label->SetBkColor(
            ColorValue::fromQColor(QColor(kind.colour.red, kind.colour.green, kind.colour.blue)));
        label->SetTextColor(ColorValue::fromQColor(kind.whiteText ? Qt::white : Qt::black));
        label->SetBorder(true);
        label->SetSunken(true);
    }
}

void AOracleTableSpaceChecker::OnTablespaceChanged() {
    if (m_filling) {
        return;
    }
    m_reported = false;
    FillDataFiles(m_tablespaces->GetTheItem());
    LoadData();
}

void AOracleTableSpaceChecker::FillDataFiles(const QString& tablespace) {
    m_filling = true;
    m_dataFiles->clear();
    const Rows files = Run(GetConnection(), OracleTablespaceStatements::DataFiles(tablespace), 1);
    if (!files.executed) {
        Report(files.error);
    }
    for (const QStringList& row : files.rows) {
        m_dataFiles->InsertTheItem(DataFileImage, row.value(0));
    }
    if (m_dataFiles->count() > 0) {
        m_dataFiles->setCurrentIndex(0);
    }
    m_filling = false;
}

void AOracleTableSpaceChecker::LoadData() {
    const QString tablespace = m_tablespaces->GetTheItem();
    const QString dataFile = m_dataFiles->GetTheItem();
    const Rows status = Run(GetConnection(), OracleTablespaceStatements::Status(tablespace), 1);
    if (!status.executed) {
        Report(status.error);
        return;
    }
    m_status->setText(status.rows.empty() ? QString() : status.rows.front().value(0));
    const Rows blocks = Run(GetConnection(), OracleTablespaceStatements::BlockCount(dataFile), 1);
    if (!blocks.executed) {
        Report(blocks.error);
    } else if (!blocks.rows.empty()) {
        const int count = blocks.rows.front().value(0).toInt();
        if (count > 0) {
            // A cell for every block id, 0 to the file's last.
            m_map->Reset(count + 1, 0);
        }
    }
    FillMap(dataFile);
}

void AOracleTableSpaceChecker::FillMap(const QString& dataFile) {
    const WaitCursor wait;
    const Rows number = Run(GetConnection(), OracleTablespaceStatements::FileNumber(dataFile), 1);
    if (!number.executed) {
        Report(number.error);
    }
    const QString fileNumber = number.rows.empty() ? QString() : number.rows.front().value(0);
    const auto countStatement = OracleTablespaceStatements::ExtentCount(fileNumber);
    const auto extentStatement = OracleTablespaceStatements::Extents(fileNumber);
    if (!countStatement || !extentStatement) {
        return;
    }
    const Rows count = Run(GetConnection(), *countStatement, 1);
    if (!count.executed || count.rows.empty()) {
        Report(count.error);
        return;
    }
    ProgressDisplay* progress = Progress();
    if (progress != nullptr) {
        progress->SetProgressRange(1, count.rows.front().value(0).toInt());
    }
    int done = 0;
    const Rows extents = Run(GetConnection(), *extentStatement, 5, [&](OracleBoundQuery::Values row) {
        const TablespaceBlockKind& kind = TablespaceBlockKinds::of(row[2]);
        const QColor colour(kind.colour.red, kind.colour.green, kind.colour.blue);
        const long long first = row[3].toLongLong();
        const long long length = row[4].toLongLong();
        // Only the cells of the map: the file may have grown since its block count was read.
        const long long last =
            std::min(first + length, first + static_cast<long long>(m_map->GetCellCount()));
        for (long long block = first; block < last; ++block) {
            if (!m_map->SetBlock(block, colour)) {
                break;
            }
        }
        if (progress != nullptr) {
            progress->SetProgressPosition(++done);
        }
    });
    if (!extents.executed) {
        Report(extents.error);
    }
    m_map->Refresh();
    if (progress != nullptr) {
        progress->ResetProgress();
    }
}

void AOracleTableSpaceChecker::Report(const QString& error) {
    if (m_reported || error.trimmed().isEmpty()) {
        return;
    }
    m_reported = true;
    if (OutputWindow* output = MainFrameAccess::Find<OutputWindow>()) {
        output->ShowOutputLineText(error.trimmed());
    }
}
