#include "Shell/ObjectFinderWindow.h"

#include "AInterbase/InterbaseCatalogSession.h"
#include "AOracle/OracleCatalogSession.h"
#include "Kernel/ConnectionIds.h"
#include "Kernel/Interbase/AInterbaseConnection.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "ObjectFinder/AObjectFinderChildFrame.h"
#include "ObjectFinder/AObjectFinderDoc.h"
#include "ObjectFinder/AObjectFinderTabView.h"
#include "ObjectFinder/FinderSessions.h"
#include "ObjectFinder/ObjectFinderTabs.h"
#include "Shell/ADocTemplates.h"
#include "Shell/CKorvaneApp.h"
#include "Shell/CMainFrame.h"
#include "Tree/ATreeElement.h"
#include "Tree/CWorkBar.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"

#include <QMdiArea>
#include <memory>

namespace {

// Said instead of opening a finder that would have nothing to search.
constexpr int NeedsCatalogNode = 5198;

template <class Connection, class Session, int System>
std::unique_ptr<CatalogSession> SessionOn(AConnection& connection) {
    if (connection.GetDBType() != System) {
        return nullptr;
    }
    return std::make_unique<Session>(static_cast<Connection&>(connection));
}

// The selected node when the finder has tabs for its system and the node a connection.
ATreeElement* SearchableNode() {
    CWorkBar* workBar = CWorkBar::Instance();
    ATreeElement* node = workBar != nullptr ? workBar->GetSelectedElement() : nullptr;
    const ConnectionKind* kind = node != nullptr ? ConnectionKinds::ofElementType(node->GetType()) : nullptr;
    if (kind == nullptr || node->GetConnection() == nullptr || ObjectFinderTabs::Of(kind->dbType).empty()) {
        return nullptr;
    }
    return node;
}

bool OpenObjectFinder(const QString*) {
    CKorvaneApp* app = CKorvaneApp::Instance();
    CMainFrame* mainFrame = app != nullptr ? app->GetMainFrame() : nullptr;
    if (mainFrame == nullptr) {
        return false;
    }
    ATreeElement* node = SearchableNode();
    if (node == nullptr) {
        MessageBox::information(Strings::load(NeedsCatalogNode));
        return false;
    }
    auto frame = std::make_unique<AObjectFinderChildFrame>();
    auto* document = new AObjectFinderDoc(frame.get());
    auto* view = new AObjectFinderTabView(*node);
    frame->SetClient(view);
    document->SetTitle({});
    if (!document->OnNewDocument()) {
        return false;
    }
    frame->setWindowTitle(document->GetTitle());
    AObjectFinderChildFrame* window = frame.release();
    mainFrame->GetMdiArea()->addSubWindow(window);
    view->OnInitialUpdate();
    window->ActivateFrame();
    return true;
}

} // namespace

namespace ObjectFinderWindow {

void RegisterOpener(ADocTemplates& templates) {
    FinderSessions::Register(DbType::Oracle,
                             SessionOn<AOracleConnection, OracleCatalogSession, DbType::Oracle>);
    FinderSessions::Register(DbType::Interbase,
                             SessionOn<AInterbaseConnection, InterbaseCatalogSession, DbType::Interbase>);
    templates.SetOpener(TemplateKind::ObjectFinder, OpenObjectFinder);
}

} // namespace ObjectFinderWindow
