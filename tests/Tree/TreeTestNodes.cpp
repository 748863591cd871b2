/*
 * Gives the work bar tests their nodes and their frame. A folder node reports the child count the
 * test gave it and builds that many children when it is first expanded, while a connection node
 * makes its own AConnection unless its clone flag tells it to borrow one. The fixture installs the
 * preferences, creates the main frame and clears the static refusal flag before each test.
 */
#include "TreeTestNodes.h"

#include "Settings/OptionIds.h"
#include "Settings/Preferences/PreferenceInstaller.h"
#include "Tree/CObjRegistry.h"
#include "platform/AppContext.h"

namespace {

// Built during static initialization, before a test runs; the name matches the one the node's
// constructor sets as its class name.
const ATreeElementRegistry testConnectionRegistrar(TestConnectionNode::RuntimeClass(), "ATreeMySqlRoot");

} // namespace

bool TestFolderNode::Create(AWorkTree* tree, ATreeElement* parent) {
    ATreeElement::Create(tree, *GetTitle(), 224, 43, parent);
    // A count of -1 is nonzero too: the folder gets its dummy entry, and the loop in OnExpanding
    // then adds no child.
    if (const int count = checkChild(); count != 0) {
        InsertDummyElement(nullptr);
        addCount(count);
    }
    return true;
}

void TestFolderNode::OnExpanding() {
    ATreeElement::OnExpanding();
    // A second expansion would otherwise append the same children again.
    if (GetAlreadyLoaded() != 0) {
        return;
    }
    DeleteDummyElement();
    for (int child = 0; child < m_children; ++child) {
        auto* node = new TestFolderNode(0);
        node->SetTitle(QStringLiteral("child %1").arg(child));
        node->Create(GetTreeCtrl(), this);
        CWorkBar::Instance()->RegisterTreeElement(node, node->GetEntry());
    }
    SetAlreadyLoaded(1);
}

void TestFolderNode::OnClick() {
    ++clicks;
    ATreeElement::OnClick();
}

TestConnectionNode::~TestConnectionNode() {
    --alive;
}

void TestConnectionNode::InitializeClass(const QStringList* parameters) {
    ATreeElement::InitializeClass(parameters);
    SetType(300);
    SetBitMask(BitDisconnect);
}

bool TestConnectionNode::Create(AWorkTree* tree, ATreeElement* parent) {
    if (refuseLogin) {
        return false;
    }
    // A clone skips this, which is why Clone sets the flag before it calls Create; otherwise its
    // own connection would replace the borrowed one.
    if (GetCloneFlag() == 0) {
        m_ownConnection = std::make_unique<AConnection>();
        SetConnection(m_ownConnection.get(), &m_user, &m_password, &m_database, &m_host, &m_port);
    }
    return ATreeElement::Create(tree, QStringLiteral("MySQL test"), 228, 47, parent);
}

ATreeElement* TestConnectionNode::Clone(ATreeElement* parent, AConnection* connection) {
    auto* clone = new TestConnectionNode();
    clone->SetCloneFlag(1);
    clone->SetConnection(connection, GetUser(), GetPassword(), GetDatabase(), GetHost(), GetPort());
    clone->Create(GetTreeCtrl(), parent);
    return clone;
}

void TestConnectionNode::deInitElement() {
    m_ownConnection.reset();
}

void TreeFixture::SetUp() {
    AppContext::ReadRegistryValues();
    InstallDefaultPreferences(AppContext::GetXMLPath());
    frame = std::make_unique<CMainFrame>();
    ASSERT_TRUE(frame->GetPreferences()->IsLoaded());
    ASSERT_TRUE(frame->Create());
    frame->resize(1000, 700);
    ASSERT_NE(bar(), nullptr);
    setOption(Option::ShowCount, QStringLiteral("1"));
    // The flag is static, so a test that set it would make the next test's connections fail too.
    TestConnectionNode::refuseLogin = false;
}

ATreeElement* TreeFixture::root() const {
    return bar()->GetFirstElement()->GetElement();
}

TestFolderNode* TreeFixture::addFolder(ATreeElement* parent, const QString& title, int children) {
    auto* node = new TestFolderNode(children);
    node->SetTitle(title);
    return add(parent, node);
}

int TreeFixture::registeredCount() const {
    int count = 0;
    // The root's entry comes first, so a bar that holds only the root counts 1.
    for (const ARegisterTree* entry = bar()->GetFirstElement(); entry != nullptr; entry = entry->GetNext()) {
        ++count;
    }
    return count;
}
