#include "Dialogs/Tutorial/ATutorial.h"

#include "AMenu/AMenu.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/AConfirmDlg.h"
#include "Dialogs/Tutorial/TutorialFolder.h"
#include "Dialogs/Tutorial/TutorialIndex.h"
#include "Dialogs/Tutorial/TutorialListModel.h"
#include "Dialogs/Tutorial/TutorialPictures.h"
#include "Network/TutorialServer.h"
#include "Network/TutorialStringIds.h"
#include "platform/EscapeKey.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"
#include "platform/WaitCursor.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>
#include <cstdio>

namespace {

constexpr int DialogId = 919;
constexpr int HelpId = 1100;
const QString NotTicked = QStringLiteral("3");
const QString TickedMark = QStringLiteral("4");

QString Load(int id) {
    return Strings::load(id);
}

QString Filled(int id, const QString& value) {
    return Strings::fill(Strings::load(id), {value});
}

QString StatusTextOf(const TutorialIndex::Entry& entry) {
    if (!entry.knownStatus) {
        return Load(StringId::TutorialUnknownStatus);
    }
    switch (entry.status) {
    case TutorialIndex::Update:
        return Load(StringId::TutorialUpdate);
    case TutorialIndex::New:
        return Load(StringId::TutorialNew);
    default:
        return Load(StringId::TutorialInstalled);
    }
}

} // namespace

ATutorial::ATutorial(QWidget* parent)
    : ADialog(DialogId, parent), m_download(new QPushButton(tr("&Download"), this)),
      m_lookForNew(new QPushButton(tr("Look for new"), this)), m_delete(new QPushButton(tr("&Delete"), this)),
      m_start(new QPushButton(tr("&Start"), this)), m_statusLine(new QLineEdit(this)),
      m_list(new QTableView(this)), m_model(new TutorialListModel(m_rows, this)) {
    SetGeneralHelpID(HelpId);
    setWindowTitle(tr("Start or download tutorials"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    const std::pair<QWidget*, int> ids[] = {
        {m_download, Download}, {m_lookForNew, LookForNew}, {m_delete, Delete},
        {m_start, Start},       {m_statusLine, StatusLine}, {m_list, List},
        {cancel, Cancel}};
    for (const auto& [widget, id] : ids) {
        widget->setObjectName(QString::number(id));
    }
    m_start->setDefault(true);
    for (QPushButton* button : {m_download, m_lookForNew, m_delete, cancel}) {
        button->setAutoDefault(false);
    }
    m_statusLine->setReadOnly(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_statusLine);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_start, m_delete, m_lookForNew, m_download}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    resize(880, 360);

    connect(m_start, &QPushButton::clicked, this, &ATutorial::OnTutorStart);
    connect(m_delete, &QPushButton::clicked, this, &ATutorial::OnTutorDelete);
    connect(m_lookForNew, &QPushButton::clicked, this, &ATutorial::OnTutorNew);
    connect(m_download, &QPushButton::clicked, this, &ATutorial::OnTutorDownload);
    connect(cancel, &QPushButton::clicked, this, &ATutorial::reject);
    InitializeList();
}

ATutorial::~ATutorial() = default;

std::vector<std::pair<int, int>> ATutorial::GetHelpIDs() const {
    return {{DialogId, 1100}, {List, 1101},       {StatusLine, 1102}, {Start, 1103},
            {Delete, 1104},   {LookForNew, 1105}, {Download, 1106},   {Cancel, 1107}};
}

void ATutorial::InitializeList() {
    m_list->setModel(m_model);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setShowGrid(false);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setDefaultSectionSize(18);
    m_list->setIconSize({16, 16});
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    for (int column = 0; column < TutorialListModel::ColumnCount; ++column) {
        m_list->setColumnWidth(column, TutorialListModel::ColumnWidth(column));
    }
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { m_selectedRow = current.isValid() ? current.row() : -2; });
    connect(m_list, &QTableView::doubleClicked, this, &ATutorial::OnRvnDoubleClick);
    connect(m_list, &QTableView::customContextMenuRequested, this, &ATutorial::OnRvnContextMenu);
}

void ATutorial::showEvent(QShowEvent* event) {
    ADialog::showEvent(event);
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
    }
}

