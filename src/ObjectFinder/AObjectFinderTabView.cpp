#include "ObjectFinder/AObjectFinderTabView.h"

#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/CursorQuery.h"
#include "Dialogs/Controls/AOracleIconListBox.h"
#include "Dialogs/OracleDialogs/OracleWindowRead.h"
#include "Frames/AChildFrm.h"
#include "Frames/AViewContainer.h"
#include "Kernel/ConnectionIds.h"
#include "ObjectFinder/AObjectFinderInterbaseDialog.h"
#include "ObjectFinder/AObjectFinderMySQLDialog.h"
#include "ObjectFinder/AObjectFinderOracleDialog.h"
#include "ObjectFinder/AObjectFinderTabCtrl.h"
#include "ObjectFinder/AObjectFinderVelocisDialog.h"
#include "ObjectFinder/FinderSessions.h"
#include "Tree/ATreeElement.h"
#include "Tree/CWorkBar.h"
#include "Tree/CatalogSession.h"
#include "Tree/ConnectionTurn.h"
#include "Tree/TreeListingLane.h"
#include "platform/MessageBox.h"
#include "platform/OutputWindow.h"
#include "platform/Strings.h"
#include "platform/gui/NodeImages.h"

#include <QTabBar>
#include <QVBoxLayout>
#include <memory>
#include <utility>

namespace {

const QString OwnerListStatement =
    QStringLiteral("Select Distinct RDB$USER from RDB$USER_PRIVILEGES order by 1");

int DbTypeOf(ATreeElement& node) {
    const ConnectionKind* kind = ConnectionKinds::ofElementType(node.GetType());
    return kind != nullptr ? kind->dbType : -1;
}

QString SchemaOf(ATreeElement& node) {
    const QString* schema = node.GetSchema();
    return schema != nullptr && !schema->isEmpty() ? *schema : AOracleIconListBox::GetNoneElement();
}

QIcon IconOf(int iconResource) {
    const int image = NodeImages::table.imageIndex(iconResource);
    return NodeImages::table.icon(image >= 0 ? image : NodeImages::kFolder);
}

AObjectFinderDialog* PageFor(int dbType, AObjectFinderTabView& view, AObjectFinderTabCtrl& tabs,
                             const ObjectFinderTab& tab) {
    switch (dbType) {
    case DbType::Oracle:
        return new AObjectFinderOracleDialog(view, tabs, tab);
    case DbType::Interbase:
        return new AObjectFinderInterbaseDialog(view, tabs, tab);
    case DbType::MySql:
        return new AObjectFinderMySQLDialog(view, tabs, tab);
    case DbType::Velocis:
        return new AObjectFinderVelocisDialog(view, tabs, tab);
    default:
        return nullptr;
    }
}

} // namespace

AObjectFinderTabView::AObjectFinderTabView(ATreeElement& node, QWidget* parent)
    : AView(parent), m_dbType(DbTypeOf(node)), m_connection(node.GetConnection()),
      m_tabs(new AObjectFinderTabCtrl(SchemaOf(node), Style & 1, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);
    InitTabFonts();
}

AObjectFinderTabView::~AObjectFinderTabView() = default;

void AObjectFinderTabView::InitTabFonts() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    m_tabs->SetFonts(font, font);
}

void AObjectFinderTabView::OnInitialUpdate() {
    AView::OnInitialUpdate();
    // The view is updated on every show; its tabs are built once.
    if (std::exchange(m_loaded, true)) {
        return;
    }
    // The window's tab names the finder as its caption does, not an object it does not edit.
    if (AChildFrm* frame = AChildFrm::FrameOf(this); frame != nullptr && GetContainer() != nullptr) {
        GetContainer()->SetNewTitle(frame->windowTitle());
    }
    const auto table = ObjectFinderTabs::Of(m_dbType);
    LoadTabCtrl(table);
    LoadTabCtrlIcons(table);
    // The pages fill their boxes from the schema list, and the first one searches at once with
    // the node's schema chosen in it: they are made once the list is in.
    if (m_dbType == DbType::Oracle) {
        LoadSchemeList([this, table] { LoadTabCtrlDialogs(table); });
        return;
    }
    if (m_dbType == DbType::Interbase) {
        LoadOwnerList([this, table] { LoadTabCtrlDialogs(table); });
        return;
    }
    LoadTabCtrlDialogs(table);
}

