#include "Tree/CWorkBar.h"

#include "AMenu/AMenu.h"
#include "Tree/ATreeProject.h"
#include "Tree/AWorkTree.h"
#include "Tree/WorkBarHost.h"
#include "platform/CommandIds.h"
#include "platform/HelpContext.h"
#include "platform/MessageBox.h"
#include "platform/OutputWindow.h"
#include "platform/ProgressDisplay.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "platform/ToolStates.h"
#include "platform/WaitCursor.h"
#include "platform/gui/NodeImages.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPainter>
#include <QStatusBar>
#include <QTreeWidgetItem>

namespace {

CWorkBar* theWorkBar = nullptr;

constexpr int TreeFontPointSize = 10;

QPixmap TreePicture(const QIcon& icon) {
    return icon.pixmap(20, 20);
}

QPixmap ListPicture(const QIcon& icon) {
    QPixmap mini(16, 16);
    mini.fill(Qt::white);
    QPainter painter(&mini);
    painter.drawPixmap(0, 0, icon.pixmap(16, 16));
    painter.end();
    return mini;
}

} // namespace

CWorkBar::CWorkBar(QWidget* parent)
    : QDockWidget(Strings::load(StringId::WorkspaceCaption), parent),
      m_root(std::make_unique<ATreeProject>()), m_mainImages(TreePicture), m_miniImages(ListPicture),
      m_menu(std::make_unique<AMenu>()) {
    theWorkBar = this;
    setObjectName(QStringLiteral("Korvane_Workbar"));
    setAllowedAreas(Qt::AllDockWidgetAreas);
    m_elements.SetCurrent(m_root.get());

    m_tree = new AWorkTree(this);
    QFont font = m_tree->font();
    font.setPointSize(TreeFontPointSize);
    m_tree->setFont(font);
    setWidget(m_tree);
    InitWorkBar();
    ConnectTreeSignals();

    m_root->Create(m_tree, nullptr);
    RegisterTreeElement(m_root.get(), m_root->GetEntry());
    m_tree->SelectElementItem(m_root->GetEntry());

    AMenu::SetSelectedNodeProbe([this] {
        ATreeElement* node = GetSelectedElement();
        if (node == nullptr) {
            return AMenu::SelectedNode::None;
        }
        return node->GetConnection() != nullptr ? AMenu::SelectedNode::WithConnection
                                                : AMenu::SelectedNode::WithoutConnection;
    });
    InstallOnMainFrame();
}

CWorkBar::~CWorkBar() {
    // The bar hides while it is whole: a shown bar would hide in its base's destructor, and the
    // focus leaving the tree then would reach a bar that is no longer one.
    hide();
    // The tree outlives this object by a moment: its last signals must not reach it.
    m_tree->blockSignals(true);
    AMenu::SetSelectedNodeProbe(nullptr);
    m_elements.DestroyAll();
    if (theWorkBar == this) {
        theWorkBar = nullptr;
    }
}

CWorkBar* CWorkBar::Instance() {
    return theWorkBar;
}

WorkBarHost* CWorkBar::GetHost() const {
    return dynamic_cast<WorkBarHost*>(parent());
}

void CWorkBar::CommandsMayHaveChanged() {
    if (const CWorkBar* workBar = Instance(); workBar != nullptr) {
        if (ToolStates* tools = workBar->GetToolStates(); tools != nullptr) {
            tools->CommandsMayHaveChanged();
        }
    }
}

ToolStates* CWorkBar::GetToolStates() const {
    return dynamic_cast<ToolStates*>(parent());
}

HelpContext* CWorkBar::GetHelpContext() const {
    return dynamic_cast<HelpContext*>(parent());
}

OutputWindow* CWorkBar::GetOutputWindow() const {
    return dynamic_cast<OutputWindow*>(parent());
}

ProgressDisplay* CWorkBar::GetProgressDisplay() const {
    auto* frame = qobject_cast<QMainWindow*>(parent());
    return frame != nullptr ? dynamic_cast<ProgressDisplay*>(frame->statusBar()) : nullptr;
}

ACommandTarget* CWorkBar::GetFrameCommands() const {
    return dynamic_cast<ACommandTarget*>(parent());
}

void CWorkBar::InstallOnMainFrame() {
    WorkBarHost* host = GetHost();
    if (host == nullptr) {
        return;
    }
    host->SetWorkBarActions(this);
}

