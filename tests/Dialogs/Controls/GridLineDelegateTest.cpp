/*
 * Holds the delegate to the pictures that QStyledItemDelegate paints for the same option and
 * index, pixel by pixel. Cells are painted repeatedly with one delegate, because a text kept from
 * an earlier painting must not change the result. The cases vary text, state, alignment, image
 * format, background, painter transform and style. The last test turns to the grid lines, where a
 * cell painted without lines is the reference and only the line pixels may differ.
 */
#include "Dialogs/Controls/GridLineDelegate.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProxyStyle>
#include <QStandardItemModel>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// One cell painted into an image, by the list's delegate or by the style's own item painting.
QImage paintCell(GridLineDelegate& delegate, const QStyleOptionViewItem& option, const QModelIndex& index,
                 bool byTheStyle) {
    // The image has just the size of the cell, so callers must place the option's rectangle at the
    // origin or the cell is painted partly or wholly outside.
    QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // The reference branch names the base class in its call, which bypasses the delegate's own
    // override and gives the standard painting.
    QPainter painter(&image);
    if (byTheStyle)
        delegate.QStyledItemDelegate::paint(&painter, option, index);
    else
        delegate.paint(&painter, option, index);
    painter.end();
    return image;
}

TEST(GridLineDelegate, ACellLooksAsTheStylePaintsItInEveryStateAlsoWhenItsTextIsKept) {
    QTreeView view;
    QStandardItemModel model(1, 1);
    model.setItem(0, 0, new QStandardItem);
    // One delegate serves all cases, and the same model index gets a new text each time. Anything
    // kept under the index alone, without regard to text, size or state, would show up as a wrong
    // picture in a later case.
    GridLineDelegate delegate;
    const QString longText = QStringLiteral("SELECT owner, object_name FROM sys.all_objects WHERE 1 = 1");
    const QStyle::State on = QStyle::State_Enabled | QStyle::State_Active;
    const QStyle::State selected = on | QStyle::State_Selected;
    const QStyle::State inactive = QStyle::State_Enabled | QStyle::State_Selected;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const QVariant none;
    const struct {
        const char* what;
        QString text;
        QSize size;
        QStyle::State state;
        Qt::Alignment alignment;
        QVariant foreground;
        // Goes into showDecorationSelected: true marks the whole cell as selected, false just the
        // part behind the text.
        bool wholeCellSelected;
    } cases[] = {
        {"plain", QStringLiteral("SCOTT"), {100, 20}, on, left, none, true},
        {"cut", longText, {100, 20}, on, left, none, true},
        {"selected", QStringLiteral("Exclusive"), {100, 20}, selected, left, none, true},
        {"selected, inactive", longText, {100, 20}, inactive, left, none, true},
        {"selected behind the text", QStringLiteral("HR"), {100, 20}, selected, left, none, false},
        {"focused", QStringLiteral("ACTIVE"), {100, 20}, on | QStyle::State_HasFocus, left, none, true},
        {"under the mouse",
         QStringLiteral("oracle"),
         {100, 20},
         on | QStyle::State_MouseOver,
         left,
         none,
         true},
        {"disabled", QStringLiteral("None"), {100, 20}, QStyle::State_None, left, none, true},
        {"coloured", QStringLiteral("TX"), {100, 20}, on, left, QColor(0, 64, 128), true},
        {"tall, at the top", QStringLiteral("65539"), {80, 41}, on, Qt::AlignLeft | Qt::AlignTop, none, true},
        {"right", QStringLiteral("1217"), {80, 21}, on, Qt::AlignRight | Qt::AlignVCenter, none, true},
        {"lower than its line", QStringLiteral("sqlplus"), {80, 6}, on, left, none, true},
        {"two lines", QStringLiteral("SELECT *\nFROM dual"), {100, 40}, on, left, none, true},
        {"markup", QStringLiteral("<b>korvane</b>"), {100, 20}, on, left, none, true},
    };
    for (const auto& c : cases) {
        QStandardItem* item = model.item(0, 0);
        item->setText(c.text);
        // An invalid variant clears the role, so the colour of the "coloured" case does not carry
        // over to the cases after it.
        item->setData(c.foreground, Qt::ForegroundRole);
        QStyleOptionViewItem option;
        // initFrom also sets the rectangle and the state from the view, so the case's own values
        // have to be assigned after it.
        option.initFrom(&view);
        option.widget = &view;
        option.rect = QRect(QPoint(0, 0), c.size);
        option.state = c.state;
        option.displayAlignment = c.alignment;
        option.textElideMode = Qt::ElideRight;
        option.showDecorationSelected = c.wholeCellSelected;
        // The reference is painted first, by the base class, and both paintings of the delegate
        // are compared with it.
        const QImage theStyles = paintCell(delegate, option, model.index(0, 0), true);
        // The second time the text is drawn as kept from the first.
        EXPECT_EQ(paintCell(delegate, option, model.index(0, 0), false), theStyles) << c.what;
        EXPECT_EQ(paintCell(delegate, option, model.index(0, 0), false), theStyles) << c.what << ", again";
    }
}

