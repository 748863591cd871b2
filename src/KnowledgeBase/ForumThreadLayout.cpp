#include "KnowledgeBase/ForumThreadLayout.h"

#include "KnowledgeBase/ForumDrawingResources.h"
#include "KnowledgeBase/ForumText.h"
#include "platform/Strings.h"
#include "platform/gui/StarImages.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int AuthorLeft = 5;
constexpr int ThreadCaptionLeft = 200;
constexpr int CaptionTop = 12;
constexpr int SeparatorFromBottom = 20;
constexpr int PostDateFromBottom = 16;
constexpr int StarSize = 10;
constexpr int StarCount = 5;
constexpr int IconLeft = 205;
constexpr int TitleAfterIcon = 230;
constexpr int PostIconCount = 15;
constexpr int PageTextBelowTop = 29;
constexpr int LocationLength = 25;

constexpr int AuthorCaption = 974;
constexpr int RegisteredCaption = 975;
constexpr int ThreadCaption = 976;
constexpr int PostsCaption = 977;
constexpr int FromCaption = 978;
constexpr int OnlineCaption = 979;
constexpr int OfflineCaption = 980;

// The author column's rows, below the block's top.
constexpr int NameRow = 7;
constexpr int UserTitleRow = 25;
constexpr int StarsRow = 37;
constexpr int RegisteredRow = 52;
constexpr int PostsRow = 68;
constexpr int LocationRow = 84;
constexpr int OnlineRow = 100;
constexpr int IconRow = 7;
constexpr int TitleRow = 9;

struct Tag {
    QStringView code;
    ForumFont font;
};
// Opening tags first, as they are compared.
constexpr Tag Tags[] = {
    {u"[I]", ForumFont::Italic},     {u"[i]", ForumFont::Italic},   {u"[B]", ForumFont::Bold},
    {u"[U]", ForumFont::Underlined}, {u"[/I]", ForumFont::Regular}, {u"[/i]", ForumFont::Regular},
    {u"[/B]", ForumFont::Regular},   {u"[/U]", ForumFont::Regular},
};

// In the order they are compared; the index is the smilie's picture.
constexpr QStringView SmilieCodes[] = {u":)",     u":(",         u":o",    u":D",    u";)",        u";p",
                                       u":cool:", u":rolleyes:", u":mad:", u":eek:", u":confused:"};

// A rectangle by its left, top, right and bottom edges, the right and bottom outside it.
QRect edges(int left, int top, int right, int bottom) {
    return QRect(left, top, right - left, bottom - top);
}

bool hasNonBlank(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c != QLatin1Char(' '); });
}

// The part of a run that can reach the right edge: a paint never lays out the rest of a very
// long line. The characters' own widths give the first guess; the text's width, in which they
// may stand closer, decides.
QString reachingRight(const QString& text, int left, int width, const QFontMetrics& metrics) {
    if (left + width <= ForumThreadLayout::ContentRight)
        return text;
    auto wholeCharacters = [&text](qsizetype end) {
        return end < text.size() && end > 0 && text.at(end - 1).isHighSurrogate() ? end + 1 : end;
    };
    qsizetype end = 0;
    for (int x = left; end < text.size() && x <= ForumThreadLayout::ContentRight; ++end)
        x += std::max(1, metrics.horizontalAdvance(text.at(end)));
    end = wholeCharacters(end);
    while (end < text.size() &&
           left + metrics.horizontalAdvance(text.left(end)) <= ForumThreadLayout::ContentRight)
        end = wholeCharacters(std::min(text.size(), end + std::max<qsizetype>(8, end / 8)));
    return text.left(end);
}

ForumThreadLayout::Item itemOf(ForumThreadLayout::Item::Kind kind, const QRect& rect) {
    ForumThreadLayout::Item item;
    item.kind = kind;
    item.rect = rect;
    return item;
}

ForumThreadLayout::Item line(QPoint from, QPoint to) {
    ForumThreadLayout::Item item = itemOf(ForumThreadLayout::Item::Kind::Line, QRect(from, from));
    item.to = to;
    item.colour = ForumDrawingResources::Pen;
    return item;
}

ForumThreadLayout::Item rectangle(const QRect& rect, const QColor& fill) {
    ForumThreadLayout::Item item = itemOf(ForumThreadLayout::Item::Kind::Rectangle, rect);
    item.colour = ForumDrawingResources::Pen;
    item.background = fill;
    return item;
}

ForumThreadLayout::Item image(ForumImageList list, int index, QPoint at) {
    ForumThreadLayout::Item item = itemOf(ForumThreadLayout::Item::Kind::Image, QRect(at, at));
    item.list = list;
    item.index = index;
    return item;
}

} // namespace

int ForumThreadLayout::LeadingNumber(QStringView text) {
    long long number = 0;
    for (QChar c : text) {
        if (!c.isDigit() || c.unicode() > '9')
            break;
        number = std::min<long long>(number * 10 + (c.unicode() - '0'), std::numeric_limits<int>::max());
    }
    return static_cast<int>(number);
}

