// Opens and scrolls a forum thread of 2,000 posts by 200 posters, offscreen, on the MariaDB test
// server: the database korvane_tmp_forum2000 is made on the first run (later runs keep it). The
// posts have 12 lines on average with font tags and smilies, and one post has a line of 1 MB.
//
// Opening: from opening the thread window to the end of the paint that shows its posts (read on
// the connection's worker), against a plain loop of the client library over the same statement
// that measures every line of the page texts once (the least any layout without wrapping does).
// Scrolling: 300 page-down steps of a 1920 x 1080 viewport, each repainted at once, against drawing a ready
// picture of the viewport's size, painted once before each step so that a change of the machine's load
// falls on both alike. As a user's key presses do, the steps leave the event loop an idle turn
// between them, in which the view lays out the page ahead; that turn is counted in the step after it. A
// second run of steps without idle turns shows what a page costs when nothing was prepared ahead. Each step
// also repaints the stretch of the scroll bar its slider moves over, which the picture baseline has not; a
// repaint of the whole bar, which the style fills line by line, is measured beside.
// Memory: the resident growth while the window is open, against the post texts and two
// viewport-sized pictures.

#include "BenchFigure.h"
#include "BenchServers.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "KnowledgeBase/AForumThreadChildFrame.h"
#include "KnowledgeBase/AForumThreadDlg.h"
#include "KnowledgeBase/ForumDrawingResources.h"
#include "OffscreenBench.h"
#include "Shell/ForumWindows.h"
#include "Tree/HandOverState.h"
#include "TreeBenchTiming.h"

#include <QElapsedTimer>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <algorithm>
#include <cstdio>
#include <mysql.h>

