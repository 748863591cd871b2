/*
 * Draws the blocks of an Oracle data file as a map of cells coloured by kind of block, with boxes
 * to choose the tablespace and the file. Choose and LoadData give OracleWindowTurn::Run a function
 * that reads through ReadChoice or ReadMap and returns a second one, which shows the answer
 * through ShowChoice or ShowMap. The reading functions get copies of the choices and leave the
 * form's controls alone. m_filling keeps the boxes from starting a read while code fills them, and
 * m_reported limits the output to one error line per choice.
 */
#include "Dialogs/OracleDialogs/AOracleTableSpaceChecker.h"

#include "DBUtilities/OracleBoundQuery.h"
#include "DBUtilities/OracleStatements.h"
#include "DBUtilities/OracleTablespaceStatements.h"
#include "DBUtilities/TablespaceBlockKinds.h"
#include "Dialogs/Controls/AOracleIconListBox.h"
#include "Dialogs/Controls/CCheckerCtrl.h"
#include "Dialogs/Controls/CLabel.h"
#include "Dialogs/Controls/ColorValue.h"
#include "Dialogs/OracleDialogs/OracleWindowTurn.h"
#include "Frames/AChildFrm.h"
#include "Frames/AViewContainer.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Tree/ATreeElement.h"
#include "Tree/CWorkBar.h"
#include "platform/MainFrameAccess.h"
#include "platform/OutputWindow.h"
#include "platform/ProgressDisplay.h"
#include "platform/Strings.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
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

// Null when there is no work bar, so callers must test the result.
ProgressDisplay* Progress() {
    CWorkBar* workBar = CWorkBar::Instance();
    return workBar != nullptr ? workBar->GetProgressDisplay() : nullptr;
}

} // namespace

