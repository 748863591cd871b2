#pragma once

#include <QString>

// One post of a thread as the thread view shows it: the poster's data, the post's texts and the
// two figures the drawing needs, the rank stars and the block height.
class AForumPostDataClass {
public:
    static constexpr int MinimumBlockHeight = 200;
    static constexpr int LineBreakHeight = 24;

    QString userName;
    QString userTitle;
    QString postCount;
    QString joinDate;
    QString postDate;
    int rank = 0;
    QString iconId;
    QString title; // entities turned back for display
    QString location;
    int online = 0;
    QString pageText; // lines separated by CR LF

    // 0 to 5 stars from the post count's leading number (after optional blanks and a sign).
    static int RankOf(const QString& postCount);
    // 24 pixels for every CR LF pair, at least 200.
    static int BlockHeightOf(const QString& pageText);
    int BlockHeight() const { return BlockHeightOf(pageText); }
};
