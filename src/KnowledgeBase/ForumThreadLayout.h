#pragma once

#include "KnowledgeBase/AForumPostDataClass.h"
#include "KnowledgeBase/ForumDrawSurface.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringView>
#include <vector>

class ForumDrawingResources;

// The thread view's picture as a list of what to draw: the header and one block per post, each
// with its rectangles, lines, texts and images at their places. It is measured once per reading;
// a paint draws only the blocks that meet the exposed area, so a thread of thousands of posts
// needs no picture of its whole height and a line of megabytes is never laid out again.
//
// A post's text is drawn line by line without wrapping. "[I]", "[i]", "[B]" and "[U]" choose the
// italic, bold or underlined font and their closing tags the regular one (one style at a time);
// every tag and every smilie code ends the text before it, so that text keeps its own font and
// the smilie's icon stands where its code stood, the text going on 20 pixels further.
class ForumThreadLayout {
public:
    static constexpr int HeaderHeight = 50;
    static constexpr int HeaderLineBottom = 100;
    static constexpr int ContentRight = 3000;
    static constexpr int MinimumWidth = 600;
    static constexpr int AuthorColumn = 190;
    static constexpr int TextLeft = 210;
    static constexpr int LineStep = 16;
    static constexpr int SmilieStep = 20;

    // One thing to draw. A thread holds some hundred thousand: the members go in an order that
    // leaves no padding between them.
    struct Item {
        enum class Kind { Rectangle, Line, Text, Image };
        QString text;
        QRect rect; // the rectangle, the text's rectangle, the line's start or the image's place
        QPoint to;  // the line's end
        QColor colour;
        QColor background;
        Kind kind = Kind::Rectangle;
        ForumFont font = ForumFont::Regular;
        ForumImageList list = ForumImageList::PostIcons;
        int index = 0;
    };
    struct Block {
        int top = 0;
        int height = 0;
        QColor background;
        std::vector<Item> items;
    };

    explicit ForumThreadLayout(const ForumDrawingResources& resources) : m_resources(resources) {}

    // The measuring pass: lays out the header and every post in order, the first block odd.
    // The widest text edge only grows, over every pass of the view.
    void DrawPicture(const std::vector<AForumPostDataClass>& posts);
    // Draws the blocks that meet the area, in the layout's coordinates.
    void Paint(ForumDrawSurface& surface, const QRect& area) const;

    const std::vector<Block>& Blocks() const { return m_blocks; }
    // The header and every block.
    int TotalHeight() const { return m_totalHeight; }
    // The widest text edge, at least 600 and at most the content's right edge.
    int Width() const;
    int WidestTextEdge() const { return m_widestTextEdge; }

    // A post's text from the rectangle's top (its left is ignored: the text starts at x = 210);
    // the position after the last run.
    QPoint DrawPageText(Block& block, const QString& text, const QRect& start);
    // Takes the next run off the front of the rest: the font tags and smilie codes before its
    // first character, then its text up to the next tag or code or the rest's end. The run's
    // start and the position after it come back; true while something is left.
    bool GetAndSetForumString(Block& block, QStringView& rest, QString& run, QPoint& runStart,
                              QPoint& position, ForumFont& font);
    // When the rest starts with a smilie code: its icon where the position is, the position 20
    // pixels on and the code gone from the rest.
    bool CheckSmilie(Block& block, QStringView& rest, QPoint& position) const;

    // The text's number from its leading decimal digits; 0 without any, saturating.
    static int LeadingNumber(QStringView text);

private:
    bool ReachesArea(const Item& text, const QRect& area) const;
    void LayoutHeader();
    void LayoutPost(const AForumPostDataClass& post, Block& block);
    void AddText(Block& block, const QRect& rect, const QString& text, ForumFont font, const QColor& colour,
                 const QColor& background) const;

    const ForumDrawingResources& m_resources;
    std::vector<Block> m_blocks;
    int m_totalHeight = HeaderHeight;
    int m_widestTextEdge = 0;
};