void ATutorial::OnInitDialog() {
    m_initialised = true;
    if (AUtil().IsInternet() == 0) {
        m_download->setEnabled(false);
        m_lookForNew->setEnabled(false);
    }
    Ready();
    m_rows.ticks.clear();
    LoadInstalledTutors();
}

void ATutorial::reject() {
    // Escape during a transfer asks whether to stop it; it never closes the dialog then.
    if (!m_busy) {
        ADialog::reject();
    }
}

void ATutorial::SetStatus(const QString& text) {
    m_statusLine->setText(text);
    m_statusLine->repaint();
}

void ATutorial::Ready() {
    SetStatus(Load(StringId::TutorialReady));
}

QString ATutorial::GetStatusText() const {
    return m_statusLine->text();
}

QPushButton* ATutorial::GetButton(Control id) const {
    return findChild<QPushButton*>(QString::number(id));
}

QString ATutorial::IndexPath() const {
    return m_folder + QStringLiteral("/installedviewlet.ivl");
}

QString ATutorial::NewIndexPath() const {
    return m_folder + QStringLiteral("/installedviewlet.new");
}

void ATutorial::SetBusy(bool busy) {
    m_busy = busy;
    for (QWidget* widget : {static_cast<QWidget*>(m_start), static_cast<QWidget*>(m_delete),
                            static_cast<QWidget*>(m_list), static_cast<QWidget*>(GetButton(Cancel))}) {
        widget->setEnabled(!busy);
    }
    if (busy || AUtil().IsInternet() != 0) {
        m_download->setEnabled(!busy);
        m_lookForNew->setEnabled(!busy);
    }
}

void ATutorial::LoadInstalledTutors() {
    WaitCursor wait;
    m_rows.ClearAllButTicks();
    SetStatus(Load(StringId::TutorialLoading));
    m_folder = TutorialFolder::Path();
    m_indexPath = IndexPath();
    QList<QByteArray> lines;
    if (!TutorialIndex::Read(m_indexPath, lines)) {
        if (MessageBox::question(Load(StringId::TutorialCreateIndexQuestion)) != MessageBox::IdYes) {
            m_model->Reload();
            return;
        }
        if (!CreateNewIndexFile() || !TutorialIndex::Read(m_indexPath, lines)) {
            MessageBox::error(Load(StringId::TutorialIndexError));
            for (QPushButton* button : {m_delete, m_start, m_lookForNew, m_download}) {
                button->setEnabled(false);
            }
            SetStatus(Load(StringId::TutorialIndexError));
            m_model->Reload();
            return;
        }
    }
    for (const QByteArray& line : lines) {
        const TutorialIndex::Entry entry = TutorialIndex::Parse(line);
        if (m_rows.rowCount >= m_rows.ticks.size()) {
            m_rows.ticks << NotTicked;
        }
        m_rows.status << QString::number(entry.status);
        m_rows.statusText << StatusTextOf(entry);
        m_rows.description << (entry.hasDescription ? entry.description
                                                    : Load(StringId::TutorialUnknownDescription));
        m_rows.date << entry.date;
        m_rows.name << entry.name;
        ++m_rows.rowCount;
    }
    const int selected = m_selectedRow;
    m_model->Reload();
    if (selected >= 0 && selected < m_rows.rowCount) {
        SelectRow(selected);
    }
    Ready();
}

