#include "Frames/CMDIClient.h"

#include "Frames/AChildFrm.h"
#include "Frames/CDocumentList.h"
#include "Frames/CWindowDlg.h"
#include "Frames/KorvaneLogo.h"
#include "Frames/WindowArrangement.h"
#include "Frames/WindowCommandIds.h"
#include "Settings/ARegKey.h"
#include "TabView/CViewManager.h"
#include "platform/MessageBox.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QApplication>
#include <QChildEvent>
#include <QFontMetrics>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <algorithm>

namespace {

const QString KorvaneKey = QStringLiteral("Software\\Korvane");
// Marks a window the client has seen arrive.
constexpr char KnownProperty[] = "korvaneKnownChild";
// Marks a window that opens maximised because the last one closed maximised.
constexpr char MaximiseProperty[] = "korvaneOpenMaximised";

// The workspace colour: the desktop colour of the platform's palette.
QColor desktopColor() {
    return QApplication::palette().color(QPalette::Dark);
}

} // namespace

CMDIClient::CMDIClient(QWidget* parent)
    : QMdiArea(parent), m_tracker(new QObject(this)), m_alpha(ReadAlpha()), m_background(desktopColor()) {
    setObjectName(QStringLiteral("MdiArea"));
    setBackground(m_background);
    viewport()->installEventFilter(this);
}

CMDIClient::~CMDIClient() {
    // The windows go with the area's base, after this object: the tracker goes first and takes
    // their connections with it, and the tab bar stops following the area, so what they send
    // then reaches nothing.
    delete m_tracker;
    if (m_tabBar) {
        disconnect(this, nullptr, m_tabBar, nullptr);
    }
    viewport()->removeEventFilter(this);
}

int CMDIClient::ReadAlpha() {
    QString text;
    if (!RegReadString(HKEY_CURRENT_USER, KorvaneKey, QStringLiteral("AlphaBlending"), text) ||
        text.trimmed().isEmpty()) {
        return DefaultAlpha;
    }
    // The leading number of the text; a text without one counts as 0. A value outside the
    // percent range is cut to it, so the tint stays a shade of the workspace colour.
    const QString trimmed = text.trimmed();
    qsizetype digits = 0;
    while (digits < trimmed.size() && trimmed[digits].isDigit()) {
        ++digits;
    }
    const int value = digits == 0 ? 0 : trimmed.left(std::min<qsizetype>(digits, 4)).toInt();
    return std::clamp(value, 0, 100);
}

CMDIClient* CMDIClient::Install(QMainWindow* frame) {
    auto* client = new CMDIClient(frame);
    frame->setCentralWidget(client);
    client->SubclassMDIClient(frame, TabBarId);
    // The bar is made visible and hidden at once: it comes with the first window.
    client->ToggleViewManager();
    return client;
}

int CMDIClient::SubclassMDIClient(QMainWindow* frame, int id) {
    m_frame = frame;
    auto* bar = new CViewManager(this);
    if (bar->CreateViewManager(frame, id) != 0) {
        m_tabBar = bar;
    } else {
        delete bar;
    }
    return 1;
}

void CMDIClient::ToggleViewManager() {
    if (m_tabBar) {
        m_tabBar->setVisible(!m_tabBar->isVisibleTo(m_frame));
    }
}

void CMDIClient::SetKorvaneColor(int alpha) {
    if (alpha >= 0 && alpha <= 100) {
        m_alpha = alpha;
    }
}

void CMDIClient::DrawKorvaneLogo() {
    viewport()->update();
}

QImage CMDIClient::TintedLogo() const {
    if (m_logo.isNull()) {
        m_logo = LoadKorvaneLogo();
    }
    return TintKorvaneLogo(m_logo, m_background, m_alpha);
}

QPoint CMDIClient::LogoCorner() const {
    // The corner keeps a small margin from the edge that grows with the logo font.
    QFont font(QStringLiteral("Times New Roman"));
    font.setBold(true);
    font.setPointSize(18);
    const QFontMetrics metrics(font, viewport());
    const int average = metrics.averageCharWidth();
    const QRect client = viewport()->rect();
    return {client.width() - average / 2 - average / 5, client.height()};
}

