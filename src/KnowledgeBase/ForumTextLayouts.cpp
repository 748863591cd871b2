#include "KnowledgeBase/ForumTextLayouts.h"

#include "KnowledgeBase/ForumDrawingResources.h"

#include <QTextLine>
#include <QTextOption>
#include <algorithm>
#include <limits>

namespace {

// The characters kept, each layout counting as this many besides its own: some pages of posts.
constexpr qsizetype KeptCharacters = 64 * 1024;
constexpr qsizetype LayoutOverhead = 48;

// Characters that a layout of one line treats otherwise than a text drawn at its base line: line
// and paragraph breaks, tabs to their stops and the object placeholder.
bool LaysOutOnOneLine(const QString& text) {
    return std::none_of(text.begin(), text.end(), [](QChar c) {
        return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t') ||
               c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
               c == QChar::ObjectReplacementCharacter;
    });
}

} // namespace

ForumTextLayouts::ForumTextLayouts(const ForumDrawingResources& resources)
    : m_resources(resources), m_layouts(KeptCharacters) {}

const QTextLayout* ForumTextLayouts::Line(const QString& text, ForumFont font,
                                          Qt::LayoutDirection direction) {
    if (direction == Qt::RightToLeft || text.isEmpty() || text.size() > KeptCharacters / 2 ||
        !LaysOutOnOneLine(text))
        return nullptr;
    Key key{text, font, direction};
    if (const QTextLayout* kept = m_layouts.object(key); kept != nullptr)
        return kept;
    auto layout = std::make_unique<QTextLayout>(text, m_resources.Font(font));
    QTextOption option;
    // The paragraph's direction as the painter's (its own, by its first letters, when automatic);
    // the line starts at the left, where a text drawn at a point starts.
    option.setTextDirection(direction);
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    // The glyphs stay with the layout for the next drawing.
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    line.setLineWidth(std::numeric_limits<int>::max() / 256);
    line.setPosition(QPointF(0, 0));
    layout->endLayout();
    const QTextLayout* kept = layout.get();
    m_layouts.insert(std::move(key), layout.release(), text.size() + LayoutOverhead);
    return kept;
}