void AObjectFinderTabView::LoadSchemeList(std::function<void()> then) {
    m_schemes = {AOracleIconListBox::GetNoneElement()};
    AConnection* connection = GetConnection();
    if (connection == nullptr) {
        then();
        return;
    }
    // Read on the connection's worker. A failure leaves "<none>" alone in the box; the output
    // window gives the server's text. A finder closed meanwhile broke the read and makes no pages.
    const AChildFrm* frame = AChildFrm::FrameOf(this);
    OracleWindowRead::Rows(connection, this, this, frame != nullptr ? frame->windowTitle() : QString(),
                           AOracleUtil::GetSQLSchema(), 1, [this, then](const QueryRows& read) {
                               if (TreeListingLane::WindowClosed(this)) {
                                   return;
                               }
                               for (const QStringList& row : read.rows) {
                                   m_schemes << row.value(0).trimmed();
                               }
                               if (!read.executed && !read.error.isEmpty()) {
                                   ShowOutputLine(read.error);
                               }
                               then();
                           });
}

void AObjectFinderTabView::LoadOwnerList(std::function<void()> then) {
    m_owners = {AOracleIconListBox::GetNoneElement()};
    AConnection* connection = GetConnection();
    std::unique_ptr<CatalogSession> session =
        connection != nullptr ? FinderSessions::Open(DbType::Interbase, *connection) : nullptr;
    if (!session) {
        then();
        return;
    }
    // Read on the connection's worker, in turn with the tree's listings on it. A failure leaves
    // "<none>" alone in the box and shows the server's text; a connection another window holds
    // says so as its turn comes. A finder closed meanwhile broke the read and makes no pages.
    TreeListingLane::Command command;
    command.context = this;
    command.window = this;
    const AChildFrm* frame = AChildFrm::FrameOf(this);
    command.busyText = frame != nullptr ? frame->windowTitle() : QString();
    command.session = std::move(session);
    command.serverPart = [this, then](CatalogSession& on) -> std::function<void()> {
        QStringList owners;
        QString error;
        const bool read = on.run(
            OwnerListStatement, 1,
            [&owners](const QStringList& row) {
                // The user names come padded to their CHAR width.
                owners << row.value(0).trimmed();
                return true;
            },
            error);
        return [this, then, owners, read, error] {
            if (TreeListingLane::WindowClosed(this)) {
                return;
            }
            m_owners << owners;
            if (!read) {
                MessageBox::error(error);
            }
            then();
        };
    };
    command.refused = then;
    ConnectionTurn::Run(connection, std::move(command));
}

void AObjectFinderTabView::ShowOutputLine(const QString& text) {
    const CWorkBar* workBar = CWorkBar::Instance();
    if (OutputWindow* output = workBar != nullptr ? workBar->GetOutputWindow() : nullptr; output != nullptr) {
        output->ShowOutputLineText(text);
    }
}

void AObjectFinderTabView::LoadTabCtrl(std::span<const ObjectFinderTab> table) {
    for (const ObjectFinderTab& tab : table) {
        if (!m_tabs->AddTab(Strings::load(tab.title))) {
            break;
        }
    }
}

void AObjectFinderTabView::LoadTabCtrlIcons(std::span<const ObjectFinderTab> table) {
    QTabBar* bar = m_tabs->TabBar();
    for (int tab = 0; tab < bar->count() && tab < int(table.size()); ++tab) {
        bar->setTabIcon(tab, IconOf(table[std::size_t(tab)].icon));
    }
}

void AObjectFinderTabView::LoadTabCtrlDialogs(std::span<const ObjectFinderTab> table) {
    for (const ObjectFinderTab& tab : table) {
        AObjectFinderDialog* page = PageFor(m_dbType, *this, *m_tabs, tab);
        if (page == nullptr) {
            return;
        }
        page->OnInitDialog();
        m_tabs->AddDialog(page);
    }
    m_tabs->SelectFirst();
}