// The controls are made without a parent; placing them in the layouts of BuildForm gives them one,
// which then owns them.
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
        // Five labels to a line: the eighth kind, place 7, goes to row 1, column 2.
        legend->addWidget(SetControlId(label, kind.labelId), place / 5, place % 5);
        // Kept in the order of TablespaceBlockKinds::all(), because ColourLegend pairs label and
        // kind by index.
        m_legend << label;
        ++place;
    }
    grid->addLayout(legend, 1, 2, 1, 6);
    // The legend's colours are the kinds' own: set once, with the form.
    ColourLegend();
    grid->setColumnStretch(3, 1);
    layout->addWidget(parameters);
    connect(m_tablespaces, &QComboBox::currentIndexChanged, this, [this] { OnTablespaceChanged(); });
    connect(m_dataFiles, &QComboBox::currentIndexChanged, this, [this] {
        // ShowDataFiles changes this box too, and its answer already brings the map of the file it
        // selects; without the test the same map would be read again.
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
    // Clearing and inserting change the current index, which would send OnTablespaceChanged off to
    // read before the opening choice is made.
    m_filling = true;
    m_tablespaces->clear();
    m_tablespaces->InsertTheItem(TablespaceImage, AOracleIconListBox::GetNoneElement());
    m_tablespaces->setEnabled(false);
    m_filling = false;
    // The node's own name: a tablespace node names its tablespace.
    ATreeElement* node = GetMainElement();
    const QString* nodeObject = node != nullptr ? node->GetObjectA() : nullptr;
    m_reported = false;
    // The opening read also fetches the list of tablespaces, as the box holds nothing but the none
    // entry so far. Without a node or a name the choice is an empty string.
    Choose(nodeObject != nullptr ? *nodeObject : QString(), true);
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
    // The list of tablespaces was read at the opening and is not read again for a new choice.
    Choose(m_tablespaces->GetTheItem(), false);
}

// Replaces the list of files and selects the first without starting a read. After a failed query
// the error is reported, and the box shows whatever rows came with the answer.
void AOracleTableSpaceChecker::ShowDataFiles(const Rows& files) {
    m_filling = true;
    m_dataFiles->clear();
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

// Each read's rows, or its failure, in the order the map is built; a read left out after an
// earlier one failed stays empty.
struct AOracleTableSpaceChecker::MapAnswer {
    Rows status;
    Rows blocks;
    Rows number;
    // The file number could be written into the extents' statements.
    bool extentsAsked = false;
    Rows count;
    Rows extents;
};

namespace {

using MapAnswer = AOracleTableSpaceChecker::MapAnswer;

// Runs the reads one after the other, asking NextStatement before each further one; when that
// returns false, the answer goes back as far as it got. A failed status read ends it at once,
// while a failed block count does not keep the file number from being read.
MapAnswer ReadMap(AOracleConnection& connection, const QString& tablespace, const QString& dataFile) {
    MapAnswer answer;
    answer.status = Run(&connection, OracleTablespaceStatements::Status(tablespace), 1);
    if (!answer.status.executed) {
        return answer;
    }
    if (!OracleWindowTurn::NextStatement(connection)) {
        return answer;
    }
    answer.blocks = Run(&connection, OracleTablespaceStatements::BlockCount(dataFile), 1);
    if (!OracleWindowTurn::NextStatement(connection)) {
        return answer;
    }
    answer.number = Run(&connection, OracleTablespaceStatements::FileNumber(dataFile), 1);
    // No row gives an empty number. Both statements must come back from their builders before
    // either is run, since the count and the extents are used together.
    const QString fileNumber = answer.number.rows.empty() ? QString() : answer.number.rows.front().value(0);
    const auto countStatement = OracleTablespaceStatements::ExtentCount(fileNumber);
    const auto extentStatement = OracleTablespaceStatements::Extents(fileNumber);
    answer.extentsAsked = countStatement && extentStatement;
    if (!answer.extentsAsked) {
        return answer;
    }
    if (!OracleWindowTurn::NextStatement(connection)) {
        return answer;
    }
    answer.count = Run(&connection, *countStatement, 1);
    // FillMap stops without a count, so the extents would be read for nothing.
    if (!answer.count.executed || answer.count.rows.empty()) {
        return answer;
    }
    if (!OracleWindowTurn::NextStatement(connection)) {
        return answer;
    }
    // Of the five columns FillMap uses positions 2, 3 and 4: the kind, the first block and the
    // length.
    answer.extents = Run(&connection, *extentStatement, 5);
    return answer;
}

} // namespace

// The tablespaces (when the window opens), the chosen one's data files and its first file's map.
struct AOracleTableSpaceChecker::ChoiceAnswer {
    bool withTablespaces = false;
    Rows tablespaces;
    Rows files;
    MapAnswer map;
};

namespace {

using ChoiceAnswer = AOracleTableSpaceChecker::ChoiceAnswer;

ChoiceAnswer ReadChoice(AOracleConnection& connection, const QString& user, const QString& tablespace,
                        bool withTablespaces) {
    ChoiceAnswer answer;
    answer.withTablespaces = withTablespaces;
    // The map is of the tablespace the box shows: none when the node names none the user has.
    QString chosen = tablespace;
    if (withTablespaces) {
        answer.tablespaces = Run(&connection, {OracleStatements::Tablespaces(user), {}}, 1);
        const bool listed =
            std::any_of(answer.tablespaces.rows.begin(), answer.tablespaces.rows.end(),
                        [&tablespace](const QStringList& row) { return row.value(0) == tablespace; });
        // A node naming a tablespace that is not in the user's list leads to the status of the
        // none entry, and so does an empty name.
        chosen = listed ? tablespace : AOracleIconListBox::GetNoneElement();
        if (!OracleWindowTurn::NextStatement(connection)) {
            return answer;
        }
    }
    answer.files = Run(&connection, OracleTablespaceStatements::DataFiles(tablespace), 1);
    // The first file, because ShowDataFiles selects index 0: the map read here has to be the one
    // for the file the box will show.
    const QString dataFile = answer.files.rows.empty() ? QString() : answer.files.rows.front().value(0);
    if (!OracleWindowTurn::NextStatement(connection)) {
        return answer;
    }
    answer.map = ReadMap(connection, chosen, dataFile);
    return answer;
}

} // namespace

// Both boxes are locked until ShowMap opens them again, so no second choice can be made from them
// while this one is being read.
void AOracleTableSpaceChecker::Choose(const QString& tablespace, bool withTablespaces) {
    m_tablespaces->setEnabled(false);
    m_dataFiles->setEnabled(false);
    OracleWindowTurn::Run(
        GetConnection(), this,
        [checker = this, user = GetUser(), tablespace, withTablespaces](AOracleConnection& connection) {
            // The answer is shared because std::function needs a callable that can be copied; this
            // way only the pointer is copied and not the rows.
            auto answer =
                std::make_shared<ChoiceAnswer>(ReadChoice(connection, user, tablespace, withTablespaces));
            return std::function<void()>(
                [checker, answer, tablespace] { checker->ShowChoice(*answer, tablespace); });
        });
}

void AOracleTableSpaceChecker::ShowChoice(const ChoiceAnswer& answer, const QString& tablespace) {
    if (answer.withTablespaces) {
        // Selecting the tablespace would otherwise count as a new choice and start another read of
        // what this answer already holds.
        m_filling = true;
        for (const QStringList& row : answer.tablespaces.rows) {
            m_tablespaces->InsertTheItem(TablespaceImage, row.value(0));
        }
        m_tablespaces->SelectTheItem(tablespace);
        m_filling = false;
    }
    // The files go in before the map, as ShowMap is the step that enables the boxes again.
    ShowDataFiles(answer.files);
    ShowMap(answer.map);
}

// Reads the map alone, for a file chosen in the box; the lists of tablespaces and files stay as
// they are.
void AOracleTableSpaceChecker::LoadData() {
    const QString tablespace = m_tablespaces->GetTheItem();
    const QString dataFile = m_dataFiles->GetTheItem();
    // The choices wait for the map they asked for.
    m_tablespaces->setEnabled(false);
    m_dataFiles->setEnabled(false);
    OracleWindowTurn::Run(
        GetConnection(), this, [checker = this, tablespace, dataFile](AOracleConnection& connection) {
            auto answer = std::make_shared<MapAnswer>(ReadMap(connection, tablespace, dataFile));
            return std::function<void()>([checker, answer] { checker->ShowMap(*answer); });
        });
}

void AOracleTableSpaceChecker::ShowMap(const MapAnswer& answer) {
    // The none entry is one of the items, so a count of 1 means there is no tablespace to choose.
    // Enabling comes before the error checks, so that a failed read does not leave the boxes
    // locked.
    m_tablespaces->setEnabled(m_tablespaces->count() > 1);
    m_dataFiles->setEnabled(true);
    // The status text and the map stay as they were when this first read fails.
    if (!answer.status.executed) {
        Report(answer.status.error);
        return;
    }
    m_status->setText(answer.status.rows.empty() ? QString() : answer.status.rows.front().value(0));
    if (!answer.blocks.executed) {
        Report(answer.blocks.error);
    } else {
        // A cell for every block id, 0 to the file's last; a tablespace without a data file (a
        // temporary one, or none chosen) has no map, rather than the map of the file before.
        const int count = answer.blocks.rows.empty() ? 0 : answer.blocks.rows.front().value(0).toInt();
        // A count of 128 gives 129 cells, for ids 0 to 128; a count of 0 gives none.
        m_map->Reset(count > 0 ? count + 1 : 0, 0);
        // FillMap can return before its own Refresh, as it does when no extents were asked for, so
        // the emptied map is redrawn here.
        if (count <= 0) {
            m_map->Refresh();
        }
    }
    FillMap(answer);
}

// Colours the cells extent by extent and moves the progress display one step for each. It relies
// on ShowMap having sized the map from the block count.
void AOracleTableSpaceChecker::FillMap(const MapAnswer& answer) {
    if (!answer.number.executed) {
        Report(answer.number.error);
    }
    if (!answer.extentsAsked) {
        return;
    }
    if (!answer.count.executed || answer.count.rows.empty()) {
        // The count may also be missing without an error; Report ignores an empty text, so nothing
        // is written then.
        Report(answer.count.error);
        return;
    }
    ProgressDisplay* progress = Progress();
    if (progress != nullptr) {
        progress->SetProgressRange(1, answer.count.rows.front().value(0).toInt());
    }
    int done = 0;
    for (const QStringList& row : answer.extents.rows) {
        const TablespaceBlockKind& kind = TablespaceBlockKinds::of(row.value(2));
        const QColor colour(kind.colour.red, kind.colour.green, kind.colour.blue);
        const long long first = row.value(3).toLongLong();
        const long long length = row.value(4).toLongLong();
        // Only the cells of the map: the file may have grown since its block count was read.
        const long long last =
            std::min(first + length, first + static_cast<long long>(m_map->GetCellCount()));
        // With 129 cells, an extent of 16 blocks from 120 gives last = min(136, 249) = 136, and a
        // false from SetBlock ends it sooner. The second bound keeps a very long extent from
        // taking more turns than the map has cells.
        for (long long block = first; block < last; ++block) {
            if (!m_map->SetBlock(block, colour)) {
                break;
            }
        }
        if (progress != nullptr) {
            progress->SetProgressPosition(++done);
        }
    }
    // Checked after the loop, so rows that arrived before a failure are still drawn.
    if (!answer.extents.executed) {
        Report(answer.extents.error);
    }
    // One redraw after the last extent, not one for each block.
    m_map->Refresh();
    if (progress != nullptr) {
        progress->ResetProgress();
    }
}

// Writes the first error since m_reported was last cleared and drops those after it. An empty text
// does not set the flag, so a real error can still follow it.
void AOracleTableSpaceChecker::Report(const QString& error) {
    if (m_reported || error.trimmed().isEmpty()) {
        return;
    }
    m_reported = true;
    if (OutputWindow* output = MainFrameAccess::Find<OutputWindow>()) {
        output->ShowOutputLineText(error.trimmed());
    }
}
