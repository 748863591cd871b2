#include "Editor/ProfilerMargin.h"

#include "DBUtilities/AOracleUtil.h"

#include <QFontMetrics>
#include <algorithm>
#include <array>
#include <utility>

bool ProfilerMargin::Load(const std::vector<LineTiming>& timings) {
    m_byLine.clear();
    for (const LineTiming& timing : timings) {
        m_byLine[timing.line] = timing;
    }
    return !m_byLine.empty();
}

const LineTiming* ProfilerMargin::Find(int line) const {
    const auto found = m_byLine.find(line);
    return found != m_byLine.end() ? &found->second : nullptr;
}

void ProfilerMargin::Busiest(int& first, int& second, int& third) const {
    std::vector<const LineTiming*> lines;
    for (const auto& entry : m_byLine) {
        lines.push_back(&entry.second);
    }
    const auto larger = [](const LineTiming* a, const LineTiming* b) {
        return a->total != b->total ? a->total > b->total : a->line < b->line;
    };
    const std::size_t count = std::min<std::size_t>(3, lines.size());
    std::partial_sort(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(count), lines.end(), larger);
    int* const busiest[] = {&first, &second, &third};
    for (std::size_t i = 0; i < 3; ++i) {
        *busiest[i] = i < count ? lines[i]->line : -1;
    }
}

int ProfilerMargin::WidestText(const QFont& font) const {
    // Measuring every line's text lays each out, which on a large unit costs more than painting
    // it. The texts are Latin-1: the sum of their characters' advances ranks them, and only those
    // that sum to near the widest are measured whole (kerning and shaping move a text by a pixel
    // or two, never past the slack).
    constexpr int Slack = 6;
    const QFontMetrics metrics(font);
    std::array<int, 256> advances{};
    advances.fill(-1);
    const auto approximate = [&](const QString& text) {
        int width = 0;
        for (const QChar c : text) {
            int& advance = advances[c.unicode() & 0xFF];
            if (advance < 0) {
                advance = metrics.horizontalAdvance(c);
            }
            width += advance;
        }
        return width;
    };
    std::vector<std::pair<int, QString>> texts;
    texts.reserve(m_byLine.size());
    int widestSum = 0;
    for (const auto& entry : m_byLine) {
        QString text = Text(entry.second, true);
        const int sum = approximate(text);
        widestSum = std::max(widestSum, sum);
        texts.emplace_back(sum, std::move(text));
    }
    int widest = 0;
    for (const auto& [sum, text] : texts) {
        if (sum + Slack >= widestSum) {
            widest = std::max(widest, metrics.horizontalAdvance(text));
        }
    }
    return widest;
}

QString ProfilerMargin::Text(const LineTiming& timing, bool milliseconds) {
    return QString::fromLatin1(milliseconds ? "%1ms, avg: %2ms, #%3" : "%1t, avg: %2t, #%3")
        .arg(timing.total)
        .arg(timing.average)
        .arg(timing.hits);
}

QString ProfilerMargin::UnitKey(const QString& owner, const QString& name, int elementType) {
    QString nameSpace = QStringLiteral("1");
    AOracleUtil::CalculateNamespace(elementType, nameSpace);
    return owner + u'.' + name + u',' + nameSpace;
}
