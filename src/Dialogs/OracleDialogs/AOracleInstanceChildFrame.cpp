#include "Dialogs/OracleDialogs/AOracleInstanceChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleInstancePages.h"
#include "platform/Strings.h"

namespace {

constexpr int InstanceGroup = 5112;

template <class Page> ATabFrm::ViewMaker MakerOf() {
    return [] { return new Page; };
}

struct Tab {
    int titleString;
    ATabFrm::ViewMaker (*maker)();
};

const Tab kTabs[] = {
    {5108, MakerOf<AOracleInstanceBasicDlg>},
    {5109, MakerOf<AOracleInstanceSpecificDlg>},
    {5110, MakerOf<AOracleInstanceComplexDlg>},
    {5111, MakerOf<AOracleInstanceInheritedDlg>},
};

} // namespace

AOracleInstanceChildFrame::AOracleInstanceChildFrame(QWidget* parent) : ATabChildFrm(parent) {
    for (const Tab& tab : kTabs) {
        AddView(Strings::load(tab.titleString), tab.maker());
    }
    AddGroup(Strings::load(InstanceGroup), 1, 0);
}

bool AOracleInstanceChildFrame::OnCreateClient() {
    AddContextHelpToolBar();
    return ATabFrm::OnCreateClient();
}
