#pragma once

#include "Frames/AScrollView.h"
#include "KnowledgeBase/AForumPostDataClass.h"
#include "KnowledgeBase/ForumDrawingResources.h"
#include "KnowledgeBase/ForumPaintSurface.h"
#include "KnowledgeBase/ForumTextLayouts.h"
#include "KnowledgeBase/ForumThreadLayout.h"
#include "KnowledgeBase/ForumThreadReader.h"

#include <QString>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

class AMySqlConnection;
class CSampleDoc;
class ForumSet;

// The "Posted messages" tab of a thread window: every post of the thread in posting order, each
// a block with its author left and its icon, title and text right. The posts are read once when
// the view opens and again on the first activation after a reply was saved, on the worker of the
// thread's forum connection (Escape stops the reading at the server); each reading is laid out
// once, and a paint draws only what the scrolled area shows. In an idle moment after a paint
// the texts of the page ahead in the direction of scrolling are laid out, so a page step that
// lands on it only draws them.
class AForumThreadDlg : public AScrollView {
    Q_OBJECT
public:
    using AForumPostDataClass = ::AForumPostDataClass;
    static constexpr int InitialTotalHeight = ForumThreadLayout::HeaderHeight;
    static constexpr int TitleLength = 25;

    explicit AForumThreadDlg(CSampleDoc* document, QWidget* parent = nullptr);
    ~AForumThreadDlg() override;

    // Takes the thread handed over by the thread list and reads it; without a thread nothing is
    // read and only the header shows.
    void OnInitialUpdate() override;
    // Reads the posts on the connection's worker; they show when the server has answered.
    void ReadThreadDatas();
    // The posts are being read.
    bool IsReading() const { return m_reading > 0; }
    // Appends a post read (the title as it is shown) and adds its block to the total height.
    void AddNewPost(const QString& userName, const QString& userTitle, const QString& joinDate,
                    const QString& postDate, const QString& postCount, const QString& location,
                    const QString& iconId, const QString& title, int online, const QString& pageText);
    // Without draw: lays the posts out again and sets the scroll extent. With draw: paints the
    // area of the layout onto the surface.
    void DrawPicture(ForumDrawSurface* surface, int draw, const QRect& area = QRect());
    // The scroll extent: the width and 20, the total height and 500.
    void SetNewDimension();
    // Becoming the shown tab: the edit-thread bar's headline and icon go off; after a saved reply
    // the thread is read and laid out again.
    void OnActivateView(int activate);

    QString GetThreadTitle() const { return m_threadTitle; }
    const QString& GetThreadId() const { return m_threadId; }
    AMySqlConnection* GetConnection() const { return m_connection; }
    // The thread's board in its forum, read with the posts.
    const QString& GetThreadForumId() const { return m_forumId; }
    // A reply was saved: the next activation reads the thread again.
    void RefreshScreen() { m_refresh = 1; }

    const std::vector<AForumPostDataClass>& GetPosts() const { return m_posts; }
    const ForumThreadLayout& GetLayout() const { return m_layout; }
    int GetTotalHeight() const { return m_totalHeight; }
    int GetScrollWidth() const { return m_scrollWidth; }
    int GetScrollHeight() const { return m_scrollHeight; }
    // The texts of the viewport at that scroll offset are laid out ahead.
    bool HasPageAheadAt(const QPoint& offset) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    // Home and End go to the first and the last post; the other keys scroll as in any scroll view.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UpdateScrollBars();
    QPoint ScrollOffset() const;
    // Fills the area (in the layout's coordinates) and draws the layout's part in it.
    void PaintArea(QPainter& painter, const QRect& area);
    void LayOutPageAhead();
    void ShowThread(ForumThreadReader::Thread& thread);

    CSampleDoc* m_document;
    std::shared_ptr<ForumSet> m_forums;
    int m_reading = 0;
    AMySqlConnection* m_connection = nullptr;
    QString m_threadId;
    QString m_database;
    QString m_threadTitle;
    QString m_forumId;
    std::vector<AForumPostDataClass> m_posts;
    int m_refresh = 0;
    ForumDrawingResources m_resources;
    ForumPictures m_pictures;
    ForumTextLayouts m_texts{m_resources};
    ForumThreadLayout m_layout{m_resources};
    int m_totalHeight = InitialTotalHeight;
    int m_width = ForumThreadLayout::ContentRight;
    int m_scrollWidth = ForumThreadLayout::ContentRight;
    int m_scrollHeight = ForumThreadLayout::ContentRight;
    // The area of the layout whose texts are laid out ahead.
    std::optional<QRect> m_laidOutAhead;
    QTimer m_idleTurn;
    int m_scrollDirection = 1; // 1 down, -1 up
};