void CMDIClient::paintEvent(QPaintEvent* event) {
    QMdiArea::paintEvent(event);
    const QImage logo = TintedLogo();
    if (logo.isNull()) {
        return;
    }
    QPainter painter(viewport());
    const QPoint corner = LogoCorner();
    painter.drawImage(corner.x() - logo.width(), corner.y() - logo.height(), logo);
}

void CMDIClient::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton && m_frame && m_frame->menuBar() != nullptr) {
        const QList<QAction*> menus = m_frame->menuBar()->actions();
        if (!menus.isEmpty() && menus.first()->menu() != nullptr) {
            menus.first()->menu()->popup(event->globalPosition().toPoint());
        }
    }
    QMdiArea::mousePressEvent(event);
}

bool CMDIClient::eventFilter(QObject* watched, QEvent* event) {
    if (watched == viewport() && event->type() == QEvent::ChildAdded) {
        if (auto* child = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(event)->child());
            child != nullptr) {
            ChildCreated(child);
        }
    } else if (event->type() == QEvent::Show) {
        // The window is built and its document there: now the tab bar may show.
        if (auto* child = qobject_cast<QMdiSubWindow*>(watched); child != nullptr) {
            if (child->property(MaximiseProperty).toBool()) {
                child->setProperty(MaximiseProperty, false);
                child->showMaximized();
            }
            if (m_tabBar) {
                m_tabBar->UnblockTab();
            }
        }
    }
    return QMdiArea::eventFilter(watched, event);
}

void CMDIClient::ChildCreated(QMdiSubWindow* child) {
    // The area re-parents a window when its flags change; only the first arrival counts.
    if (child->property(KnownProperty).toBool()) {
        return;
    }
    child->setProperty(KnownProperty, true);
    // Maximised when it first shows: the area sets a new window's state while adding it.
    child->setProperty(MaximiseProperty, m_childState == 1);
    child->installEventFilter(this);
    // The area drops every connection between itself and a window it lets go, before the window
    // has gone: the tracker receives them instead.
    if (auto* frame = qobject_cast<AChildFrm*>(child); frame != nullptr) {
        connect(frame, &AChildFrm::frameClosing, m_tracker,
                [this](AChildFrm* closing) { ChildClosing(closing); });
    }
    // Frames deleted without a close (at shutdown) lose their tab too.
    connect(child, &QObject::destroyed, m_tracker, [this, child] {
        if (m_tabBar) {
            m_tabBar->RemoveView(child);
        }
    });
    if (m_tabBar) {
        m_tabBar->BlockTab();
        m_tabBar->AddView(QString(), child);
    }
}

void CMDIClient::ChildClosing(QMdiSubWindow* child) {
    if (m_tabBar && m_tabBar->GetWindowNum() == 1) {
        m_childState = child->isMaximized() ? 1 : 0;
        RegWriteNumber(HKEY_CURRENT_USER, KorvaneKey + QStringLiteral("\\Settings"),
                       QStringLiteral("TVChildWinState"), static_cast<std::uint32_t>(m_childState));
    }
    if (m_tabBar) {
        m_tabBar->RemoveView(child);
    }
}

bool CMDIClient::SaveAll() {
    bool allSaved = true;
    CDocumentList documents(this);
    while (AChildFrm* frame = documents.GetNextDocument()) {
        if (frame->IsDocumentModified() && !frame->SaveDocument()) {
            allSaved = false;
        }
    }
    return allSaved;
}