void CWorkBar::InitWorkBar() {
    const int count = NodeImages::table.count();
    WorkBarHost* host = GetHost();
    ProgressDisplay* splash = host != nullptr ? host->GetStartProgress() : nullptr;
    if (splash != nullptr) {
        splash->SetProgressRange(0, count);
    }
    // The pictures are drawn when a window first shows them, not while the program starts.
    for (int index = 0; index < count; ++index) {
        const QIcon icon = NodeImages::table.icon(index);
        m_mainImages.append(icon);
        m_miniImages.append(icon);
        if (splash != nullptr) {
            splash->SetProgressPosition(index + 1);
        }
    }
}

void CWorkBar::ConnectTreeSignals() {
    connect(m_tree, &QTreeWidget::itemClicked, this, [this] { OnClick(); });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this] { OnDblclk(); });
    connect(m_tree, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { OnContextMenu(m_tree->viewport()->mapToGlobal(position)); });
}

void CWorkBar::OnClick() {
    // Taking the selected node runs its OnClick.
    GetSelectedElement();
}

void CWorkBar::OnDblclk() {
    GetSelectedElement();
    ATreeElement* node = GetCurrentElement();
    if (node == nullptr) {
        return;
    }
    node->OnDblclk();
    // The tree toggles only an item with children; for any other the block would wait for an
    // expansion that is not coming and refuse a later one.
    if (node->GetEntry() != nullptr && node->GetEntry()->childCount() == 0 && !node->HasPlaceholder()) {
        node->SetExpandBlocked(0);
    }
}

void CWorkBar::OnRClick() {
    m_menu->CreatePopupMenu();
}

void CWorkBar::OnExpanding(QTreeWidgetItem* item) {
    SetCurrentElement(item);
    if (ATreeElement* node = GetCurrentElement(); node != nullptr) {
        m_tree->SetEraseBackground(node->GetAlreadyLoaded());
    }
}

bool CWorkBar::PrepareContextMenu(const QPoint& globalPosition) {
    GetSelectedElement();
    OnRClick();
    m_tree->OnRightClick();
    m_lastMousePosition = globalPosition;
    const QPoint local = m_tree->viewport()->mapFromGlobal(globalPosition);
    if (QTreeWidgetItem* item = m_tree->GetItemFromPoint(local.x(), local.y()); item != nullptr) {
        SetCurrentElement(item);
    }
    return !m_menu->isEmpty();
}

void CWorkBar::OnContextMenu(const QPoint& globalPosition) {
    if (PrepareContextMenu(globalPosition)) {
        m_tree->RunContextMenu([this, &globalPosition] { m_menu->TrackPopupMenu(globalPosition, this); });
    }
    m_menu->CreatePopupMenu();
}

void CWorkBar::RenameSelectedElement() {
    GetSelectedElement();
    if (ATreeElement* node = GetCurrentElement(); node != nullptr) {
        m_tree->EditLabel(node->GetEntry());
    }
}

void CWorkBar::CopySelectedToClipboard() {
    GetSelectedElement();
    ATreeElement* node = GetCurrentElement();
    if (node == nullptr || node->GetEntry() == nullptr) {
        return;
    }
    if (PutToClipboard(node->GetEntry()->text(0)) == 0) {
        MessageBox::error(Strings::load(StringId::ClipboardCopyFailed));
    }
}

int CWorkBar::PutToClipboard(const QString& text) {
    WaitCursor wait;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        return 0;
    }
    if (text.isEmpty()) {
        clipboard->clear();
        return 1;
    }
    clipboard->setText(text);
    return clipboard->text() == text ? 1 : 0;
}

int CWorkBar::CountLabel(const QString& label) const {
    int count = 0;
    for (const ARegisterTree* entry = m_elements.GetFirst(); entry != nullptr; entry = entry->GetNext()) {
        if (entry->GetItem() != nullptr && entry->GetItem()->text(0).startsWith(label)) {
            ++count;
        }
    }
    return count;
}

void CWorkBar::OnGo() {
    if (ATreeElement* node = GetSelectedElement(); node != nullptr) {
        node->OnExecute();
    }
}

bool CWorkBar::OnCommand(int commandId) {
    if (commandId != CommandId::Execute) {
        return false;
    }
    OnGo();
    return true;
}

bool CWorkBar::OnUpdateCommand(int, CommandState&) {
    return false;
}

void CWorkBar::SetProjectFile(const QString& path) {
    m_projectName = path;
    m_named = 1;
    m_saved = 1;
}

void CWorkBar::ResetProjectFile() {
    m_projectName.clear();
    m_saved = 1;
    m_named = 0;
}