namespace {

using TreeBench::Median;

constexpr int Posts = 2000;
constexpr int Posters = 200;
constexpr int OpenRuns = 5;
constexpr int ScrollSteps = 300;
constexpr int LongLineBytes = 1 << 20;
constexpr int LongLinePost = 1000;
const QSize Viewport(1920, 1080);
const QString Database = QStringLiteral("korvane_tmp_forum2000");
const QString ThreadId = QStringLiteral("1");

bool Execute(MYSQL* connection, const QString& statement) {
    const QByteArray text = statement.toUtf8();
    if (mysql_real_query(connection, text.constData(), static_cast<unsigned long>(text.size())) != 0) {
        std::printf("mariadb: %s\n", mysql_error(connection));
        return false;
    }
    if (MYSQL_RES* result = mysql_store_result(connection); result != nullptr)
        mysql_free_result(result);
    return true;
}

long CountOf(MYSQL* connection, const QString& statement) {
    const QByteArray text = statement.toUtf8();
    if (mysql_real_query(connection, text.constData(), static_cast<unsigned long>(text.size())) != 0)
        return -1;
    MYSQL_RES* result = mysql_store_result(connection);
    MYSQL_ROW row = result != nullptr ? mysql_fetch_row(result) : nullptr;
    const long count = row != nullptr && row[0] != nullptr ? std::atol(row[0]) : -1;
    if (result != nullptr)
        mysql_free_result(result);
    return count;
}

// A post's text: lines of plain words, font tags and smilies, 6 to 18 lines (12 on average).
QString PageText(int post) {
    static const char* const lines[] = {
        "Line %1 of post %2: the statement runs, [B]the plan is fine[/B] and the index is used :)",
        "[I]Which version of the server do you run?[/I] Mine is older :confused: but it works",
        "Tried it again this morning; the result is the same as yesterday and the day before",
        "[U]Read the manual first[/U], then ask ;) it saves time for everybody in the forum",
        "The table has %2 rows now :D and the query still answers in a few milliseconds",
        "[B]Update:[/B] the fix is in, [I]thank you all[/I] :cool: see you in the next thread",
    };
    QStringList text;
    const int count = 6 + post % 13;
    for (int line = 0; line < count; ++line)
        text.append(QString::fromLatin1(lines[(post + line) % std::size(lines)])
                        .replace(QLatin1String("%1"), QString::number(line + 1))
                        .replace(QLatin1String("%2"), QString::number(post)));
    return text.join(QStringLiteral("\r\n"));
}

// Makes the thread's database unless a complete one is there.
bool EnsureForum(MYSQL* connection) {
    if (CountOf(connection, QStringLiteral("SELECT COUNT(*) FROM %1.post").arg(Database)) == Posts)
        return true;
    std::printf("making the forum database %s\n", qPrintable(Database));
    const QStringList tables = {
        QStringLiteral("DROP DATABASE IF EXISTS %1"),
        QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4"),
        QStringLiteral("CREATE TABLE %1.thread (threadid INT PRIMARY KEY, title VARCHAR(100), forumid INT) "
                       "ENGINE=InnoDB"),
        QStringLiteral(
            "CREATE TABLE %1.post (postid INT PRIMARY KEY, threadid INT, username VARCHAR(50), "
            "userid INT, title VARCHAR(100), dateline INT, pagetext MEDIUMTEXT, iconid VARCHAR(20)) "
            "ENGINE=InnoDB"),
        QStringLiteral("CREATE TABLE %1.`user` (userid INT PRIMARY KEY, username VARCHAR(50) NOT NULL, "
                       "usertitle VARCHAR(250), joindate INT, posts INT) ENGINE=InnoDB"),
        QStringLiteral(
            "CREATE TABLE %1.userfield (userid INT PRIMARY KEY, field2 VARCHAR(250)) ENGINE=InnoDB"),
        QStringLiteral(
            "CREATE TABLE %1.`session` (sessionhash CHAR(32) PRIMARY KEY, userid INT) ENGINE=InnoDB"),
        QStringLiteral("INSERT INTO %1.thread VALUES (1, 'Two thousand posts', 2)"),
    };
    for (const QString& statement : tables) {
        if (!Execute(connection, statement.arg(Database)))
            return false;
    }
    QStringList users, fields, sessions;
    for (int user = 1; user <= Posters; ++user) {
        users.append(QStringLiteral("(%1, 'poster%1', 'Member %1', 1000000000 + %1 * 86400, %2)")
                         .arg(user)
                         .arg(user * 7 % 1200));
        if (user % 4 != 0)
            fields.append(QStringLiteral("(%1, 'Town number %1')").arg(user));
        if (user % 5 == 0)
            sessions.append(QStringLiteral("('s%1', %1)").arg(user));
    }
    if (!Execute(connection,
                 QStringLiteral("INSERT INTO %1.`user` VALUES %2").arg(Database, users.join(u','))) ||
        !Execute(connection,
                 QStringLiteral("INSERT INTO %1.userfield VALUES %2").arg(Database, fields.join(u','))) ||
        !Execute(connection,
                 QStringLiteral("INSERT INTO %1.`session` VALUES %2").arg(Database, sessions.join(u','))))
        return false;
    for (int first = 1; first <= Posts; first += 100) {
        QStringList posts;
        for (int post = first; post < first + 100; ++post) {
            const int user = 1 + post % Posters;
            posts.append(
                QStringLiteral("(%1, 1, 'poster%2', %2, 'Re: post %1', 1200000000 + %1 * 60, '%3', '%4')")
                    .arg(post)
                    .arg(user)
                    .arg(PageText(post))
                    .arg(post % 15));
        }
        if (!Execute(connection,
                     QStringLiteral("INSERT INTO %1.post VALUES %2").arg(Database, posts.join(u','))))
            return false;
    }
    // One line of a megabyte: words without tags, as a pasted log would be.
    return Execute(connection, QStringLiteral("UPDATE %1.post SET pagetext = CONCAT('A pasted log:\\r\\n', "
                                              "REPEAT('the same words again ', %2)) WHERE postid = %3")
                                   .arg(Database)
                                   .arg(LongLineBytes / 21)
                                   .arg(LongLinePost));
}

QString ThreadStatement() {
    return QStringLiteral(
               "SELECT p.`username`, u.`usertitle`, DATE_FORMAT(FROM_UNIXTIME(u.`joindate`), '%M %Y'), "
               "DATE_FORMAT(FROM_UNIXTIME(p.`dateline`), '%m-%d-%Y %r'), u.`posts`, p.`iconid`, p.`title`, "
               "u.`userid`, p.`pagetext` FROM `%1`.`post` p, `%1`.`user` u WHERE p.`threadid` = 1 AND "
               "p.`userid` = u.`userid` ORDER BY p.`dateline`, p.`postid`")
        .arg(Database);
}

// The least the window can do: fetch the rows, copy the values out and measure each line of the
// page texts once in the regular font. Also the post texts' size as QString, in bytes.
double PlainOpening(MYSQL* connection, const QFontMetrics& metrics, double& textBytes) {
    const QByteArray statement = ThreadStatement().toUtf8();
    QElapsedTimer clock;
    clock.start();
    mysql_real_query(connection, statement.constData(), static_cast<unsigned long>(statement.size()));
    MYSQL_RES* result = mysql_use_result(connection);
    long long width = 0;
    textBytes = 0;
    while (MYSQL_ROW row = mysql_fetch_row(result)) {
        const unsigned long* lengths = mysql_fetch_lengths(result);
        QString values[9];
        for (int column = 0; column < 9; ++column) {
            values[column] =
                QString::fromUtf8(row[column], row[column] != nullptr ? qsizetype(lengths[column]) : 0);
            textBytes += double(values[column].size()) * 2;
        }
        for (QStringView line : QStringView(values[8]).split(u"\r\n"))
            width += metrics.horizontalAdvance(line.toString());
    }
    mysql_free_result(result);
    const double milliseconds = double(clock.nsecsElapsed()) / 1e6;
    if (width == 0)
        std::printf("the thread has no text\n");
    return milliseconds;
}

// Paints a ready picture of its own size: what copying the whole thread's picture costs a step.
class PictureWidget : public QWidget {
public:
    PictureWidget() : m_picture(Viewport, QImage::Format_ARGB32_Premultiplied) {
        m_picture.fill(QColor(223, 239, 223));
        QPainter painter(&m_picture);
        for (int y = 0; y < m_picture.height(); y += 16)
            painter.drawText(10, y, QStringLiteral("A line of the picture, drawn once before the steps"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(Viewport);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, m_picture);
    }

private:
    QImage m_picture;
};

double StepMilliseconds(QWidget& widget, const std::function<void()>& step) {
    QElapsedTimer clock;
    clock.start();
    step();
    widget.repaint();
    return double(clock.nsecsElapsed()) / 1e6;
}

// Counts the paints of a viewport.
struct PaintWatch : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
    bool painted = false;
};

AForumThreadDlg* ThreadView(QMdiArea& area) {
    auto* frame = qobject_cast<AForumThreadChildFrame*>(area.subWindowList().value(0));
    return frame != nullptr ? qobject_cast<AForumThreadDlg*>(frame->GetViewAt(0)) : nullptr;
}

// Opens the thread handed over and waits for its first paint; the milliseconds it took.
double OpenThread(QMdiArea& area) {
    QElapsedTimer clock;
    clock.start();
    if (!ForumWindows::OpenThreadWindow(&area))
        return -1;
    area.subWindowList().value(0)->showMaximized();
    AForumThreadDlg* view = ThreadView(area);
    if (view == nullptr)
        return -1;
    // The posts come from the connection's worker; the paint that shows them ends the opening.
    while (view->IsReading())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    PaintWatch watch;
    view->viewport()->installEventFilter(&watch);
    view->viewport()->update();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    const double milliseconds = double(clock.nsecsElapsed()) / 1e6;
    view->viewport()->removeEventFilter(&watch);
    return milliseconds;
}

void CloseThread(QMdiArea& area) {
    QPointer<QMdiSubWindow> window = area.subWindowList().value(0);
    area.closeAllSubWindows();
    while (window != nullptr)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0
                          : values[std::min(values.size() - 1, std::size_t(double(values.size()) * share))];
}

struct Scrolling {
    std::vector<double> steps;
    std::vector<double> pictures; // the picture baseline's step painted just before each step
    std::vector<double> idle;     // the idle turn after each step
    int landed = 0;               // steps that landed on the page prepared ahead
};

// Page-down steps from the thread's top, each repainted at once; with idle turns the event loop
// runs once between steps, as between a user's key presses. Before each step the picture is
// painted once as the baseline's step, so that both meet the machine's load of the same moment.
Scrolling ScrollPages(AForumThreadDlg& view, PictureWidget& picture, bool idleTurns) {
    QScrollBar* bar = view.verticalScrollBar();
    bar->setValue(0);
    view.viewport()->repaint();
    Scrolling scrolling;
    for (int step = 0; step < ScrollSteps; ++step) {
        scrolling.pictures.push_back(StepMilliseconds(picture, [] {}));
        double drawnAhead = 0;
        if (idleTurns) {
            QElapsedTimer clock;
            clock.start();
            QCoreApplication::processEvents();
            drawnAhead = double(clock.nsecsElapsed()) / 1e6;
            scrolling.idle.push_back(drawnAhead);
        }
        const QPoint next(view.horizontalScrollBar()->value(),
                          std::min(bar->maximum(), bar->value() + bar->pageStep()));
        scrolling.landed += view.HasPageAheadAt(next) ? 1 : 0;
        // The page prepared ahead in the idle turn is part of the step that shows it.
        scrolling.steps.push_back(drawnAhead + StepMilliseconds(*view.viewport(), [bar] {
                                      bar->setValue(bar->value() + bar->pageStep());
                                  }));
    }
    return scrolling;
}

// A repaint of the whole vertical scroll bar, as a change of its range or size makes: Qt's style
// draws it, whatever the view does.
double ScrollBarRepaint(AForumThreadDlg& view) {
    std::vector<double> repaints;
    for (int step = 0; step < ScrollSteps; ++step)
        repaints.push_back(StepMilliseconds(*view.verticalScrollBar(), [] {}));
    return Median(repaints);
}

int Run() {
    const auto server = ReadBenchServer(QStringLiteral("mariadb"));
    if (!server) {
        std::printf("mariadb: no settings; run scripts/test-servers start\n");
        return 1;
    }
    AMySqlConnection connection;
    QString host = server->host, user = server->user, password = server->password, port = server->port;
    if (connection.connect(&host, &user, &password, &port)) {
        std::printf("mariadb: %s\n", qPrintable(connection.GetError()));
        return 1;
    }
    MYSQL* client = connection.GetMySqlConnection();
    if (!EnsureForum(client))
        return 1;

    const ForumDrawingResources resources;
    double textBytes = 0;
    std::vector<double> plain;
    for (int run = 0; run < OpenRuns; ++run)
        plain.push_back(PlainOpening(client, resources.Metrics(ForumFont::Regular), textBytes));
    const double plainOpening = Median(plain);
    PictureWidget pictureWidget;
    pictureWidget.show();
    QCoreApplication::processEvents();

    HandOverState state;
    HandOverState::SetApplication(&state);
    state.SetThreadDatabase(Database);
    state.SetThreadTitle(QStringLiteral("Two thousand posts"));
    state.SetThreadConnection(&connection);
    QMdiArea area;
    area.resize(Viewport + QSize(400, 400));
    area.show();
    // A window without a thread shows how much of the window its frame takes; the area then gets
    // the size at which the thread's viewport is 1920 x 1080.
    OpenThread(area);
    // Its scroll bars are hidden; the thread's shows both (its 1 MB line is wider than any screen).
    AForumThreadDlg* empty = ThreadView(area);
    const QSize frame =
        area.size() - empty->viewport()->size() +
        QSize(empty->verticalScrollBar()->isVisible() ? 0 : empty->verticalScrollBar()->sizeHint().width(),
              empty->horizontalScrollBar()->isVisible() ? 0
                                                        : empty->horizontalScrollBar()->sizeHint().height());
    CloseThread(area);
    area.resize(Viewport + frame);
    QCoreApplication::processEvents();
    state.SetThreadId(ThreadId);

    const long before = ResidentKilobytes();
    std::vector<double> openings{OpenThread(area)};
    AForumThreadDlg* view = ThreadView(area);
    std::printf("viewport %d x %d, %zu posts, total height %d, width %d\n", view->viewport()->width(),
                view->viewport()->height(), view->GetPosts().size(), view->GetTotalHeight(),
                view->GetLayout().Width());
    const Scrolling scrolling = ScrollPages(*view, pictureWidget, true);
    const long growth = ResidentKilobytes() - before;
    const Scrolling drawing = ScrollPages(*view, pictureWidget, false);
    const double scrollBar = ScrollBarRepaint(*view);
    const double pictureBytes =
        double(std::max(view->GetLayout().Width(), Viewport.width())) * (view->GetTotalHeight() + 1500) * 4;
    CloseThread(area);
    for (int run = 1; run < OpenRuns; ++run) {
        openings.push_back(OpenThread(area));
        CloseThread(area);
    }

    const double picture = Median(scrolling.pictures);
    std::printf("baselines: plain fetch and one measure per line %.1f ms; a ready picture painted %.3f ms a "
                "step (%.3f ms beside the steps without idle turns)\n",
                plainOpening, picture, Median(drawing.pictures));
    for (double opening : openings)
        std::printf("  opening %8.1f ms\n", opening);
    const double opening = Median(openings);
    std::printf("opening: median %.1f ms = %.2f x baseline (target <= 3)\n", opening, opening / plainOpening);
    const double median = Median(scrolling.steps), p95 = Percentile(scrolling.steps, 0.95);
    BenchFigure::Ratio("forum thread opening", opening, plainOpening, 3);
    BenchFigure::Ratio("forum thread page step, the page drawn ahead counted", median, picture, 4);
    BenchFigure::Ratio("forum thread page step, 95th percentile", p95, picture, 6);
    std::printf(
        "scrolling with idle turns, each step with the idle turn before it: %d steps, median %.3f ms "
        "= %.2f x baseline (target <= 4), 95th "
        "percentile "
        "%.3f ms = %.2f x (target <= 6), largest %.3f ms; %d steps landed on the page prepared ahead\n",
        ScrollSteps, median, median / picture, p95, p95 / picture,
        *std::max_element(scrolling.steps.begin(), scrolling.steps.end()), scrolling.landed);
    std::printf("  a repaint of the whole scroll bar, which a step leaves out: median %.3f ms = %.2f x\n",
                scrollBar, scrollBar / picture);
    std::printf(
        "  the idle turn after a step (preparing the page ahead): median %.3f ms = %.2f x, 95th percentile "
        "%.3f ms, largest %.3f ms\n",
        Median(scrolling.idle), Median(scrolling.idle) / picture, Percentile(scrolling.idle, 0.95),
        *std::max_element(scrolling.idle.begin(), scrolling.idle.end()));
    std::printf("scrolling without idle turns (each step draws its page): median %.3f ms = %.2f x, 95th "
                "percentile %.3f ms = %.2f x, largest %.3f ms\n",
                Median(drawing.steps), Median(drawing.steps) / Median(drawing.pictures),
                Percentile(drawing.steps, 0.95), Percentile(drawing.steps, 0.95) / Median(drawing.pictures),
                *std::max_element(drawing.steps.begin(), drawing.steps.end()));
    const double allowedKb = (textBytes + 2.0 * Viewport.width() * Viewport.height() * 4) / 1024;
    std::printf(
        "memory: resident growth %.1f MB = %.2f x (post texts %.1f MB + two viewport pictures) (target <= "
        "2); one picture of the whole thread would take %.1f MB\n",
        double(growth) / 1024, double(growth) / allowedKb, textBytes / 1048576, pictureBytes / 1048576);
    BenchFigure::Ratio("forum thread memory growth", double(growth), allowedKb, 2);
    HandOverState::SetApplication(nullptr);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return RunOffscreen(argc, argv, Run);
}
