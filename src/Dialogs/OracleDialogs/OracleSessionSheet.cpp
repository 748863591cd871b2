#include "Dialogs/OracleDialogs/OracleSessionSheet.h"

#include "Dialogs/Controls/CLBTabDemoPropSheet.h"
#include "Dialogs/Controls/CPropertyList.h"
#include "Dialogs/OracleDialogs/AOracleSessionInfo.h"
#include "Dialogs/OracleDialogs/OracleWindowTurn.h"
#include "Kernel/ConnectionHandle.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Tree/CWorkBar.h"
#include "platform/MessageBox.h"
#include "platform/OutputWindow.h"
#include "platform/Strings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace {

constexpr int SheetCaption = 426;
constexpr int NotAccessible = 32902;
constexpr int InformationCaption = 5005;

// Grows the shown sheet until the list shows every row, within the screen it is on.
void FitToRows(CLBTabDemoPropSheet& sheet, const CPropertyList& list) {
    const int wanted = list.count() * CPropertyList::RowHeight + 2 * list.frameWidth();
    const int taller = std::max(0, wanted - list.viewport()->height());
    const QScreen* screen = sheet.screen() != nullptr ? sheet.screen() : QGuiApplication::primaryScreen();
    const int most =
        screen != nullptr ? screen->availableGeometry().height() * 9 / 10 : sheet.height() + taller;
    sheet.resize(sheet.width(), std::min(sheet.height() + taller, most));
}

} // namespace

namespace OracleSessionSheet {

void Open(AConnection* connection, QWidget* window, int sid) {
    // The rights are asked on the worker; the sheet runs modally once the lane has handed their
    // answer over, not inside it.
    OracleWindowTurn::Run(connection, window, [window, sid](AOracleConnection& oracle) {
        QString reason;
        const bool readable = AOracleSessionInfo::Readable(oracle, &reason);
        return std::function<void()>([window, sid, readable, reason, connection = ConnectionHandle(&oracle)] {
            QTimer::singleShot(0, window, [sid, readable, reason, connection] {
                if (AConnection* open = connection.get(); open != nullptr) {
                    Show(*open, sid, readable, reason);
                }
            });
        });
    });
}

void Show(AConnection& connection, int sid, bool readable, const QString& reason) {
    if (!readable) {
        const CWorkBar* workBar = CWorkBar::Instance();
        if (OutputWindow* output = workBar != nullptr ? workBar->GetOutputWindow() : nullptr;
            output != nullptr && !reason.isEmpty()) {
            output->ShowOutputLineText(reason);
        }
        MessageBox::show(Strings::load(NotAccessible), Strings::load(InformationCaption),
                         MessageBox::Icon::Error, MessageBox::Buttons::Ok);
        return;
    }
    std::unique_ptr<AOracleSessionInfo> pages[] = {
        std::make_unique<AOracleSessionInfo>(AOracleSessionInfo::GeneralPage),
        std::make_unique<AOracleSessionInfo>(AOracleSessionInfo::StatisticsPage),
        std::make_unique<AOracleSessionInfo>(AOracleSessionInfo::CursorPage)};
    for (const auto& page : pages) {
        page->SetParameters(sid, &connection);
    }
    CLBTabDemoPropSheet sheet(SheetCaption);
    const CPropertyList* general = pages[0]->GetPropertyList();
    // The General page fills as the sheet shows: the sheet then grows to its rows.
    QObject::connect(pages[0].get(), &AOracleSessionInfo::Filled, &sheet,
                     [&sheet, general] { FitToRows(sheet, *general); });
    for (auto& page : pages) {
        sheet.AddPage(std::move(page));
    }
    sheet.exec();
}

} // namespace OracleSessionSheet
