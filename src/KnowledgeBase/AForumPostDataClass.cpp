#include "KnowledgeBase/AForumPostDataClass.h"

#include <algorithm>
#include <array>

int AForumPostDataClass::RankOf(const QString& postCount) {
    qsizetype at = 0;
    while (at < postCount.size() && postCount.at(at) == QLatin1Char(' '))
        ++at;
    bool negative = false;
    if (at < postCount.size() &&
        (postCount.at(at) == QLatin1Char('+') || postCount.at(at) == QLatin1Char('-'))) {
        negative = postCount.at(at) == QLatin1Char('-');
        ++at;
    }
    // Saturates: any count past the last step is the highest rank.
    constexpr long long Enough = 1000000;
    long long count = 0;
    for (; at < postCount.size() && postCount.at(at).isDigit(); ++at)
        count = std::min(Enough, count * 10 + postCount.at(at).digitValue());
    if (negative)
        return 0;
    constexpr std::array<long long, 5> steps = {20, 50, 100, 250, 500};
    return static_cast<int>(
        std::count_if(steps.begin(), steps.end(), [count](long long step) { return count >= step; }));
}

int AForumPostDataClass::BlockHeightOf(const QString& pageText) {
    const int pairs = static_cast<int>(pageText.count(QStringLiteral("\r\n")));
    return std::max(MinimumBlockHeight, pairs * LineBreakHeight);
}