// Where a kept text is copied in place of drawing it, the copy is only made where it gives the
// pixels the drawing gives: a cell painted again and again looks as the style paints it on every
// kind of image, over every background and where the painter is moved by part of a pixel.
TEST(GridLineDelegate, ACellPaintedAgainLooksAsTheStylePaintsItWhereverItIsPainted) {
    QTreeView view;
    QStandardItemModel model(1, 1);
    model.setItem(0, 0, new QStandardItem(QStringLiteral("INACTIVE")));
    GridLineDelegate delegate;
    // The shading runs over the full 120 pixels of the image width, so the background under the
    // text changes along the cell and no single background colour fits it.
    QLinearGradient shaded(0, 0, 120, 0);
    shaded.setColorAt(0, Qt::white);
    shaded.setColorAt(1, QColor(192, 192, 255));
    // A null rectangle stands for no clipping; the painting code tests for it before it sets a
    // clip.
    const QRect wholeImage;
    const struct {
        const char* what;
        QImage::Format format;
        QBrush ground;
        QPointF shift;
        qreal scale;
        QRect clip;
        QStyle::State state;
    } cases[] = {
        {"plain", QImage::Format_ARGB32_Premultiplied, Qt::white, {}, 1, wholeImage, QStyle::State_None},
        {"opaque image", QImage::Format_RGB32, Qt::white, {}, 1, wholeImage, QStyle::State_None},
        {"over yellow",
         QImage::Format_ARGB32_Premultiplied,
         QColor(255, 255, 192),
         {},
         1,
         wholeImage,
         QStyle::State_None},
        {"over a translucent red",
         QImage::Format_ARGB32,
         QColor(255, 0, 0, 96),
         {},
         1,
         wholeImage,
         QStyle::State_None},
        {"over a shading", QImage::Format_RGB32, shaded, {}, 1, wholeImage, QStyle::State_None},
        {"selected", QImage::Format_RGB32, Qt::white, {}, 1, wholeImage, QStyle::State_Selected},
        {"sixteen bits a pixel",
         QImage::Format_RGB16,
         QColor(0, 64, 128),
         {},
         1,
         wholeImage,
         QStyle::State_None},
        {"eight bits a channel, packed",
         QImage::Format_RGB888,
         QColor(255, 192, 192),
         {},
         1,
         wholeImage,
         QStyle::State_None},
        {"part of a pixel along",
         QImage::Format_ARGB32_Premultiplied,
         Qt::white,
         {0.5, 0.25},
         1,
         wholeImage,
         QStyle::State_None},
        {"whole pixels along",
         QImage::Format_ARGB32_Premultiplied,
         Qt::white,
         {3, 7},
         1,
         wholeImage,
         QStyle::State_None},
        {"scaled", QImage::Format_ARGB32_Premultiplied, Qt::white, {}, 1.5, wholeImage, QStyle::State_None},
        {"clipped to the text's left half",
         QImage::Format_ARGB32_Premultiplied,
         QColor(224, 255, 224),
         {},
         1,
         QRect(0, 0, 30, 30),
         QStyle::State_None},
    };
    for (const auto& c : cases) {
        QStyleOptionViewItem option;
        option.initFrom(&view);
        option.widget = &view;
        // The cell starts at (4, 2) inside an image of 120 by 30. Moved by (3, 7) it still fits,
        // with its last row at y = 28. Scaled by 1.5 it runs from x = 6 to 156, so the image edge
        // cuts it.
        option.rect = QRect(4, 2, 100, 20);
        option.state = QStyle::State_Enabled | QStyle::State_Active | c.state;
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        option.showDecorationSelected = true;
        const auto paint = [&](bool byTheStyle) {
            QImage image(120, 30, c.format);
            // A new QImage has undefined pixels, so it needs a first fill. Under the translucent
            // red the image stays partly transparent, which tests blending with a background that
            // is not opaque.
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.fillRect(image.rect(), c.ground);
            if (!c.clip.isNull())
                painter.setClipRect(c.clip);
            // The clip is set before the painter is moved or scaled, so it is in image pixels.
            // Moving before scaling likewise keeps the shift in whole image units, not multiplied
            // by the scale.
            painter.translate(c.shift);
            painter.scale(c.scale, c.scale);
            if (byTheStyle)
                delegate.QStyledItemDelegate::paint(&painter, option, model.index(0, 0));
            else
                delegate.paint(&painter, option, model.index(0, 0));
            painter.end();
            return image;
        };
        const QImage theStyles = paint(true);
        // The first round has no text kept from this delegate in the very first case; the rounds
        // after it can use what an earlier one kept. All three must equal the reference.
        for (int time = 1; time <= 3; ++time)
            EXPECT_EQ(paint(false), theStyles) << c.what << ", time " << time;
    }
}

