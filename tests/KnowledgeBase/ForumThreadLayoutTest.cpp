#include "KnowledgeBase/ForumThreadLayout.h"

#include "KnowledgeBase/AForumThreadDlg.h"
#include "KnowledgeBase/ForumDrawingResources.h"
#include "KnowledgeBase/ForumIdleTurns.h"
#include "KnowledgeBase/ForumPaintSurface.h"
#include "KnowledgeBase/ForumScrollBar.h"
#include "KnowledgeBase/ForumTextLayouts.h"
#include "support/Screens.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionComplex>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Item = ForumThreadLayout::Item;

// Keeps what the thread view draws, in drawing order.
struct RecordingSurface : ForumDrawSurface {
    struct Drawn {
        Item::Kind kind;
        QRect rect;
        QPoint to;
        QString text;
        ForumFont font;
        QColor colour;
        QColor background;
        ForumImageList list;
        int index;
    };
    void Rectangle(const QRect& rect, const QColor& fill, const QColor& outline) override {
        drawn.push_back({Item::Kind::Rectangle, rect, {}, {}, ForumFont::Regular, outline, fill, {}, 0});
    }
    void Line(const QPoint& from, const QPoint& to, const QColor& colour) override {
        drawn.push_back({Item::Kind::Line, QRect(from, from), to, {}, ForumFont::Regular, colour, {}, {}, 0});
    }
    void Text(const QRect& rect, const QString& text, ForumFont font, const QColor& colour,
              const QColor& background) override {
        drawn.push_back({Item::Kind::Text, rect, {}, text, font, colour, background, {}, 0});
    }
    void Image(ForumImageList list, int index, const QPoint& at) override {
        drawn.push_back({Item::Kind::Image, QRect(at, at), {}, {}, ForumFont::Regular, {}, {}, list, index});
    }
    std::vector<Drawn> of(Item::Kind kind) const {
        std::vector<Drawn> found;
        for (const Drawn& d : drawn)
            if (d.kind == kind)
                found.push_back(d);
        return found;
    }
    const Drawn* text(const QString& text) const {
        for (const Drawn& d : drawn)
            if (d.kind == Item::Kind::Text && d.text == text)
                return &d;
        return nullptr;
    }
    std::vector<Drawn> drawn;
};

AForumPostDataClass post(const QString& pageText, const QString& iconId = QStringLiteral("0"), int rank = 0) {
    AForumPostDataClass p;
    p.userName = QStringLiteral("admin");
    p.userTitle = QStringLiteral("Administrator");
    p.postCount = QStringLiteral("500");
    p.joinDate = QStringLiteral("May 2024");
    p.postDate = QStringLiteral("05-01-2026 10:00:00 AM");
    p.rank = rank;
    p.iconId = iconId;
    p.title = QStringLiteral("Title");
    p.pageText = pageText;
    return p;
}

RecordingSurface drawnOf(ForumThreadLayout& layout, const std::vector<AForumPostDataClass>& posts) {
    layout.DrawPicture(posts);
    RecordingSurface surface;
    layout.Paint(surface, QRect(0, 0, 100000, 10000000));
    return surface;
}

class ForumThreadLayoutTest : public ::testing::Test {
protected:
    int width(ForumFont font, const QString& text) const {
        return resources.Metrics(font).horizontalAdvance(text);
    }

    ForumDrawingResources resources;
    ForumThreadLayout layout{resources};
};

