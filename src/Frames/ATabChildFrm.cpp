#include "Frames/ATabChildFrm.h"

#include "Frames/AFormView.h"
#include "platform/CommandIds.h"
#include "platform/MessageBox.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

namespace {

ATabFrm::ViewMaker& ShowDDLViewMaker() {
    static ATabFrm::ViewMaker maker;
    return maker;
}

} // namespace

ATabChildFrm::ATabChildFrm(QWidget* parent) : ATabFrm(parent) {
    SetTabActive(1);
}

ATabChildFrm::~ATabChildFrm() = default;

void ATabChildFrm::SetShowDDLViewMaker(ViewMaker maker) {
    ShowDDLViewMaker() = std::move(maker);
}

void ATabChildFrm::AddView(const QString& title, ViewMaker maker) {
    m_titles.append(title);
    m_makers.append(std::move(maker));
}

void ATabChildFrm::AddShowDDLView() {
    AddView(Strings::load(StringId::ShowDDL), [] {
        const ViewMaker& maker = ShowDDLViewMaker();
        return maker ? maker() : nullptr;
    });
}

void ATabChildFrm::AddGroup(const QString& name, int tabsStyle, int bottomFlag) {
    m_name = name;
    if (m_titles.size() > MaxTabs) {
        MessageBox::showMessage(QStringLiteral("KorvaneSQL only supports 150 Tab for one document"));
        m_groupTable.reset();
        return;
    }
    GroupTable table;
    table.groups.append(Group{m_titles, m_makers, name});
    table.initialGroup = 0;
    table.tabsStyle = tabsStyle;
    table.bottomFlag = bottomFlag;
    m_groupTable = std::move(table);
}

const ATabFrm::GroupTable* ATabChildFrm::OnGetGroups() const {
    return m_groupTable ? &*m_groupTable : nullptr;
}

QWidget* ATabChildFrm::MakeDefaultView() {
    return m_makers.isEmpty() || !m_makers.first() ? nullptr : m_makers.first()();
}

bool ATabChildFrm::OnCommand(int commandId) {
    if (commandId != CommandId::SaveObject) {
        return false;
    }
    QWidget* first = OnGetGroups() != nullptr ? GetViewAt(0) : GetClient();
    if (auto* form = dynamic_cast<AFormView*>(first)) {
        form->OnSaveobjects();
    }
    return true;
}

bool ATabChildFrm::OnUpdateCommand(int, CommandState&) {
    return false;
}