bool CMDIClient::SaveAllModified(const std::function<void()>& resume) {
    if (!m_exitGivenAgain) {
        m_askedForExit.clear();
    }
    CDocumentList documents(this);
    while (AChildFrm* frame = documents.GetNextDocument()) {
        // A window whose save or work ends on the server goes first, its questions answered,
        // and then the exit is given again for the others.
        const auto closeThenResume = [client = QPointer<CMDIClient>(this),
                                      window = QPointer<AChildFrm>(frame), resume] {
            if (!window || !window->CloseWithoutSaving() || !resume) {
                return;
            }
            bool withoutClient = false;
            const QScopedValueRollback givenAgain(client ? client->m_exitGivenAgain : withoutClient, true);
            resume();
        };
        const bool asked =
            std::any_of(m_askedForExit.cbegin(), m_askedForExit.cend(),
                        [frame](const QPointer<AChildFrm>& window) { return window == frame; });
        if (!asked && !frame->SaveModified(closeThenResume)) {
            return false;
        }
        m_askedForExit.push_back(frame);
        if (!frame->EndUncommittedWork(closeThenResume)) {
            return false;
        }
    }
    return true;
}

bool CMDIClient::CloseAll() {
    bool allClosed = true;
    CDocumentList documents(this);
    while (AChildFrm* frame = documents.GetNextDocument()) {
        // A document whose save failed or was cancelled stays open, so nothing is lost.
        if (frame->IsDocumentModified() && !frame->SaveDocument()) {
            allClosed = false;
            continue;
        }
        if (!frame->CloseWithoutSaving()) {
            allClosed = false;
        }
    }
    return allClosed;
}

bool CMDIClient::DestroyAll() {
    const int answer = MessageBox::show(Strings::load(StringId::DestroyAllQuestion),
                                        Strings::load(StringId::QuestionCaption), MessageBox::Icon::Question,
                                        MessageBox::Buttons::YesNo);
    if (answer != MessageBox::IdYes) {
        return false;
    }
    bool allClosed = true;
    CDocumentList documents(this);
    while (AChildFrm* frame = documents.GetNextDocument()) {
        // The close refusal of a running statement or debugger session still holds.
        if (!frame->CloseWithoutSaving()) {
            allClosed = false;
        }
    }
    return allClosed;
}

void CMDIClient::OpenWindowsDialog() {
    CWindowDlg dialog(this, m_frame);
    dialog.exec();
}

bool CMDIClient::OnCommand(int commandId) {
    namespace W = WindowCommand;
    CommandState state;
    if (!OnUpdateCommand(commandId, state)) {
        return false;
    }
    if (!state.enabled) {
        return true;
    }
    switch (commandId) {
    case W::FileTabs:
        if (m_tabBar) {
            m_tabBar->SetTabBarOn(!m_tabBar->isVisibleTo(m_frame));
        }
        ToggleViewManager();
        break;
    case W::NextWindow:
        activateNextSubWindow();
        break;
    case W::PreviousWindow:
        activatePreviousSubWindow();
        break;
    case W::CloseAll:
        CloseAll();
        break;
    case W::SaveAll:
        SaveAll();
        break;
    case W::ManageWindows:
        OpenWindowsDialog();
        break;
    case W::DestroyAll:
        DestroyAll();
        break;
    case W::Cascade:
        WindowArrangement::Cascade(*this, WindowArrangement::Shown(*this));
        break;
    case W::TileHorizontally:
        WindowArrangement::Tile(*this, WindowArrangement::Shown(*this), Qt::Vertical);
        break;
    case W::TileVertically:
        WindowArrangement::Tile(*this, WindowArrangement::Shown(*this), Qt::Horizontal);
        break;
    case W::ArrangeIcons:
        WindowArrangement::ArrangeIcons(*this);
        break;
    default:
        break;
    }
    return true;
}

bool CMDIClient::OnUpdateCommand(int commandId, CommandState& state) {
    namespace W = WindowCommand;
    switch (commandId) {
    case W::FileTabs:
        state.enabled = true;
        state.checked = m_tabBar && m_frame && m_tabBar->isVisibleTo(m_frame);
        return true;
    case W::NextWindow:
    case W::PreviousWindow:
    case W::CloseAll:
    case W::SaveAll:
    case W::ManageWindows:
    case W::DestroyAll:
    case W::Cascade:
    case W::TileHorizontally:
    case W::TileVertically:
    case W::ArrangeIcons:
        state.enabled = m_tabBar ? m_tabBar->GetWindowNum() > 0 : !subWindowList().isEmpty();
        state.checked = false;
        return true;
    default:
        return false;
    }
}