// A style that marks every cell wider than a few pixels under its text.
class MarkingStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // Only the item panel is replaced, and only above a width of 8. A cell of 100 by 20 gets a
        // green field of 96 by 16, while one 6 wide is painted by the base style and shows no
        // mark.
        if (element == PE_PanelItemViewItem && option->rect.width() > 8)
            painter->fillRect(option->rect.adjusted(2, 2, -2, -2), Qt::darkGreen);
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

// Where the style paints something under a plain cell's text, it is asked every time, for every
// size: the cell looks as the style paints it, also once its text is kept.
TEST(GridLineDelegate, AStyleThatPaintsUnderThePlainTextIsAskedForEveryCell) {
    // setStyle does not take ownership, so the style is declared before the view and is destroyed
    // after it.
    MarkingStyle style;
    QTreeView view;
    view.setStyle(&style);
    QStandardItemModel model(1, 1);
    model.setItem(0, 0, new QStandardItem(QStringLiteral("SCOTT")));
    GridLineDelegate delegate;
    // The narrow cell comes first and shows nothing under its text. If the delegate remembered
    // that answer for the style as a whole, the green field would be missing at 100. The second
    // pair repeats both sizes when the text may already be kept.
    for (const int width : {6, 100, 6, 100}) {
        QStyleOptionViewItem option;
        option.initFrom(&view);
        // The style is found through the option's widget, so without this line the marking style
        // would not be asked.
        option.widget = &view;
        option.rect = QRect(0, 0, width, 20);
        option.state = QStyle::State_Enabled | QStyle::State_Active;
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        EXPECT_EQ(paintCell(delegate, option, model.index(0, 0), false),
                  paintCell(delegate, option, model.index(0, 0), true))
            << width;
    }
}

TEST(GridLineDelegate, TheGridLinesAskedForRunAlongTheCellsBottomAndRightAndChangeNothingElse) {
    QTreeView view;
    QStandardItemModel model(1, 1);
    model.setItem(0, 0, new QStandardItem(QStringLiteral("SCOTT")));
    const QSize size(60, 18);
    // Painted where the list puts a cell that is not its first: away from the painter's origin.
    const QPoint at(40, 36);
    const auto paint = [&](bool horizontal, bool vertical) {
        // A new delegate for each call, so neither grid settings nor kept texts pass from one
        // picture to the next.
        GridLineDelegate delegate;
        delegate.SetGrid(horizontal, vertical);
        QStyleOptionViewItem option;
        option.initFrom(&view);
        option.widget = &view;
        option.rect = QRect(at, size);
        option.state = QStyle::State_Enabled | QStyle::State_Active;
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        // A margin of 10 pixels to the right and below, together with the space before the cell,
        // lets the comparison catch lines that run past the cell.
        QImage image(at.x() + size.width() + 10, at.y() + size.height() + 10,
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        // An unusual colour and width, so that a pen left changed by the line drawing is noticed.
        // The caller's pen has to be back when paint returns.
        const QPen pen(QColor(1, 2, 3), 2);
        painter.setPen(pen);
        delegate.paint(&painter, option, model.index(0, 0));
        EXPECT_EQ(painter.pen(), pen) << horizontal << vertical;
        painter.end();
        return image;
    };
    const QImage bare = paint(false, false);
    const QRgb mid = view.palette().color(QPalette::Mid).rgb();
    const QRect cell(at, size);
    // Runs through the four combinations. With both off, the picture must equal the bare one
    // again.
    for (const bool horizontal : {false, true}) {
        for (const bool vertical : {false, true}) {
            const QImage gridded = paint(horizontal, vertical);
            for (int y = 0; y < bare.height(); ++y) {
                for (int x = 0; x < bare.width(); ++x) {
                    // QRect counts its last pixel as inside: the cell at (40, 36) of 60 by 18 has
                    // right = 99 and bottom = 53, so the lines lie within the cell. Their shared
                    // corner at (99, 53) is expected with either line.
                    const bool onLine = cell.contains(x, y) && ((horizontal && y == cell.bottom()) ||
                                                                (vertical && x == cell.right()));
                    const QRgb expected = onLine ? mid : bare.pixel(x, y);
                    // Stops at the first wrong pixel, since a misplaced line would otherwise
                    // report a failure for each pixel along it.
                    ASSERT_EQ(gridded.pixel(x, y), expected)
                        << "horizontal " << horizontal << " vertical " << vertical << " at " << x << "," << y;
                }
            }
        }
    }
}

} // namespace