bool ATutorial::CreateNewIndexFile() {
    SetStatus(Load(StringId::TutorialCreatingIndex));
    if (!TutorialFolder::Ensure(m_folder)) {
        return false;
    }
    QFile index(m_indexPath);
    return index.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

int ATutorial::FirstSelectedRow() const {
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    return rows.isEmpty() ? -2 : rows.constFirst().row();
}

void ATutorial::SelectRow(int row) {
    if (row < 0 || row >= m_rows.rowCount) {
        m_list->clearSelection();
        m_selectedRow = -2;
        return;
    }
    m_list->selectRow(row);
    m_list->setCurrentIndex(m_model->index(row, 0));
    m_selectedRow = row;
}

void ATutorial::OnTutorStart() {
    const int row = FirstSelectedRow();
    const QString name = row >= 0 ? m_rows.name.value(row).trimmed() : QString();
    if (!name.isEmpty()) {
        SetStatus(Load(StringId::TutorialStarting));
        QDesktopServices::openUrl(QUrl::fromLocalFile(TutorialFolder::PageOf(m_folder, name)));
    }
    Ready();
}

void ATutorial::TickRows(int status, const QString& tick) {
    for (int row = 0; row < m_rows.rowCount; ++row) {
        if (status < 0 || m_rows.status.value(row).toInt() == status) {
            m_rows.ticks[row] = tick;
        }
    }
    LoadInstalledTutors();
}

void ATutorial::OnSelectAll() {
    TickRows(-1, TickedMark);
}

void ATutorial::OnSelectAllNew() {
    TickRows(TutorialIndex::New, TickedMark);
}

void ATutorial::OnSelectAllUpdate() {
    TickRows(TutorialIndex::Update, TickedMark);
}

void ATutorial::OnUnselectAll() {
    TickRows(-1, NotTicked);
}

void ATutorial::OnRvnDoubleClick() {
    const int row = FirstSelectedRow();
    if (row < 0 || row >= m_rows.rowCount) {
        return;
    }
    m_rows.ticks[row] = m_rows.ticks.at(row) == NotTicked ? TickedMark : NotTicked;
    LoadInstalledTutors();
}

void ATutorial::OnRvnContextMenu(const QPoint& position) {
    AMenu menu(this);
    menu.AppendMenuItem(SelectAll);
    menu.AppendMenuItem(SelectAllNew);
    menu.AppendMenuItem(SelectAllUpdate);
    menu.addSeparator();
    menu.AppendMenuItem(UnselectAll);
    menu.TrackPopupMenu(m_list->viewport()->mapToGlobal(position), this);
}

bool ATutorial::OnCommand(int commandId) {
    switch (commandId) {
    case SelectAll:
        OnSelectAll();
        return true;
    case SelectAllNew:
        OnSelectAllNew();
        return true;
    case SelectAllUpdate:
        OnSelectAllUpdate();
        return true;
    case UnselectAll:
        OnUnselectAll();
        return true;
    default:
        return false;
    }
}

bool ATutorial::OnUpdateCommand(int commandId, CommandState& state) {
    if (commandId < SelectAll || commandId > UnselectAll) {
        return false;
    }
    state.enabled = true;
    return true;
}

void ATutorial::OnTutorNew() {
    WaitCursor wait;
    SetStatus(Filled(StringId::TutorialLookingFor, TutorialServer::HostName()));
    SetBusy(true);
    QStringList serverLines;
    const bool found = AUtil().GetKorvaneServerViewletFile(&serverLines) != 0;
    SetBusy(false);
    if (!found) {
        SetStatus(Load(StringId::TutorialNoServerIndex));
        return;
    }
    AddNewTutorials(serverLines);
}

void ATutorial::AddNewTutorials(const QStringList& serverLines) {
    WaitCursor wait;
    QList<QByteArray> local;
    if (!TutorialIndex::Read(m_indexPath, local)) {
        MessageBox::error(Load(StringId::TutorialServerIndexError));
        return;
    }
    QList<QByteArray> server;
    for (const QString& line : serverLines) {
        server << line.toUtf8();
    }
    const TutorialIndex::Merged merged = TutorialIndex::Merge(local, server);
    if (!RenameNewIntoIVL(merged.lines)) {
        return;
    }
    LoadInstalledTutors();
    if (!merged.changed) {
        // Said after the reload, so that it stays on the status line.
        SetStatus(Load(StringId::TutorialNothingNew));
    }
}

bool ATutorial::RenameNewIntoIVL(const QList<QByteArray>& lines) {
    if (TutorialIndex::Replace(m_indexPath, NewIndexPath(), lines)) {
        return true;
    }
    MessageBox::error(Load(StringId::TutorialIndexNotFound));
    return false;
}

void ATutorial::OnTutorDownload() {
    if (MessageBox::question(Load(StringId::TutorialDownloadQuestion)) != MessageBox::IdYes) {
        return;
    }
    SetBusy(true);
    for (int row = 0; row < m_rows.rowCount; ++row) {
        if (m_rows.status.value(row).toInt() <= 0 || m_rows.ticks.value(row) != TickedMark) {
            continue;
        }
        const QString name = m_rows.name.value(row);
        const QStringList files = TutorialFolder::FilesOf(name);
        bool arrived = !name.isEmpty();
        for (const QString& file : files) {
            if (!arrived) {
                break;
            }
            arrived = AUtil().CopyTutorialsFromServer(&m_folder, &file) != 0;
            if (!arrived) {
                SetStatus(Filled(StringId::TutorialDownloadError, files.constFirst()));
            }
        }
        if (EscapeKey::WasPressed() &&
            MessageBox::question(Load(StringId::TutorialStopCommunication)) == MessageBox::IdYes) {
            break;
        }
        if (arrived) {
            if (ActivateTutorial(name, files, row)) {
                LoadInstalledTutors();
            }
        } else {
            SetStatus(Filled(StringId::TutorialDownloadError, name));
        }
    }
    SetBusy(false);
}

bool ATutorial::ActivateTutorial(const QString& name, const QStringList& files, int row) {
    // Each downloaded file is renamed over the installed one: an old file goes only when its
    // replacement is in place.
    for (const QString& file : files) {
        const QString target = m_folder + u'/' + file;
        if (std::rename(QFile::encodeName(target + QStringLiteral("BAK")).constData(),
                        QFile::encodeName(target).constData()) != 0) {
            MessageBox::error(Filled(StringId::TutorialDownloadError, name));
            return false;
        }
    }
    QList<QByteArray> lines;
    if (!TutorialIndex::Read(m_indexPath, lines)) {
        MessageBox::error(Filled(StringId::TutorialDownloadError, name));
        return false;
    }
    return RenameNewIntoIVL(TutorialIndex::Activate(lines, row, QDateTime::currentDateTimeUtc().date()));
}

void ATutorial::RemoveViewlet(const QString& name) {
    for (const QString& file : TutorialFolder::FilesOf(name)) {
        QFile::remove(m_folder + u'/' + file);
    }
    SetStatus(Filled(StringId::TutorialDeleted, name));
}

void ATutorial::OnTutorDelete() {
    if (!DeleteMultipleRecords()) {
        DeleteTutorial(FirstSelectedRow(), true);
    }
}

bool ATutorial::DeleteMultipleRecords() {
    QStringList lines;
    QHash<QString, int> rowOfLine;
    for (int row = 0; row < m_rows.rowCount; ++row) {
        if (m_rows.ticks.value(row) != TickedMark || row >= m_rows.description.size()) {
            continue;
        }
        const QString line =
            QStringLiteral("%1 %2 - %3")
                .arg(Load(StringId::TutorialDeleteLine),
                     QStringLiteral("%1").arg(row + 1, 3, 10, QLatin1Char('0')), m_rows.description.at(row));
        lines << line;
        rowOfLine.insert(line, row);
    }
    if (lines.isEmpty()) {
        return false;
    }
    AConfirmDlg confirm(nullptr, this);
    confirm.SetAutomatic(0, &lines);
    if (confirm.exec() != QDialog::Accepted) {
        return false;
    }
    // From the last to the first, so the rows still to delete keep their numbers.
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        DeleteTutorial(rowOfLine.value(*line, -2), false);
    }
    return true;
}

void ATutorial::DeleteTutorial(int row, bool ask) {
    if (row < 0 || row >= m_rows.rowCount) {
        return;
    }
    const QString description = m_rows.description.value(row).trimmed();
    if (description.isEmpty()) {
        return;
    }
    if (ask &&
        MessageBox::question(Filled(StringId::TutorialDeleteQuestion, description)) != MessageBox::IdYes) {
        return;
    }
    const QString name = m_rows.name.value(row);
    const int status = m_rows.status.value(row).toInt();
    // A tutorial whose line stays in the index keeps its files.
    if (!DeleteFileEntry(name)) {
        return;
    }
    if (row < m_rows.ticks.size()) {
        m_rows.ticks.removeAt(row);
    }
    LoadInstalledTutors();
    if (status == TutorialIndex::Installed || status == TutorialIndex::Update) {
        RemoveViewlet(name);
    }
}

bool ATutorial::DeleteFileEntry(const QString& name) {
    QList<QByteArray> lines;
    if (!TutorialIndex::Read(m_indexPath, lines)) {
        MessageBox::error(Load(StringId::TutorialIndexNotFound));
        return false;
    }
    return RenameNewIntoIVL(TutorialIndex::WithoutName(lines, name));
}