int ForumThreadLayout::Width() const {
    return std::max(m_widestTextEdge, MinimumWidth);
}

void ForumThreadLayout::AddText(Block& block, const QRect& rect, const QString& text, ForumFont font,
                                const QColor& colour, const QColor& background) const {
    Item item = itemOf(Item::Kind::Text, rect);
    item.text = text;
    item.font = font;
    item.colour = colour;
    item.background = background;
    block.items.push_back(std::move(item));
}

void ForumThreadLayout::DrawPicture(const std::vector<AForumPostDataClass>& posts) {
    m_blocks.clear();
    m_blocks.reserve(posts.size() + 1);
    LayoutHeader();
    int top = HeaderHeight;
    bool odd = true;
    for (const AForumPostDataClass& post : posts) {
        Block block;
        block.top = top;
        block.height = post.BlockHeight();
        block.background = odd ? ForumDrawingResources::Odd : ForumDrawingResources::Even;
        LayoutPost(post, block);
        // The items stay as long as the layout: none of the room their growth left over.
        block.items.shrink_to_fit();
        top += block.height;
        odd = !odd;
        m_blocks.push_back(std::move(block));
    }
    m_totalHeight = top;
}

void ForumThreadLayout::LayoutHeader() {
    Block header;
    header.height = HeaderLineBottom;
    header.background = ForumDrawingResources::Header;
    header.items.push_back(rectangle(edges(0, 0, ContentRight, HeaderHeight), ForumDrawingResources::Header));
    AddText(header, edges(AuthorLeft, CaptionTop, ContentRight, HeaderHeight), Strings::load(AuthorCaption),
            ForumFont::SmallBold, ForumDrawingResources::HeaderText, ForumDrawingResources::Header);
    AddText(header, edges(ThreadCaptionLeft, CaptionTop, ContentRight, HeaderHeight),
            Strings::load(ThreadCaption), ForumFont::SmallBold, ForumDrawingResources::HeaderText,
            ForumDrawingResources::Header);
    header.items.push_back(line(QPoint(AuthorColumn, 0), QPoint(AuthorColumn, HeaderLineBottom)));
    m_blocks.push_back(std::move(header));
}

void ForumThreadLayout::LayoutPost(const AForumPostDataClass& post, Block& block) {
    const int top = block.top;
    const int bottom = top + block.height;
    const QColor& background = block.background;
    block.items.push_back(rectangle(edges(0, top, ContentRight, bottom), background));
    block.items.push_back(
        line(QPoint(0, bottom - SeparatorFromBottom), QPoint(AuthorColumn, bottom - SeparatorFromBottom)));
    // The author rows stand closer than the name's line height: drawn without a background box
    // of their own (on the block's fill), a row never covers the descenders of the one above.
    const auto author = [&](int row, const QString& text, ForumFont font, const QColor& colour) {
        AddText(block, edges(AuthorLeft, top + row, ContentRight, bottom), text, font, colour, QColor());
    };
    const QColor& black = ForumDrawingResources::Text;
    const QString blank = QStringLiteral(" ");
    author(NameRow, post.userName, ForumFont::LargeBold, black);
    author(UserTitleRow, post.userTitle, ForumFont::Small, black);
    for (int star = 0; post.rank > 0 && star < StarCount; ++star)
        block.items.push_back(image(ForumImageList::Stars,
                                    star < post.rank ? StarImages::Earned : StarImages::ToEarn,
                                    QPoint(AuthorLeft + star * StarSize, top + StarsRow)));
    author(RegisteredRow, Strings::load(RegisteredCaption) + blank + post.joinDate, ForumFont::Small, black);
    author(PostsRow, Strings::load(PostsCaption) + blank + post.postCount, ForumFont::Small, black);
    if (!post.location.isEmpty())
        author(LocationRow,
               Strings::load(FromCaption) + blank + ForumText::FirstCharacters(post.location, LocationLength),
               ForumFont::Small, black);
    if (post.online != 0)
        author(OnlineRow, Strings::load(OnlineCaption), ForumFont::Small, ForumDrawingResources::Online);
    else
        author(OnlineRow, Strings::load(OfflineCaption), ForumFont::Small, black);
    author(block.height - PostDateFromBottom, post.postDate, ForumFont::Small, black);
    block.items.push_back(line(QPoint(AuthorColumn, top), QPoint(AuthorColumn, bottom)));
    const int icon = LeadingNumber(post.iconId);
    int titleLeft = TextLeft;
    if (icon >= 1 && icon < PostIconCount) {
        block.items.push_back(image(ForumImageList::PostIcons, icon, QPoint(IconLeft, top + IconRow)));
        titleLeft = TitleAfterIcon;
    }
    AddText(block, edges(titleLeft, top + TitleRow, ContentRight, bottom), post.title, ForumFont::SmallBold,
            black, background);
    DrawPageText(block, post.pageText, edges(titleLeft, top + PageTextBelowTop, ContentRight, bottom));
}

