// The forum thread view's layout on any posts: the input is split at the byte 0x02 into posts
// (at most eight), each at 0x01 into its user name, title and page text; the first byte of a post
// picks its icon and rank. The blocks must follow the header one after the other with the heights
// their page texts ask for, every text must stand inside its block and left of the content's
// right edge with a width of its own, and the layout's width must stay between its minimum and
// that edge.

#include "FuzzInput.h"
#include "KnowledgeBase/AForumPostDataClass.h"
#include "KnowledgeBase/ForumDrawingResources.h"
#include "KnowledgeBase/ForumThreadLayout.h"

#include <QGuiApplication>
#include <QList>
#include <memory>
#include <vector>

namespace {

constexpr int MostPosts = 8;
constexpr int IconChoices = 20;
constexpr int RankChoices = 7;

// Fonts need the application object; the offscreen platform needs no display.
const ForumDrawingResources& resources() {
    static int argc = 1;
    static char name[] = "forum_layout_fuzzer";
    static char* argv[] = {name, nullptr};
    static const std::unique_ptr<QGuiApplication> application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(argc, argv);
    }();
    static const ForumDrawingResources shared;
    return shared;
}

AForumPostDataClass postOf(const QByteArray& bytes) {
    AForumPostDataClass post;
    const unsigned char choice = bytes.isEmpty() ? 0 : static_cast<unsigned char>(bytes.at(0));
    post.iconId = QString::number(choice % IconChoices);
    post.rank = (choice / IconChoices) % RankChoices;
    const QList<QByteArray> fields = bytes.mid(1).split('\x01');
    post.userName = QString::fromUtf8(fields.value(0));
    post.title = QString::fromUtf8(fields.value(1));
    post.pageText = QString::fromUtf8(fields.mid(2).join('\x01'));
    return post;
}

void checkTexts(const ForumThreadLayout::Block& block) {
    for (const ForumThreadLayout::Item& item : block.items) {
        if (item.kind != ForumThreadLayout::Item::Kind::Text)
            continue;
        FuzzInput::Require(item.rect.left() >= 0 && item.rect.left() < ForumThreadLayout::ContentRight);
        FuzzInput::Require(item.rect.width() > 0 && item.rect.right() < ForumThreadLayout::ContentRight);
        FuzzInput::Require(item.rect.top() >= block.top && item.rect.top() < block.top + block.height);
        FuzzInput::Require(item.rect.bottom() < block.top + block.height);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ForumDrawingResources& shared = resources();
    std::vector<AForumPostDataClass> posts;
    for (const QByteArray& bytes : FuzzInput::Bytes(data, size).split('\x02').mid(0, MostPosts))
        posts.push_back(postOf(bytes));
    ForumThreadLayout layout(shared);
    layout.DrawPicture(posts);

    const auto& blocks = layout.Blocks();
    FuzzInput::Require(blocks.size() == posts.size() + 1);
    int top = ForumThreadLayout::HeaderHeight;
    for (std::size_t i = 0; i < posts.size(); ++i) {
        const ForumThreadLayout::Block& block = blocks[i + 1];
        FuzzInput::Require(block.top == top);
        FuzzInput::Require(block.height == posts[i].BlockHeight());
        checkTexts(block);
        top += block.height;
    }
    FuzzInput::Require(layout.TotalHeight() == top);
    FuzzInput::Require(layout.Width() >= ForumThreadLayout::MinimumWidth &&
                       layout.Width() <= ForumThreadLayout::ContentRight);
    return 0;
}
