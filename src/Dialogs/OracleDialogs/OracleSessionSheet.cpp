#include "Dialogs/OracleDialogs/OracleSessionSheet.h"

#include "Dialogs/Controls/CLBTabDemoPropSheet.h"
#include "Dialogs/OracleDialogs/AOracleSessionInfo.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"

#include <memory>

namespace {

constexpr int SheetCaption = 426;
constexpr int NotAccessible = 32902;
constexpr int InformationCaption = 5005;

} // namespace

namespace OracleSessionSheet {

void Show(AConnection& connection, int sid) {
    std::unique_ptr<AOracleSessionInfo> pages[] = {
        std::make_unique<AOracleSessionInfo>(AOracleSessionInfo::GeneralPage),
        std::make_unique<AOracleSessionInfo>(AOracleSessionInfo::StatisticsPage),
        std::make_unique<AOracleSessionInfo>(AOracleSessionInfo::CursorPage)};
    for (const auto& page : pages) {
        page->SetParameters(sid, &connection);
    }
    if (!pages[0]->CheckRights()) {
        MessageBox::show(Strings::load(NotAccessible), Strings::load(InformationCaption),
                         MessageBox::Icon::Error, MessageBox::Buttons::Ok);
        return;
    }
    CLBTabDemoPropSheet sheet(SheetCaption);
    for (auto& page : pages) {
        sheet.AddPage(std::move(page));
    }
    sheet.exec();
}

} // namespace OracleSessionSheet