TEST_F(ForumThreadLayoutTest, RunsEndAtEveryTagAndSmilieAndKeepTheirOwnFonts) {
    using F = ForumFont;
    struct Run {
        const char* text;
        F font;
    };
    struct Case {
        const char* page;
        std::vector<Run> runs;           // left to right, each starting where the one before ended
        std::vector<int> smilies;        // the smilie pictures in order, each taking 20 pixels
        std::vector<int> smilieAfterRun; // the run after which each smilie stands
    };
    const Case cases[] = {
        {"[B]x[I]y[/I]z[/B]", {{"x", F::Bold}, {"y", F::Italic}, {"z", F::Regular}}, {}, {}},
        {"a [B]b[/B] c", {{"a ", F::Regular}, {"b", F::Bold}, {" c", F::Regular}}, {}, {}},
        {"[b]plain[/b]", {{"[b]plain[/b]", F::Regular}}, {}, {}},
        {"[U]u[/U][i]i[/i]", {{"u", F::Underlined}, {"i", F::Italic}}, {}, {}},
        {"see :confused: now", {{"see ", F::Regular}, {" now", F::Regular}}, {10}, {0}},
        {":):(;p", {}, {0, 1, 5}, {-1, -1, -1}},
        {":O :d", {{":O :d", F::Regular}}, {}, {}},
        {"AT&T", {{"AT&T", F::Regular}}, {}, {}},
    };
    for (const Case& c : cases) {
        const RecordingSurface drawn = drawnOf(layout, {post(QString::fromUtf8(c.page))});
        const int line = ForumThreadLayout::HeaderHeight + 29 + 16;
        std::vector<RecordingSurface::Drawn> texts;
        for (const auto& d : drawn.of(Item::Kind::Text))
            if (d.rect.top() == line)
                texts.push_back(d);
        ASSERT_EQ(texts.size(), c.runs.size()) << c.page;
        std::vector<RecordingSurface::Drawn> smilies;
        for (const auto& d : drawn.of(Item::Kind::Image))
            if (d.list == ForumImageList::Smilies)
                smilies.push_back(d);
        ASSERT_EQ(smilies.size(), c.smilies.size()) << c.page;
        int x = ForumThreadLayout::TextLeft;
        std::size_t smilie = 0;
        auto placeSmilies = [&](int afterRun) {
            for (; smilie < c.smilies.size() && c.smilieAfterRun[smilie] == afterRun; ++smilie) {
                EXPECT_EQ(smilies[smilie].index, c.smilies[smilie]) << c.page;
                EXPECT_EQ(smilies[smilie].rect.topLeft(), QPoint(x, line)) << c.page << " smilie " << smilie;
                x += ForumThreadLayout::SmilieStep;
            }
        };
        placeSmilies(-1);
        for (std::size_t i = 0; i < c.runs.size(); ++i) {
            EXPECT_EQ(texts[i].text, QString::fromUtf8(c.runs[i].text)) << c.page;
            EXPECT_EQ(texts[i].font, c.runs[i].font) << c.page << " run " << i;
            EXPECT_EQ(texts[i].rect.left(), x) << c.page << " run " << i;
            EXPECT_EQ(texts[i].rect.right() + 1, ForumThreadLayout::ContentRight) << c.page;
            x += width(c.runs[i].font, texts[i].text);
            placeSmilies(static_cast<int>(i));
        }
    }
}

TEST_F(ForumThreadLayoutTest, LinesStepDownAndTheWidthFollowsTheWidestLine) {
    // Blanks only are not drawn, but their width counts.
    const QString blanks(400, QLatin1Char(' '));
    RecordingSurface drawn = drawnOf(layout, {post(blanks)});
    EXPECT_EQ(drawn.text(blanks), nullptr);
    EXPECT_EQ(layout.Width(), std::max(600, ForumThreadLayout::TextLeft + width(ForumFont::Regular, blanks)));

    // A line far wider than 3000 pixels: cut near the edge, the width capped there as the drawing is.
    const QString wide(2000, QLatin1Char('W'));
    ASSERT_GT(width(ForumFont::Regular, wide), 4000);
    drawn = drawnOf(layout, {post(QStringLiteral("short\r\n") + wide)});
    const auto texts = drawn.of(Item::Kind::Text);
    const auto cut =
        std::find_if(texts.begin(), texts.end(), [](const auto& d) { return d.text.startsWith('W'); });
    ASSERT_NE(cut, texts.end());
    EXPECT_LT(cut->text.size(), wide.size());
    EXPECT_GE(ForumThreadLayout::TextLeft + width(ForumFont::Regular, cut->text),
              ForumThreadLayout::ContentRight);
    EXPECT_EQ(layout.Width(), ForumThreadLayout::ContentRight);
    EXPECT_EQ(cut->rect.top(), drawn.text(QStringLiteral("short"))->rect.top() + 16);

    // Runs that start past the edge are dropped, whatever follows them.
    drawn = drawnOf(layout, {post(wide + QStringLiteral("[B]bold:)after[/B] end"))});
    for (const auto& d : drawn.of(Item::Kind::Text)) {
        EXPECT_GT(d.rect.width(), 0) << qPrintable(d.text.left(20));
        EXPECT_LT(d.rect.left(), ForumThreadLayout::ContentRight) << qPrintable(d.text.left(20));
    }
    EXPECT_EQ(drawn.text(QStringLiteral("after")), nullptr);
    EXPECT_EQ(drawn.text(QStringLiteral(" end")), nullptr);
    EXPECT_EQ(layout.Width(), ForumThreadLayout::ContentRight);

    // Ten CR LF pairs: a block of 240 pixels with a line every 16; a lone LF stays inside its line.
    drawn = drawnOf(layout, {post(QStringLiteral("a\nb\r\n").repeated(10))});
    EXPECT_EQ(layout.TotalHeight(), 50 + 240);
    int lines = 0;
    for (const auto& d : drawn.of(Item::Kind::Text))
        if (d.text == QStringLiteral("a\nb"))
            EXPECT_EQ(d.rect.top(), 50 + 29 + 16 * ++lines);
    EXPECT_EQ(lines, 10);
}

