/*
 * Shows one thread as a scrolled picture of post blocks. The first initial update takes the thread
 * from the application's hand-over state, and a reading on the connection's worker comes back to
 * ShowThread, which appends the posts and has them laid out. Painting then goes from paintEvent
 * through PaintArea to the layout, while an idle timer prepares the texts of the next page in the
 * cache that painting uses. The posts, their total height and the layout belong together: after a
 * change of the posts DrawPicture must run with draw 0 before the scroll range and the picture fit
 * them again.
 */
#include "KnowledgeBase/AForumThreadDlg.h"

#include "Editor/CSampleDoc.h"
#include "Editor/CSampleView.h"
#include "Frames/AChildFrm.h"
#include "Frames/AViewContainer.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/MySql/MySqlErrorBox.h"
#include "KnowledgeBase/ForumScrollBar.h"
#include "KnowledgeBase/ForumSet.h"
#include "KnowledgeBase/ForumText.h"
#include "KnowledgeBase/ForumThreadReader.h"
#include "KnowledgeBase/ForumTurn.h"
#include "Tree/HandOverState.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <algorithm>

namespace {

constexpr int TitleFormat = 973;
constexpr int ExtraWidth = 20;
constexpr int ExtraHeight = 500;
constexpr int LineStep = 20;

} // namespace

AForumThreadDlg::AForumThreadDlg(CSampleDoc* document, QWidget* parent)
    : AScrollView(parent), m_document(document) {
    if (m_document != nullptr)
        m_document->AddView(this);
    // Every paint covers its whole area: nothing is erased first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    setVerticalScrollBar(new ForumScrollBar(Qt::Vertical, this));
    setFocusPolicy(Qt::StrongFocus);
    // Lays out an empty thread, so that the header can be painted before the first answer arrives.
    m_layout.DrawPicture(m_posts);
    // A single shot of zero milliseconds fires once the waiting events are handled. Starting it
    // again while it runs only restarts it, so a burst of paints leads to one turn of laying out.
    m_idleTurn.setSingleShot(true);
    m_idleTurn.setInterval(0);
    connect(&m_idleTurn, &QTimer::timeout, this, &AForumThreadDlg::LayOutPageAhead);
}

AForumThreadDlg::~AForumThreadDlg() = default;

void AForumThreadDlg::OnInitialUpdate() {
    // Asked before the base call, because a container found afterwards would not tell a first
    // update from a repeated one.
    const bool first = GetContainer() == nullptr;
    AScrollView::OnInitialUpdate();
    if (!first)
        return;
    if (const HandOverState* state = HandOverState::Application(); state != nullptr) {
        m_forums = state->GetForumClasses();
        // A connection of another type becomes null here and is treated below like a missing
        // thread.
        m_connection = dynamic_cast<AMySqlConnection*>(state->GetThreadConnection());
        m_threadId = state->GetThreadId();
        m_database = state->GetThreadDatabase();
        m_threadTitle = state->GetThreadTitle();
    }
    if (m_connection == nullptr || m_threadId.isEmpty() || m_database.isEmpty()) {
        DrawPicture(nullptr, 0);
        return;
    }
    const QString title =
        Strings::fill(Strings::load(TitleFormat), {ForumText::FirstCharacters(m_threadTitle, TitleLength)});
    if (AViewContainer* container = GetContainer(); container != nullptr)
        container->SetNewTitle(title);
    if (m_document != nullptr)
        m_document->SetTitle(title);
    if (AChildFrm* frame = AChildFrm::FrameOf(this); frame != nullptr)
        frame->setWindowTitle(title);
    ReadThreadDatas();
}

// The worker's function works on its own copies of the database name and thread id; it passes the
// view on to the answer without touching it. The count of readings goes down in the end function,
// also after a cancel.
void AForumThreadDlg::ReadThreadDatas() {
    if (m_connection == nullptr)
        return;
    ++m_reading;
    std::vector<ForumTurn::Step> steps;
    steps.push_back(
        {m_connection, [this, database = m_database, threadId = m_threadId](AMySqlConnection& connection) {
             auto thread = std::make_shared<ForumThreadReader::Thread>(
                 ForumThreadReader::Read(connection, database, threadId));
             return ForumTurn::Answer([this, thread](bool cancelled) {
                 // A cancelled step adds neither posts nor errors; the user is told once, by the
                 // end function below.
                 if (cancelled)
                     return;
                 for (const QString& error : thread->errors)
                     ShowMySqlError(error);
                 ShowThread(*thread);
             });
         }});
    AChildFrm* frame = AChildFrm::FrameOf(this);
    const ForumTurn::Turn turn{this, frame, frame != nullptr ? frame->windowTitle() : m_threadTitle};
    ForumTurn::Run(m_forums, turn, std::move(steps), [this](bool cancelled) {
        --m_reading;
        if (cancelled)
            MessageBox::information(ForumTurn::CancelledText());
    });
}

// Appends to the posts already held, so a second reading needs them emptied first, as
// OnActivateView does. If the thread could not be read, the board id of an earlier reading stays.
void AForumThreadDlg::ShowThread(ForumThreadReader::Thread& thread) {
    if (thread.read)
        m_forumId = thread.forumId;
    for (AForumPostDataClass& post : thread.posts)
        AddNewPost(post.userName, post.userTitle, post.joinDate, post.postDate, post.postCount, post.location,
                   post.iconId, post.title, post.online, post.pageText);
    DrawPicture(nullptr, 0);
}

