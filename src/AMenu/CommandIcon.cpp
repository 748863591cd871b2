#include "AMenu/CommandIcon.h"

#include "AMenu/CommandTable.h"
#include "AMenu/MenuCommandTable.h"
#include "platform/CommandIds.h"
#include "platform/gui/MenuImages.h"
#include "platform/gui/PictureIcon.h"

#include <QStyle>

namespace {

struct StandardPicture {
    int id;
    QStyle::StandardPixmap pixmap;
};

constexpr StandardPicture standardPictures[] = {
    {CommandId::FileNew, QStyle::SP_FileIcon},          {CommandId::FileOpen, QStyle::SP_DialogOpenButton},
    {CommandId::FileSave, QStyle::SP_DialogSaveButton}, {CommandId::Refresh, QStyle::SP_BrowserReload},
    {CommandId::Execute, QStyle::SP_MediaPlay},         {CommandId::AppAbout, QStyle::SP_MessageBoxQuestion},
    {CommandId::DebugGo, QStyle::SP_MediaSeekForward},  {CommandId::DebugStop, QStyle::SP_MediaStop},
    {CommandId::DropObject, QStyle::SP_TrashIcon},      {CommandId::ConnectionFolder, QStyle::SP_DirIcon},
};

// The sizes the program's own command pictures are drawn for: menus, tool bars.
constexpr int PictureSizes[] = {16, 18};

} // namespace

QIcon CommandIcon(const CommandRow& row) {
    if (const MenuCommandRow* menuRow = FindMenuCommand(row.id);
        menuRow != nullptr && menuRow->imageIndex != kNoImage) {
        return MenuImages::table.icon(menuRow->imageIndex);
    }
    for (const StandardPicture& standard : standardPictures) {
        if (standard.id == row.id) {
            return PictureIcon::StandardWithDisabledForm(standard.pixmap);
        }
    }
    if (row.picture[0] == '\0') {
        return {};
    }
    QList<std::pair<int, QString>> files;
    for (int size : PictureSizes) {
        files.append(
            {size, QStringLiteral(":/icons/commands/%1-%2.svg").arg(QLatin1String(row.picture)).arg(size)});
    }
    return PictureIcon::FromSizedFiles(files);
}
