#include "AMenu/CommandIcon.h"

#include "AMenu/CommandTable.h"
#include "AMenu/MenuCommandTable.h"
#include "platform/CommandIds.h"
#include "platform/gui/MenuImages.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace {

constexpr int Size = 18;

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

// A stable colour per command, so that neighbouring buttons can be told apart.
QColor tileColour(int id) {
    static const QColor colours[] = {QColor(52, 101, 164), QColor(78, 154, 6), QColor(206, 92, 0),
                                     QColor(117, 80, 123), QColor(143, 89, 2), QColor(32, 74, 135),
                                     QColor(164, 0, 0),    QColor(46, 52, 54)};
    return colours[static_cast<unsigned>(id) % std::size(colours)];
}

QPixmap tile(const CommandRow& row) {
    QPixmap picture(Size, Size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tileColour(row.id));
    painter.drawRoundedRect(QRectF(0.5, 0.5, Size - 1, Size - 1), 3, 3);
    const QString letters = QString::fromLatin1(row.glyph);
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPixelSize(letters.size() > 2 ? 7 : 9);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, Size, Size), Qt::AlignCenter, letters);
    return picture;
}

} // namespace

QIcon CommandIcon(const CommandRow& row) {
    if (const MenuCommandRow* menuRow = FindMenuCommand(row.id);
        menuRow != nullptr && menuRow->imageIndex != kNoImage) {
        return MenuImages::table.icon(menuRow->imageIndex);
    }
    for (const StandardPicture& standard : standardPictures) {
        if (standard.id == row.id) {
            return QApplication::style()->standardIcon(standard.pixmap);
        }
    }
    if (row.glyph[0] == '\0') {
        return {};
    }
    return QIcon(tile(row));
}