void AForumThreadDlg::AddNewPost(const QString& userName, const QString& userTitle, const QString& joinDate,
                                 const QString& postDate, const QString& postCount, const QString& location,
                                 const QString& iconId, const QString& title, int online,
                                 const QString& pageText) {
    AForumPostDataClass post;
    post.userName = userName;
    post.userTitle = userTitle;
    post.postCount = postCount;
    post.joinDate = joinDate;
    post.postDate = postDate;
    post.rank = AForumPostDataClass::RankOf(postCount);
    post.iconId = iconId;
    post.title = title;
    post.location = location;
    post.online = online;
    post.pageText = pageText;
    // Measured when all fields are set and before the move, which may leave the texts of the local
    // post empty.
    m_totalHeight += post.BlockHeight();
    m_posts.push_back(std::move(post));
}

void AForumThreadDlg::DrawPicture(ForumDrawSurface* surface, int draw, const QRect& area) {
    if (draw == 0) {
        m_layout.DrawPicture(m_posts);
        // The page laid out ahead belonged to the old layout; if it were kept, LayOutPageAhead
        // would take that page for done and skip it.
        m_laidOutAhead.reset();
        m_width = m_layout.Width();
        SetNewDimension();
        viewport()->update();
    } else if (surface != nullptr) {
        m_layout.Paint(*surface, area);
    }
}

void AForumThreadDlg::SetNewDimension() {
    m_scrollWidth = m_width + ExtraWidth;
    m_scrollHeight = m_totalHeight + ExtraHeight;
    UpdateScrollBars();
}

void AForumThreadDlg::UpdateScrollBars() {
    const QSize page = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, m_scrollWidth - page.width()));
    horizontalScrollBar()->setPageStep(page.width());
    horizontalScrollBar()->setSingleStep(LineStep);
    // With a total height of 1000 the extent is 1500; a page of 600 then gives a maximum of 900,
    // so the last block can be scrolled up until it ends 100 below the top edge.
    verticalScrollBar()->setRange(0, std::max(0, m_scrollHeight - page.height()));
    verticalScrollBar()->setPageStep(page.height());
    verticalScrollBar()->setSingleStep(LineStep);
}

void AForumThreadDlg::OnActivateView(int activate) {
    if (activate == 0)
        return;
    if (AChildFrm* frame = AChildFrm::FrameOf(this); frame != nullptr)
        frame->EnableThreadHeadAndIcon(false);
    if (m_refresh == 0)
        return;
    // A saved reply: the thread is read afresh and laid out again from the header down.
    m_refresh = 0;
    m_posts.clear();
    // AddNewPost only adds to the height, so without this the blocks of the former reading would
    // still count.
    m_totalHeight = InitialTotalHeight;
    ReadThreadDatas();
}

QPoint AForumThreadDlg::ScrollOffset() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

bool AForumThreadDlg::HasPageAheadAt(const QPoint& offset) const {
    // The size is compared too, so after a resize a page prepared for the old viewport no longer
    // counts.
    return m_laidOutAhead == QRect(offset, viewport()->size());
}

void AForumThreadDlg::PaintArea(QPainter& painter, const QRect& area) {
    // The blocks fill the layout's whole width and height themselves: the view's own colour goes
    // only where there is no block, so that no pixel is filled twice.
    const QRegion uncovered =
        QRegion(area) - QRegion(0, 0, ForumThreadLayout::ContentRight, m_layout.TotalHeight());
    // For a layout 1000 high and an area from 900 to 1500, the part below 1000 is filled, and so
    // is whatever lies right of the blocks.
    for (const QRect& part : uncovered)
        painter.fillRect(part, palette().color(QPalette::Base));
    ForumPaintSurface surface(painter, m_resources, m_pictures, m_texts);
    DrawPicture(&surface, 1, area);
}

void AForumThreadDlg::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QPoint offset = ScrollOffset();
    // The painter moves back by the offset and the event's area forward, so both use layout
    // coordinates: scrolled to 300, an area starting at 0 is painted as one starting at 300.
    painter.translate(-offset);
    PaintArea(painter, event->rect().translated(offset));
    m_idleTurn.start();
}

void AForumThreadDlg::LayOutPageAhead() {
    // The timer may fire after another tab has covered the view.
    if (!viewport()->isVisible())
        return;
    const QScrollBar* bar = verticalScrollBar();
    const QPoint offset = ScrollOffset();
    // At 300 with a page step of 400 and a maximum of 600, the next page down is 700, clamped to
    // 600. At the end of the range the result equals the present offset and nothing is laid out.
    const QPoint ahead(offset.x(), std::clamp(offset.y() + m_scrollDirection * bar->pageStep(),
                                              bar->minimum(), bar->maximum()));
    if (ahead == offset || HasPageAheadAt(ahead))
        return;
    // In the direction the viewport's painter draws them, so that its paint finds them.
    ForumTextLayingSurface surface(m_texts, viewport()->layoutDirection());
    const QRect area(ahead, viewport()->size());
    m_layout.Paint(surface, area);
    m_laidOutAhead = area;
}

void AForumThreadDlg::scrollContentsBy(int, int dy) {
    // Qt passes a negative dy when the value grows, which means scrolling down. A purely
    // horizontal scroll keeps the last direction.
    if (dy != 0)
        m_scrollDirection = dy < 0 ? 1 : -1;
    viewport()->update();
}

void AForumThreadDlg::resizeEvent(QResizeEvent* event) {
    AScrollView::resizeEvent(event);
    // The ranges depend on the viewport's size, so they are worked out again although the posts
    // are unchanged.
    UpdateScrollBars();
}

void AForumThreadDlg::keyPressEvent(QKeyEvent* event) {
    QScrollBar* bar = verticalScrollBar();
    if (event->key() == Qt::Key_Home || event->key() == Qt::Key_End) {
        bar->triggerAction(event->key() == Qt::Key_Home ? QAbstractSlider::SliderToMinimum
                                                        : QAbstractSlider::SliderToMaximum);
        event->accept();
        return;
    }
    AScrollView::keyPressEvent(event);
}