QPoint ForumThreadLayout::DrawPageText(Block& block, const QString& text, const QRect& start) {
    ForumFont font = ForumFont::Regular;
    QPoint position(TextLeft, start.top());
    const int bottom = start.bottom() + 1;
    QStringView remaining(text);
    for (bool more = true; more;) {
        const qsizetype pair = remaining.indexOf(u"\r\n");
        QStringView line = pair < 0 ? remaining : remaining.left(pair);
        more = pair >= 0;
        if (more)
            remaining = remaining.mid(pair + 2);
        position.ry() += LineStep;
        position.rx() = TextLeft;
        for (bool left = !line.isEmpty(); left;) {
            QString run;
            QPoint runStart = position;
            left = GetAndSetForumString(block, line, run, runStart, position, font);
            // Nothing is drawn right of the content's edge: a run starting there is dropped and
            // the width counts up to the edge only.
            if (runStart.x() >= ContentRight)
                continue;
            const int width = position.x() - runStart.x();
            if (hasNonBlank(run)) {
                const QFontMetrics& metrics = m_resources.Metrics(font);
                AddText(block, edges(runStart.x(), runStart.y(), ContentRight, bottom),
                        reachingRight(run, runStart.x(), width, metrics), font, ForumDrawingResources::Text,
                        block.background);
            }
            m_widestTextEdge = std::max(m_widestTextEdge, std::min(runStart.x() + width, ContentRight));
        }
    }
    return position;
}

bool ForumThreadLayout::GetAndSetForumString(Block& block, QStringView& rest, QString& run, QPoint& runStart,
                                             QPoint& position, ForumFont& font) {
    run.clear();
    qsizetype taken = 0;
    while (taken < rest.size()) {
        const QStringView front = rest.mid(taken);
        const Tag* tag = std::find_if(std::begin(Tags), std::end(Tags), [front](const Tag& candidate) {
            return front.startsWith(candidate.code);
        });
        const bool code = tag == std::end(Tags) && (front.startsWith(u':') || front.startsWith(u';')) &&
                          std::any_of(std::begin(SmilieCodes), std::end(SmilieCodes),
                                      [front](QStringView candidate) { return front.startsWith(candidate); });
        if (tag == std::end(Tags) && !code) {
            ++taken;
            continue;
        }
        if (taken > 0)
            break;
        if (tag != std::end(Tags)) {
            font = tag->font;
            rest = rest.mid(tag->code.size());
        } else {
            CheckSmilie(block, rest, position);
        }
        runStart = position;
    }
    run = rest.left(taken).toString();
    rest = rest.mid(taken);
    position.rx() += m_resources.Metrics(font).horizontalAdvance(run);
    return !rest.isEmpty();
}

bool ForumThreadLayout::CheckSmilie(Block& block, QStringView& rest, QPoint& position) const {
    for (int index = 0; index < static_cast<int>(std::size(SmilieCodes)); ++index) {
        if (rest.startsWith(SmilieCodes[index])) {
            block.items.push_back(image(ForumImageList::Smilies, index, position));
            position.rx() += SmilieStep;
            rest = rest.mid(SmilieCodes[index].size());
            return true;
        }
    }
    return false;
}

bool ForumThreadLayout::ReachesArea(const Item& text, const QRect& area) const {
    const int margin = 2 * LineStep;
    if (text.rect.top() > area.bottom() + margin)
        return false;
    if (text.rect.bottom() < area.top() - margin)
        return false;
    const int lineBottom = text.rect.top() + m_resources.LineHeight(text.font) + margin;
    if (lineBottom >= area.top())
        return true;
    return std::any_of(text.text.begin(), text.text.end(),
                       [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); });
}

void ForumThreadLayout::Paint(ForumDrawSurface& surface, const QRect& area) const {
    const auto first = std::partition_point(m_blocks.begin(), m_blocks.end(), [&area](const Block& block) {
        return block.top + block.height <= area.top();
    });
    for (auto block = first; block != m_blocks.end() && block->top <= area.bottom(); ++block) {
        for (const Item& item : block->items) {
            switch (item.kind) {
            case Item::Kind::Rectangle:
                surface.Rectangle(item.rect, item.background, item.colour);
                break;
            case Item::Kind::Line:
                surface.Line(item.rect.topLeft(), item.to, item.colour);
                break;
            case Item::Kind::Text:
                if (item.rect.left() <= area.right() && ReachesArea(item, area))
                    surface.Text(item.rect, item.text, item.font, item.colour, item.background);
                break;
            case Item::Kind::Image:
                surface.Image(item.list, item.index, item.rect.topLeft());
                break;
            }
        }
    }
}
