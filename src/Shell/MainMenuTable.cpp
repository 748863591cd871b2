#include "Shell/MainMenuTable.h"

#include "Kernel/ConnectionIds.h"

#include <QtGlobal>

namespace {

using Kind = MainMenuEntry::Kind;

constexpr MainMenuEntry command(int id) {
    return {Kind::Command, id, nullptr, {}};
}
constexpr MainMenuEntry separator() {
    return {Kind::Separator, 0, nullptr, {}};
}
constexpr MainMenuEntry submenu(const char* title, std::span<const int> commands) {
    return {Kind::Submenu, 0, title, commands};
}

constexpr auto& connectCommands = ConnectionKinds::ConnectCommands;
constexpr int sqlWindowCommands[] = {32913, 32914, 32916, 32915, 32984, 32951};
constexpr int caseCommands[] = {8726, 8727, 8728, 8729, 8730};
constexpr int highlightingCommands[] = {32877, 32878, 32880, 0, 32893, 32894, 32928, 32935, 8732, 8733};
constexpr int checkTableCommands[] = {32870, 32871, 32872, 32873};
constexpr int repairTableCommands[] = {32875, 32876};
constexpr int languageCommands[] = {32944, 32943};

// The recent-file list is the submenu at position 13 of the first popup: its filler finds it there.
constexpr MainMenuEntry projectMenu[] = {
    command(57600), command(57601),
    command(32857), command(32971),
    separator(),    command(8720),
    command(8723),  command(8722),
    command(8721),  command(8724),
    separator(),    command(32831),
    separator(),    {Kind::RecentFiles, 0, QT_TRANSLATE_NOOP("Commands", "Last recent files"), {}},
    separator(),    command(57665),
};
static_assert(projectMenu[13].kind == Kind::RecentFiles, "the recent files stay at position 13");

// The object commands act on the work bar's selected node, as the tree element commands do.
constexpr MainMenuEntry editMenu[] = {
    command(57643), command(57644), separator(),    command(57635), command(57634), command(57637),
    separator(),    command(32827), command(32828), separator(),    command(32789), command(32945),
    command(32925), separator(),    command(32843), command(32844), command(32845), command(32846),
    command(32856), command(32938), command(32939), separator(),    command(32937), command(32941),
    command(829),   command(828),
};

constexpr MainMenuEntry editorMenu[] = {
    command(57636),
    command(57640),
    command(32791),
    command(57641),
    separator(),
    command(32792),
    command(32793),
    command(32794),
    command(32795),
    separator(),
    submenu(QT_TRANSLATE_NOOP("Commands", "Chan&ge case"), caseCommands),
    command(8731),
    submenu(QT_TRANSLATE_NOOP("Commands", "Syntax &highlighting"), highlightingCommands),
};

constexpr MainMenuEntry toolsMenu[] = {
    submenu(QT_TRANSLATE_NOOP("Commands", "Connect to RDBMS"), connectCommands),
    command(32833),
    command(32852),
    separator(),
    submenu(QT_TRANSLATE_NOOP("Commands", "Open SQL editor"), sqlWindowCommands),
    command(32837),
    command(32840),
    command(32848),
    separator(),
    command(32929),
    command(32930),
    command(32862),
    submenu(QT_TRANSLATE_NOOP("Commands", "&Check table"), checkTableCommands),
    command(32874),
    submenu(QT_TRANSLATE_NOOP("Commands", "&Repair table"), repairTableCommands),
    separator(),
    command(32847),
    command(32839),
    command(32834),
    command(32934),
    command(32953),
    command(32854),
    command(8719),
    command(8718),
    command(32920),
    separator(),
    command(32773),
    command(32910),
    command(32909),
    command(32771),
};

constexpr MainMenuEntry viewMenu[] = {
    command(32786), command(32776), command(32946), command(32949), command(32950), separator(),
    command(32842), separator(),    command(295),   command(297),   command(298),   command(301),
    separator(),    command(300),   command(299),   command(313),
};

constexpr MainMenuEntry extrasMenu[] = {
    command(32829), command(32891),
    command(32932), command(32973),
    separator(),    command(8741),
    command(8742),  command(8743),
    separator(),    command(32924),
    command(32947), command(32948),
    separator(),    submenu(QT_TRANSLATE_NOOP("Commands", "&Language"), languageCommands),
    separator(),    command(32979),
};

constexpr MainMenuEntry helpMenu[] = {
    command(57670), command(57667), command(32982), separator(), command(57664),
};

constexpr MainMenuPopup popups[] = {
    {QT_TRANSLATE_NOOP("Commands", "&Project"), projectMenu},
    {QT_TRANSLATE_NOOP("Commands", "&Edit"), editMenu},
    {QT_TRANSLATE_NOOP("Commands", "Editor"), editorMenu},
    {QT_TRANSLATE_NOOP("Commands", "&Tools"), toolsMenu},
    {QT_TRANSLATE_NOOP("Commands", "&View"), viewMenu},
    {QT_TRANSLATE_NOOP("Commands", "E&xtras"), extrasMenu},
    {QT_TRANSLATE_NOOP("Commands", "&?"), helpMenu},
};

} // namespace

std::span<const MainMenuPopup> MainMenuPopups() {
    return popups;
}

std::span<const int> DropDownCommands(int buttonId) {
    switch (buttonId) {
    case 32899:
        return connectCommands;
    case 32900:
        return sqlWindowCommands;
    default:
        return {};
    }
}
