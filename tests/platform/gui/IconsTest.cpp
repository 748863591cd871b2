#include "platform/gui/DeferredPixmaps.h"
#include "platform/gui/MenuImages.h"
#include "platform/gui/NodeImages.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

struct PictureSet {
    const char* name;
    const ImageTable& table;
    int sheetSize;

    int count() const { return table.count(); }
    QIcon icon(int index) const { return table.icon(index); }
    QString path(int index) const { return table.path(index); }
};

const PictureSet kNodes{"nodes", NodeImages::table, 20};
const PictureSet kMenus{"menu", MenuImages::table, 16};

QImage render(const PictureSet& set, int index, int size) {
    return set.icon(index).pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

int visiblePixels(const QImage& image) {
    int visible = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            visible += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return visible;
}

TEST(IconsTest, EveryPictureDrawsAtTreeAndListSize) {
    EXPECT_EQ(NodeImages::table.count(), 163);
    EXPECT_EQ(MenuImages::table.count(), 47);
    for (const PictureSet* set : {&kNodes, &kMenus}) {
        for (int i = 0; i < set->count(); ++i) {
            ASSERT_FALSE(set->icon(i).isNull()) << set->name << ' ' << i;
            for (int size : {16, 20}) {
                const QImage image = render(*set, i, size);
                ASSERT_EQ(image.size(), QSize(size, size)) << set->name << ' ' << i;
                const int visible = visiblePixels(image);
                if (set == &kMenus && i == MenuImages::kBlank) {
                    EXPECT_EQ(visible, 0) << "the blank menu picture must stay fully transparent";
                } else {
                    EXPECT_GE(visible, size * size / 16) << set->name << ' ' << i << " at " << size;
                }
            }
        }
        EXPECT_TRUE(set->icon(-1).isNull());
        EXPECT_TRUE(set->icon(set->count()).isNull());
    }
}

TEST(IconsTest, ImageIndexesMatchIconResources) {
    const std::pair<int, int> nodes[] = {{23, 167},  {42, 198},  {43, 224}, {72, 289}, {130, 868},
                                         {132, 876}, {145, 955}, {0, 146},  {162, 979}};
    for (auto [image, icon] : nodes) {
        EXPECT_EQ(NodeImages::table.iconResourceId(image), icon) << image;
        EXPECT_EQ(NodeImages::table.imageIndex(icon), image) << icon;
    }
    // One icon shown by three images answers with the first of them.
    EXPECT_EQ(NodeImages::table.iconResourceId(40), 192);
    EXPECT_EQ(NodeImages::table.imageIndex(192), 38);
    EXPECT_EQ(NodeImages::table.path(39), NodeImages::table.path(38));

    const std::pair<int, int> menus[] = {{0, 417}, {12, 436}, {29, 749}, {45, 449}, {46, 982}};
    for (auto [image, icon] : menus) {
        EXPECT_EQ(MenuImages::table.iconResourceId(image), icon) << image;
        EXPECT_EQ(MenuImages::table.imageIndex(icon), image) << icon;
    }
    EXPECT_EQ(MenuImages::table.path(30), MenuImages::table.path(29));

    EXPECT_EQ(NodeImages::table.iconResourceId(163), -1);
    EXPECT_EQ(MenuImages::table.iconResourceId(-1), -1);
    EXPECT_EQ(NodeImages::table.imageIndex(417), -1);
}

// Two images in different files stand for different things and must not look alike.
TEST(IconsTest, DifferentFilesLookDifferent) {
    for (const PictureSet* set : {&kNodes, &kMenus}) {
        for (int i = 0; i < set->count(); ++i) {
            const QImage first = render(*set, i, 20);
            for (int j = i + 1; j < set->count(); ++j) {
                if (set->path(i) != set->path(j)) {
                    EXPECT_FALSE(first == render(*set, j, 20)) << set->name << ' ' << i << " and " << j;
                }
            }
        }
    }
}

// A list of every node picture draws none of them until one is read, and each only once.
TEST(IconsTest, DeferredPicturesAreDrawnWhenFirstReadAndOnlyThen) {
    static QList<qint64> drawn;
    drawn.clear();
    DeferredPixmaps pictures([](const QIcon& icon) {
        drawn << icon.cacheKey();
        return icon.pixmap(20, 20);
    });
    for (int i = 0; i < NodeImages::table.count(); ++i)
        pictures.append(NodeImages::table.icon(i));
    ASSERT_EQ(pictures.size(), NodeImages::table.count());
    EXPECT_TRUE(drawn.isEmpty());

    const QPixmap& folder = pictures.at(NodeImages::kFolder);
    EXPECT_EQ(folder.size(), QSize(20, 20));
    EXPECT_EQ(folder.toImage().convertToFormat(QImage::Format_ARGB32),
              render(kNodes, NodeImages::kFolder, 20));
    EXPECT_EQ(pictures.at(NodeImages::kFolder).cacheKey(), folder.cacheKey());
    EXPECT_EQ(pictures.at(NodeImages::kFile).toImage().convertToFormat(QImage::Format_ARGB32),
              render(kNodes, NodeImages::kFile, 20));
    EXPECT_EQ(drawn, QList<qint64>({NodeImages::table.icon(NodeImages::kFolder).cacheKey(),
                                    NodeImages::table.icon(NodeImages::kFile).cacheKey()}));
}

// Draws every picture with its index into build/screens/icons-<set>.png for a person to look at:
// the node pictures at tree size and list size, the menu pictures at menu size.
QString drawSheet(const PictureSet& set) {
    constexpr int columns = 10;
    constexpr int cellWidth = 64;
    constexpr int cellHeight = 30;
    const int rows = (set.count() + columns - 1) / columns;
    QImage sheet(columns * cellWidth, rows * cellHeight, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    for (int i = 0; i < set.count(); ++i) {
        const QPoint cell((i % columns) * cellWidth, (i / columns) * cellHeight);
        painter.setPen(QColor(0xcc, 0xcc, 0xcc));
        painter.drawRect(QRect(cell, QSize(cellWidth - 1, cellHeight - 1)));
        painter.setPen(Qt::black);
        painter.drawText(QRect(cell + QPoint(2, 0), QSize(22, cellHeight)), Qt::AlignVCenter,
                         QString::number(i));
        painter.drawPixmap(cell + QPoint(22, 5), set.icon(i).pixmap(set.sheetSize, set.sheetSize));
        if (set.sheetSize != 16)
            painter.drawPixmap(cell + QPoint(45, 7), set.icon(i).pixmap(16, 16));
    }
    painter.end();
    const QString folder = QStringLiteral(KORVANE_SCREEN_DIR);
    QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("/icons-%1.png").arg(QLatin1StringView(set.name));
    return sheet.save(file) ? file : QString();
}

TEST(IconsTest, SheetsForReview) {
    EXPECT_TRUE(drawSheet(kNodes).endsWith(QStringLiteral("icons-nodes.png")));
    EXPECT_TRUE(drawSheet(kMenus).endsWith(QStringLiteral("icons-menu.png")));
}

} // namespace