TEST_F(ForumThreadLayoutTest, HeaderBlocksStarsAndIcons) {
    // An empty thread: the header, its captions and the line down to 100.
    RecordingSurface drawn = drawnOf(layout, {});
    ASSERT_EQ(drawn.drawn.size(), 4u);
    EXPECT_EQ(drawn.drawn[0].rect, QRect(0, 0, 3000, 50));
    EXPECT_EQ(drawn.drawn[0].background, QColor(127, 127, 159));
    EXPECT_EQ(drawn.text(QStringLiteral("Author"))->rect.topLeft(), QPoint(5, 12));
    EXPECT_EQ(drawn.text(QStringLiteral("Thread"))->rect.topLeft(), QPoint(200, 12));
    EXPECT_EQ(drawn.text(QStringLiteral("Thread"))->colour, QColor(255, 255, 255));
    EXPECT_EQ(drawn.drawn[3].rect.topLeft(), QPoint(190, 0));
    EXPECT_EQ(drawn.drawn[3].to, QPoint(190, 100));
    EXPECT_EQ(layout.Width(), 600);
    EXPECT_EQ(layout.TotalHeight(), 50);

    struct Case {
        const char* iconId;
        int rank;
        int icon; // -1: none
        int titleLeft;
    };
    const Case cases[] = {{"7", 3, 7, 230},   {"0", 0, -1, 210},   {"15", 5, -1, 210},
                          {"18", 1, -1, 210}, {"abc", 0, -1, 210}, {"14", 0, 14, 230}};
    std::vector<AForumPostDataClass> posts;
    for (const Case& c : cases)
        posts.push_back(post(QStringLiteral("text"), QLatin1String(c.iconId), c.rank));
    posts[1].online = 1;
    posts[1].location = QStringLiteral("Berlin-Charlottenburg-Wilmersdorf-Nord");
    drawn = drawnOf(layout, posts);
    EXPECT_EQ(layout.TotalHeight(), 50 + 6 * 200);
    const auto blocks = layout.Blocks();
    ASSERT_EQ(blocks.size(), posts.size() + 1);
    for (std::size_t i = 0; i < posts.size(); ++i) {
        const Case& c = cases[i];
        const ForumThreadLayout::Block& block = blocks[i + 1];
        const int top = 50 + 200 * static_cast<int>(i);
        EXPECT_EQ(block.top, top);
        EXPECT_EQ(block.items.front().rect, QRect(0, top, 3000, 200));
        EXPECT_EQ(block.background, i % 2 == 0 ? QColor(223, 223, 223) : QColor(239, 239, 239)) << i;
        std::vector<int> stars;
        int icon = -1;
        for (const Item& item : block.items) {
            if (item.kind == Item::Kind::Image && item.list == ForumImageList::Stars) {
                EXPECT_EQ(item.rect.topLeft(), QPoint(5 + 10 * static_cast<int>(stars.size()), top + 37));
                stars.push_back(item.index);
            } else if (item.kind == Item::Kind::Image && item.list == ForumImageList::PostIcons) {
                EXPECT_EQ(item.rect.topLeft(), QPoint(205, top + 7));
                icon = item.index;
            } else if (item.kind == Item::Kind::Text && item.text == QStringLiteral("Title")) {
                EXPECT_EQ(item.rect.topLeft(), QPoint(c.titleLeft, top + 9)) << c.iconId;
            }
        }
        std::vector<int> expectedStars;
        for (int s = 0; c.rank > 0 && s < 5; ++s)
            expectedStars.push_back(s < c.rank ? 0 : 1);
        EXPECT_EQ(stars, expectedStars) << c.iconId;
        EXPECT_EQ(icon, c.icon) << c.iconId;
    }
    const auto* online = drawn.text(QStringLiteral("online"));
    ASSERT_NE(online, nullptr);
    EXPECT_EQ(online->rect.topLeft(), QPoint(5, 250 + 100));
    EXPECT_EQ(online->colour, QColor(207, 103, 0));
    EXPECT_NE(drawn.text(QStringLiteral("From: Berlin-Charlottenburg-Wil")), nullptr);
    EXPECT_NE(drawn.text(QStringLiteral("Registered :  May 2024")), nullptr);
    EXPECT_NE(drawn.text(QStringLiteral("Posts: 500")), nullptr);
    EXPECT_EQ(drawn.text(QStringLiteral("05-01-2026 10:00:00 AM"))->rect.top(), 50 + 200 - 16);
}

// The name's descenders reach below the next author row's top: that row must not cover them.
TEST_F(ForumThreadLayoutTest, TheRowBelowThePostersNameLeavesItsDescendersShowing) {
    auto paintedName = [this](const QString& userTitle) {
        AForumPostDataClass shown = post(QString());
        shown.userName = QStringLiteral("gjpqy gjpqy");
        shown.userTitle = userTitle;
        layout.DrawPicture({shown});
        QImage image(ForumThreadLayout::AuthorColumn, 50 + 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        ForumPictures pictures;
        ForumTextLayouts texts(resources);
        ForumPaintSurface surface(painter, resources, pictures, texts);
        layout.Paint(surface, image.rect());
        return image;
    };
    const QImage alone = paintedName(QString());
    const QImage withTitle = paintedName(QStringLiteral("____________________________"));
    int descenderPixels = 0;
    for (int y = 50 + 25; y < alone.height(); ++y) {
        for (int x = 5; x < alone.width() - 10; ++x) {
            if (qGray(alone.pixel(x, y)) > 100)
                continue;
            ++descenderPixels;
            EXPECT_LE(qGray(withTitle.pixel(x, y)), 100) << x << "," << y;
        }
    }
    EXPECT_GT(descenderPixels, 0) << "the name reaches into the next row";
}

// A paint leaves out the texts whose lines lie wholly outside its area: a band of any height at
// any place shows what the whole picture shows there, a text of two lines starting above the band
// and an italic line overhanging its box included.
TEST_F(ForumThreadLayoutTest, PaintingAnyBandEqualsThatBandOfTheWholePicture) {
    AForumPostDataClass shown = post(QStringLiteral("[I]fjord gypsy quay[/I] :)\r\n").repeated(9));
    shown.userTitle = QStringLiteral("Member of\rthe month");
    layout.DrawPicture({shown, post(QStringLiteral("gjpqy\r\nlast line"))});
    ForumPictures pictures;
    ForumTextLayouts texts(resources);
    const auto painted = [&](const QRect& area) {
        QImage image(area.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(-area.topLeft());
        ForumPaintSurface surface(painter, resources, pictures, texts);
        layout.Paint(surface, area);
        return image;
    };
    const QImage whole = painted(QRect(0, 0, 600, layout.TotalHeight()));
    for (const int height : {1, 7, 40}) {
        for (int top = 0; top + height <= whole.height(); top += 3) {
            const QRect band(0, top, 600, height);
            EXPECT_TRUE(painted(band) == whole.copy(band)) << "band at " << top << ", " << height << " high";
        }
    }
}

// The view paints from its layout only the area shown, the page it laid out ahead as any other; at
// every scroll position that is the picture of the whole thread.
TEST(ForumThreadView, PaintingByPartsEqualsTheWholePicture) {
    AForumThreadDlg view(nullptr);
    const QString page = QStringLiteral("[B]bold[/B] :) [I]italic[/I] AT&T\r\nsecond [U]line[/U] ;p\r\n");
    for (int i = 0; i < 6; ++i)
        view.AddNewPost(QStringLiteral("user %1").arg(i), QStringLiteral("Member"),
                        QStringLiteral("May 2024"), QStringLiteral("05-01-2026"), QString::number(i * 120),
                        QStringLiteral("Hamburg"), QString::number(i * 3), QStringLiteral("Title %1").arg(i),
                        i % 2, page.repeated(i + 1));
    view.DrawPicture(nullptr, 0);
    EXPECT_EQ(view.GetTotalHeight(), view.GetLayout().TotalHeight());
    EXPECT_EQ(view.GetScrollHeight(), view.GetTotalHeight() + 500);
    EXPECT_EQ(view.GetScrollWidth(), 600 + 20);
    view.resize(500, 400);
    view.show();
    QApplication::processEvents();

    QImage whole(view.GetScrollWidth(), view.GetScrollHeight(), QImage::Format_RGB32);
    {
        QPainter painter(&whole);
        painter.fillRect(whole.rect(), view.palette().color(QPalette::Base));
        ForumDrawingResources resources;
        ForumPictures pictures;
        ForumTextLayouts texts(resources);
        ForumPaintSurface surface(painter, resources, pictures, texts);
        view.DrawPicture(&surface, 1, whole.rect());
    }
    const int end = view.verticalScrollBar()->maximum();
    const int pageStep = view.verticalScrollBar()->pageStep();
    ASSERT_GT(end - 2 * pageStep, 437);
    // Between the steps the event loop turns, and the view lays out the page ahead in the direction
    // of scrolling: landing a page further down, or a page further up after going up, draws it.
    struct Step {
        int position;
        bool laidOutAhead;
    };
    for (const Step step : {Step{0, false}, Step{pageStep, true}, Step{437, false}, Step{end, false},
                            Step{end - pageStep, false}, Step{end - 2 * pageStep, true}}) {
        EXPECT_EQ(LaidOutAheadAfterIdleTurns(view, QPoint(0, step.position)), step.laidOutAhead)
            << "at " << step.position;
        view.verticalScrollBar()->setValue(step.position);
        const QImage shown = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected = whole.copy(QRect(QPoint(0, step.position), shown.size()));
        EXPECT_TRUE(shown == expected) << "scrolled to " << step.position;
    }
    view.verticalScrollBar()->setValue(0);
    grabToPng(&view, QStringLiteral("forum-thread-view-parts"));

    // Scrolling by lines with the keys: what the window shows (its backing store, read through the
    // screen) stays the whole picture at the new place.
    const QRect viewport(view.viewport()->mapTo(&view, QPoint(0, 0)), view.viewport()->size());
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up,
                              Qt::Key_Left, Qt::Key_PageDown, Qt::Key_Down, Qt::Key_Up}) {
        QTest::keyClick(&view, key);
        QApplication::processEvents();
        const QPoint offset(view.horizontalScrollBar()->value(), view.verticalScrollBar()->value());
        const QImage shown =
            view.screen()
                ->grabWindow(view.winId(), viewport.x(), viewport.y(), viewport.width(), viewport.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(shown == whole.copy(QRect(offset, shown.size())))
            << "after key " << key << " at " << offset.x() << ", " << offset.y();
    }
}

// Shows the posts, each with the same page text, in the view 500 by 400 pixels large, which gets
// the focus; whether it was shown.
bool showPosts(AForumThreadDlg& view, int count, const QString& pageText) {
    for (int i = 0; i < count; ++i)
        view.AddNewPost(QStringLiteral("user %1").arg(i), QStringLiteral("Member"),
                        QStringLiteral("May 2024"), QStringLiteral("05-01-2026"), QString::number(i),
                        QStringLiteral("Hamburg"), QStringLiteral("0"), QStringLiteral("Title %1").arg(i), 0,
                        pageText);
    view.DrawPicture(nullptr, 0);
    view.resize(500, 400);
    view.show();
    view.setFocus();
    return QTest::qWaitForWindowExposed(&view);
}

TEST(ForumThreadView, TheKeysScrollTheReaderAsAnyScrollView) {
    AForumThreadDlg view(nullptr);
    ASSERT_TRUE(showPosts(view, 12, QStringLiteral("a line\r\n").repeated(8)));
    QScrollBar* bar = view.verticalScrollBar();
    const int end = bar->maximum();
    ASSERT_GT(end, 3 * bar->pageStep());
    const struct {
        Qt::Key key;
        int position;
    } steps[] = {{Qt::Key_PageDown, bar->pageStep()},
                 {Qt::Key_Down, bar->pageStep() + bar->singleStep()},
                 {Qt::Key_Up, bar->pageStep()},
                 {Qt::Key_PageUp, 0},
                 {Qt::Key_End, end},
                 {Qt::Key_Home, 0}};
    for (const auto& step : steps) {
        QTest::keyClick(&view, step.key);
        EXPECT_EQ(bar->value(), step.position) << QKeySequence(step.key).toString().toStdString();
    }
}

// A post whose text starts in Hebrew reads left to right, as the window paints every text, however
// the reader comes to it: the page step onto the page laid out ahead in the idle turns shows what
// a line step down and back up to the same place shows.
TEST(ForumThreadView, APostStartingInHebrewShowsTheSameAfterAPageStepAsAfterLineSteps) {
    const QString hebrew = QStringLiteral("\u05e9\u05dc\u05d5\u05dd, the plan is fine");
    // The line tells the directions apart: a painter that finds the direction by the letters
    // draws it otherwise than one going left to right.
    const ForumDrawingResources resources;
    const auto drawnIn = [&resources, &hebrew](Qt::LayoutDirection direction) {
        QImage image(400, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setLayoutDirection(direction);
        ForumPictures pictures;
        ForumTextLayouts texts(resources);
        ForumPaintSurface(painter, resources, pictures, texts)
            .Text(QRect(0, 0, 400, 30), hebrew, ForumFont::Regular, ForumDrawingResources::Text,
                  ForumDrawingResources::Odd);
        return image;
    };
    ASSERT_FALSE(drawnIn(Qt::LayoutDirectionAuto) == drawnIn(Qt::LeftToRight));

    AForumThreadDlg view(nullptr);
    ASSERT_TRUE(showPosts(view, 8, (hebrew + QStringLiteral("\r\n")).repeated(8)));
    QScrollBar* bar = view.verticalScrollBar();
    const QPoint next(0, bar->pageStep());
    ASSERT_TRUE(LaidOutAheadAfterIdleTurns(view, next));
    const QRect viewport(view.viewport()->mapTo(&view, QPoint(0, 0)), view.viewport()->size());
    const auto shown = [&view, &viewport] {
        QApplication::processEvents();
        return view.screen()
            ->grabWindow(view.winId(), viewport.x(), viewport.y(), viewport.width(), viewport.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    QTest::keyClick(&view, Qt::Key_PageDown);
    ASSERT_EQ(bar->value(), next.y());
    const QImage paged = shown();
    QTest::keyClick(&view, Qt::Key_Down);
    ASSERT_FALSE(LaidOutAheadAfterIdleTurns(view, next)) << "the page ahead is laid out further down";
    QTest::keyClick(&view, Qt::Key_Up);
    ASSERT_EQ(bar->value(), next.y());
    EXPECT_TRUE(shown() == paged);
}

// A text drawn through the view's surface shows the pixels of the text laid out in its rectangle
// (the line broken at a carriage return, clipped to the rectangle), whether it takes the quick
// way of one line at its base line or not: in every font, on a background or on what is there,
// the first time and again from the line kept laid out.
TEST(ForumThreadView, ATextShowsAsTheTextLaidOutInItsRectangle) {
    const ForumDrawingResources resources;
    ForumPictures pictures;
    ForumTextLayouts kept(resources);
    const QString texts[] = {
        QStringLiteral("plain words, of a post"),
        QStringLiteral("Grüße \U0001F600 o'brien\\"),
        QStringLiteral("  spaced  "),
        QStringLiteral("a\rbreak"),
        QStringLiteral("Wide"),
        QStringLiteral("\u05e9\u05dc\u05d5\u05dd, world and \u0645\u0631\u062d\u0628\u0627"),
        QStringLiteral("fi ffl AV Ta kerning, then a space ")};
    // Roomy, too narrow for the text, too low for its line.
    const QRect rects[] = {QRect(5, 3, 390, 50), QRect(5, 3, 30, 50), QRect(5, 3, 390, 8)};
    const ForumFont fonts[] = {ForumFont::Small,    ForumFont::Regular, ForumFont::SmallBold,
                               ForumFont::Bold,     ForumFont::Italic,  ForumFont::Underlined,
                               ForumFont::LargeBold};
    // A picture's painter finds a paragraph's direction by its letters, a window's goes left to right.
    for (const ForumFont font : fonts) {
        for (const auto& [background, direction] :
             {std::pair{QColor(), Qt::LayoutDirectionAuto}, std::pair{QColor(), Qt::LeftToRight},
              std::pair{ForumDrawingResources::Odd, Qt::LayoutDirectionAuto},
              std::pair{ForumDrawingResources::Odd, Qt::LeftToRight}}) {
            for (const QString& text : texts) {
                for (const QRect& rect : rects) {
                    QImage expected(400, 60, QImage::Format_RGB32), drawn(400, 60, QImage::Format_RGB32);
                    expected.fill(Qt::white);
                    {
                        QPainter painter(&expected);
                        painter.setLayoutDirection(direction);
                        painter.setFont(resources.Font(font));
                        painter.setPen(ForumDrawingResources::Text);
                        painter.setBackgroundMode(background.isValid() ? Qt::OpaqueMode
                                                                       : Qt::TransparentMode);
                        painter.setBackground(background);
                        painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop,
                                         QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
                    }
                    for (const char* time : {"first", "again"}) {
                        drawn.fill(Qt::white);
                        {
                            QPainter painter(&drawn);
                            painter.setLayoutDirection(direction);
                            ForumPaintSurface surface(painter, resources, pictures, kept);
                            surface.Text(rect, text, font, ForumDrawingResources::Text, background);
                        }
                        EXPECT_TRUE(drawn == expected)
                            << qPrintable(text) << " font " << static_cast<int>(font) << " width "
                            << rect.width() << " height " << rect.height()
                            << (background.isValid() ? " on its background" : "") << " direction "
                            << static_cast<int>(direction) << ", " << time;
                    }
                }
            }
        }
    }
}

// A block's rectangle shows filled and outlined as a pen of one pixel draws round it, whole, cut by
// the picture's edges, or as small as a line.
TEST(ForumThreadView, ARectangleShowsFilledAndOutlinedByThePen) {
    const ForumDrawingResources resources;
    ForumPictures pictures;
    ForumTextLayouts texts(resources);
    const QRect rects[] = {QRect(5, 4, 300, 50), QRect(-20, -10, 500, 90), QRect(7, 7, 2, 2),
                           QRect(7, 7, 1, 5), QRect(7, 7, 5, 1)};
    for (const QRect& rect : rects) {
        QImage expected(200, 60, QImage::Format_RGB32), drawn(200, 60, QImage::Format_RGB32);
        expected.fill(Qt::white);
        drawn.fill(Qt::white);
        {
            QPainter painter(&expected);
            painter.fillRect(rect, ForumDrawingResources::Odd);
            painter.setPen(ForumDrawingResources::Pen);
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
        }
        {
            QPainter painter(&drawn);
            ForumPaintSurface surface(painter, resources, pictures, texts);
            surface.Rectangle(rect, ForumDrawingResources::Odd, ForumDrawingResources::Pen);
        }
        EXPECT_TRUE(drawn == expected)
            << rect.x() << "," << rect.y() << " " << rect.width() << " x " << rect.height();
    }
}

// Texts, lines and outlines drawn in turn through one surface each show in their own pen and on
// their own background, or on what is there: what one of them set on the painter does not stay
// for the next. The boxes overlap, so a background left over would cover what is drawn before.
TEST(ForumThreadView, TextsDrawnInTurnShowEachInItsOwnPenAndBackground) {
    enum class Kind { Text, Line, Outline };
    struct Drawn {
        Kind kind;
        QRect rect; // the text's rectangle, the line's ends or the outlined rectangle
        QString text;
        ForumFont font;
        QColor colour;
        QColor background;
    };
    const QColor none;
    const Drawn sequence[] = {
        {Kind::Text, QRect(5, 2, 390, 50), QStringLiteral("Header caption"), ForumFont::SmallBold,
         ForumDrawingResources::HeaderText, ForumDrawingResources::Header},
        {Kind::Text, QRect(9, 8, 390, 50), QStringLiteral("on what is there"), ForumFont::Small,
         ForumDrawingResources::Text, none},
        {Kind::Line,
         QRect(QPoint(0, 24), QPoint(300, 24)),
         {},
         ForumFont::Regular,
         ForumDrawingResources::Pen,
         none},
        {Kind::Text, QRect(12, 18, 390, 50), QStringLiteral("Online"), ForumFont::Small,
         ForumDrawingResources::Online, none},
        {Kind::Text, QRect(5, 40, 390, 50), QStringLiteral("a line of the post, gjpqy"), ForumFont::Regular,
         ForumDrawingResources::Text, ForumDrawingResources::Odd},
        {Kind::Text, QRect(5, 52, 390, 50), QStringLiteral("the next line [B]"), ForumFont::Bold,
         ForumDrawingResources::Text, ForumDrawingResources::Even},
        {Kind::Outline,
         QRect(7, 60, 1, 30),
         {},
         ForumFont::Regular,
         ForumDrawingResources::Pen,
         ForumDrawingResources::Odd},
        {Kind::Text, QRect(5, 64, 390, 50), QStringLiteral("after the outline"), ForumFont::Italic,
         ForumDrawingResources::Text, ForumDrawingResources::Odd},
        {Kind::Text, QRect(20, 70, 390, 50), QStringLiteral("no box of its own"), ForumFont::LargeBold,
         ForumDrawingResources::Text, none},
        {Kind::Text, QRect(5, 90, 390, 50), QStringLiteral("white again"), ForumFont::Underlined,
         ForumDrawingResources::HeaderText, ForumDrawingResources::Header},
    };
    const ForumDrawingResources resources;
    QImage expected(400, 120, QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        painter.setLayoutDirection(Qt::LeftToRight);
        for (const Drawn& d : sequence) {
            painter.setPen(d.colour);
            switch (d.kind) {
            case Kind::Text:
                painter.setFont(resources.Font(d.font));
                painter.setBackgroundMode(d.background.isValid() ? Qt::OpaqueMode : Qt::TransparentMode);
                painter.setBackground(d.background);
                painter.drawText(d.rect, Qt::AlignLeft | Qt::AlignTop, d.text);
                painter.setBackgroundMode(Qt::TransparentMode);
                break;
            case Kind::Line:
                painter.drawLine(d.rect.topLeft(), d.rect.bottomRight());
                break;
            case Kind::Outline:
                painter.fillRect(d.rect, d.background);
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(d.rect.adjusted(0, 0, -1, -1));
                break;
            }
        }
    }
    ForumPictures pictures;
    ForumTextLayouts kept(resources);
    for (const char* time : {"first", "again"}) {
        QImage drawn(expected.size(), QImage::Format_RGB32);
        drawn.fill(Qt::white);
        {
            QPainter painter(&drawn);
            painter.setLayoutDirection(Qt::LeftToRight);
            ForumPaintSurface surface(painter, resources, pictures, kept);
            for (const Drawn& d : sequence) {
                switch (d.kind) {
                case Kind::Text:
                    surface.Text(d.rect, d.text, d.font, d.colour, d.background);
                    break;
                case Kind::Line:
                    surface.Line(d.rect.topLeft(), d.rect.bottomRight(), d.colour);
                    break;
                case Kind::Outline:
                    surface.Rectangle(d.rect, d.background, d.colour);
                    break;
                }
            }
        }
        EXPECT_TRUE(drawn == expected) << time;
    }
}

// Keeps the area of the last paint of a widget.
struct PaintedArea : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            area = static_cast<QPaintEvent*>(event)->region().boundingRect();
        return false;
    }
    QRect area;
};

// A bar of a wide range along the window's left, its slider in the middle.
void placeBar(ForumScrollBar& bar, int length) {
    bar.setGeometry(10, 0, 16, length);
    bar.setRange(0, 100000);
    bar.setPageStep(1000);
    bar.setValue(50000);
}

// What the window shows in the area: its backing store, read through the screen.
QImage shownIn(const QWidget& window, const QRect& area) {
    return window.screen()
        ->grabWindow(window.winId(), area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// A new value of the thread's scroll bar repaints the slider's old and new place, not the tall
// groove; what the window shows (its backing store, read through the screen) is at every value
// the whole bar drawn afresh, the arrows at either end included.
TEST(ForumThreadView, TheScrollBarRepaintsOnlyWhereTheSliderMoves) {
    QWidget window;
    window.resize(40, 1000);
    ForumScrollBar bar(Qt::Vertical, &window);
    placeBar(bar, 1000);
    window.show();
    QApplication::processEvents();
    PaintedArea painted;
    bar.installEventFilter(&painted);
    struct Move {
        int value;
        bool wholeBar;
    };
    for (const Move move : {Move{51000, false}, Move{60000, false}, Move{100000, true}, Move{99000, true},
                            Move{98000, false}, Move{0, true}, Move{1000, true}, Move{2000, false}}) {
        painted.area = QRect();
        bar.setValue(move.value);
        QApplication::processEvents();
        EXPECT_EQ(painted.area == bar.rect(), move.wholeBar) << "to " << move.value;
        EXPECT_FALSE(painted.area.isEmpty()) << "to " << move.value;
        EXPECT_TRUE(shownIn(window, bar.geometry()) ==
                    bar.grab().toImage().convertToFormat(QImage::Format_RGB32))
            << "at " << move.value;
    }
}

// Fills the groove of a scroll bar with a shade that lets the window through, the slider solid.
struct SeeThroughBarStyle : QProxyStyle {
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        if (control != CC_ScrollBar) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        painter->fillRect(option->rect, QColor(0, 0, 0, 60));
        painter->fillRect(subControlRect(control, option, SC_ScrollBarSlider, widget), Qt::blue);
    }
};

// The bar is opaque when its style covers every pixel of it, so a repaint leaves the widgets
// beneath it alone; over a style that lets the window through they are painted beneath it as
// before. Either way the window shows, after every move, the window's own picture of that place.
TEST(ForumThreadView, TheScrollBarIsOpaqueOnlyWhereItsStyleCoversIt) {
    SeeThroughBarStyle seeThrough;
    for (QStyle* style : {static_cast<QStyle*>(nullptr), static_cast<QStyle*>(&seeThrough)}) {
        QWidget window;
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(250, 230, 0));
        window.setPalette(palette);
        window.resize(40, 600);
        ForumScrollBar bar(Qt::Vertical, &window);
        if (style != nullptr)
            bar.setStyle(style);
        placeBar(bar, 600);
        window.show();
        QApplication::processEvents();
        EXPECT_EQ(bar.testAttribute(Qt::WA_OpaquePaintEvent), style == nullptr);
        for (const int value : {51000, 60000, 61000, 40000}) {
            bar.setValue(value);
            QApplication::processEvents();
            EXPECT_TRUE(shownIn(window, bar.geometry()) ==
                        window.grab(bar.geometry()).toImage().convertToFormat(QImage::Format_RGB32))
                << (style == nullptr ? "own style" : "see-through style") << " at " << value;
        }
    }
}

} // namespace
