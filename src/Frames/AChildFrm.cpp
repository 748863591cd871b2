#include "Frames/AChildFrm.h"

#include "AMenu/CommandIcon.h"
#include "AMenu/CommandTable.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/Controls/AConnectionSwitcher.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/ASmilyIconListBox.h"
#include "Dialogs/Controls/CLabel.h"
#include "Dialogs/Controls/ForumDateSelector.h"
#include "Dialogs/Controls/SwitcherViews.h"
#include "Frames/AFormView.h"
#include "Frames/AViewContainer.h"
#include "Frames/FrameDocument.h"
#include "Frames/ToolBarLineWrap.h"
#include "Settings/OptionIds.h"
#include "Settings/Preferences/APreferences.h"
#include "platform/ACommandTarget.h"
#include "platform/AppContext.h"
#include "platform/CommandIds.h"
#include "platform/MainFrameAccess.h"
#include "platform/MessageBox.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "platform/gui/CommandActions.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <algorithm>
#include <memory>
#include <span>

namespace {

// The buttons of the frames' tool bar resources; 0 is a separator. The bars whose buttons come
// with their subsystems start empty.
constexpr int editButtons[] = {CommandId::NewObject,
                               CommandId::AlterObject,
                               CommandId::DropObject,
                               CommandId::SaveObject,
                               0,
                               CommandId::ExtractObject,
                               0,
                               CommandId::Disconnect};
// Add and drop a row of a column grid.
constexpr int plusMinusButtons[] = {CommandId::AddColumn, CommandId::DropColumn};
// The two buttons that hold the connection switcher and the updatable label.
constexpr int SwitcherButton = CommandId::ConnectionSwitcher;
constexpr int UpdatableButton = CommandId::UpdatableLabel;
// Run and stop the statement, end the session's transaction, watch the run; then the controls.
constexpr int browseEditButtons[] = {CommandId::ExecuteStatement,
                                     CommandId::CancelStatement,
                                     0,
                                     CommandId::Commit,
                                     CommandId::Rollback,
                                     0,
                                     CommandId::Watchdog,
                                     SwitcherButton,
                                     UpdatableButton};

// The explain plan window's bar: explain the statement, stop it.
constexpr int explainPlanButtons[] = {CommandId::ExecuteStatement, CommandId::CancelStatement};

// The forum bar: the place of the period chooser, then the forum commands.
constexpr int DateSelectorButton = 32988;
constexpr int forumButtons[] = {DateSelectorButton, CommandId::ForumNewThread, CommandId::ForumOpenThread,
                                CommandId::ForumMarkAllRead, CommandId::ForumRegister};
// The width of the places the forum bars give their controls.
constexpr int ForumControlWidth = 160;
constexpr int ForumLabelCount = 5;
// The forum thread editors' bar: Send, then the headline and the icon choice.
constexpr int editThreadButtons[] = {CommandId::ForumThreadSend};
constexpr int ThreadHeadLength = 100;
constexpr int ThreadHeadWidth = 250;
constexpr int ThreadIconWidth = 160;
constexpr int HeadlineLabel = 1095;
constexpr int ThreadIconLabel = 1096;
constexpr int SendTooltip = 8745;

// The frames' bars: each goes by its name, in the bars' menu and as a floating window's title.
struct BarRow {
    int resourceId;
    const char* title; // translated in the context "Commands"
    std::span<const int> buttons;
};

constexpr BarRow barRows[] = {
    {277, QT_TRANSLATE_NOOP("Commands", "Edit"), editButtons},
    {265, QT_TRANSLATE_NOOP("Commands", "Context Help"), {}},
    {354, QT_TRANSLATE_NOOP("Commands", "Plus/Minus"), plusMinusButtons},
    {266, QT_TRANSLATE_NOOP("Commands", "Browse Edit"), browseEditButtons},
    {351, QT_TRANSLATE_NOOP("Commands", "Forum"), forumButtons},
    {370, QT_TRANSLATE_NOOP("Commands", "Forum Information"), {}},
    {371, QT_TRANSLATE_NOOP("Commands", "Edit Thread"), editThreadButtons},
    {356, QT_TRANSLATE_NOOP("Commands", "Explain Plan"), explainPlanButtons},
    {357, QT_TRANSLATE_NOOP("Commands", "Stored Code"), {}},
};

const BarRow* findBar(int resourceId) {
    const auto* it = std::find_if(std::begin(barRows), std::end(barRows),
                                  [resourceId](const BarRow& row) { return row.resourceId == resourceId; });
    return it != std::end(barRows) ? it : nullptr;
}

// The main frame's action, so that the button runs the command the menu runs; without a main
// frame (a frame on its own) a plain action with the command's looks.
QAction* commandAction(int id, QObject* owner) {
    if (const CommandActions* actions = MainFrameAccess::Find<CommandActions>(); actions != nullptr) {
        if (QAction* action = actions->GetAction(id); action != nullptr) {
            return action;
        }
    }
    const CommandRow* row = FindCommand(id);
    if (row == nullptr) {
        return nullptr;
    }
    auto* action = new QAction(CommandIcon(*row), CommandCaption(*row), owner);
    action->setObjectName(QStringLiteral("Command%1").arg(id));
    return action;
}

} // namespace

AChildFrm::AChildFrm(QWidget* parent) : QMdiSubWindow(parent), m_body(new QMainWindow) {
    setAttribute(Qt::WA_DeleteOnClose);
    m_body->setObjectName(QStringLiteral("FrameBody"));
    // The bars sit inside the window, not as windows of their own.
    m_body->setWindowFlags(Qt::Widget);
    setWidget(m_body);
}

AChildFrm::~AChildFrm() {
    // The views go while the frame is whole: a view that lets go of the frame as it ends (its
    // close lock, its busy state) reaches a frame, not the bare window its base leaves. The
    // window forgets its body first, so a layout pass meanwhile does not ask the body for sizes.
    QWidget* body = widget();
    setWidget(nullptr);
    delete body;
}

AChildFrm* AChildFrm::FrameOf(QWidget* view) {
    QWidget* window = view;
    while (window != nullptr && qobject_cast<AChildFrm*>(window) == nullptr) {
        window = window->parentWidget();
    }
    return qobject_cast<AChildFrm*>(window);
}

void AChildFrm::SetClient(QWidget* client) {
    m_body->setCentralWidget(client);
}

QWidget* AChildFrm::GetClient() const {
    // A window given its view with setWidget has no room for bars: the view is the client.
    return widget() == m_body ? m_body->centralWidget() : widget();
}

QWidget* AChildFrm::GetActiveView() const {
    QWidget* client = GetClient();
    // A client that is a view itself (an editor without a grid) is the active view wherever the
    // focus sits inside it, its text area included.
    if (dynamic_cast<ACommandTarget*>(client) != nullptr) {
        return client;
    }
    // The focus may sit in a control of the view: the view is the client's child that holds it.
    for (QWidget* widget = focusWidget(); client != nullptr && widget != nullptr && widget != client;
         widget = widget->parentWidget()) {
        if (widget->parentWidget() == client) {
            return widget;
        }
    }
    return client;
}

QToolBar* AChildFrm::GetBar(Bar bar) const {
    return m_body->findChild<QToolBar*>(QStringLiteral("ToolBar%1").arg(static_cast<int>(bar)),
                                        Qt::FindDirectChildrenOnly);
}

QToolBar* AChildFrm::MakeToolBar(int resourceId) {
    const BarRow* row = findBar(resourceId);
    auto* bar = new QToolBar(row != nullptr ? QCoreApplication::translate("Commands", row->title) : QString(),
                             m_body);
    bar->setObjectName(QStringLiteral("ToolBar%1").arg(resourceId));
    bar->setIconSize(QSize(18, 18));
    bar->setAllowedAreas(Qt::AllToolBarAreas);
    for (int id : row != nullptr ? row->buttons : std::span<const int>()) {
        if (id == 0) {
            bar->addSeparator();
        } else if (id != SwitcherButton && id != UpdatableButton && id != DateSelectorButton) {
            if (QAction* action = commandAction(id, bar); action != nullptr) {
                bar->addAction(action);
            }
        }
    }
    return bar;
}

void AChildFrm::DockBeside(QToolBar* bar, QToolBar* leftBar) {
    if (leftBar != nullptr && leftBar->parentWidget() == m_body) {
        // Appending to the left bar's side puts the new bar right of it (or below it on a
        // vertical side).
        m_body->addToolBar(m_body->toolBarArea(leftBar), bar);
    } else {
        m_body->addToolBar(Qt::TopToolBarArea, bar);
    }
}

QToolBar* AChildFrm::AddOptionalBar(Bar which, QToolBar* leftBar) {
    if (QToolBar* existing = GetBar(which); existing != nullptr) {
        return existing;
    }
    QToolBar* bar = MakeToolBar(static_cast<int>(which));
    DockBeside(bar, leftBar != nullptr ? leftBar : GetBar(Bar::Edit));
    return bar;
}

int AChildFrm::AddEditToolBar() {
    if (GetBar(Bar::Edit) == nullptr) {
        m_body->addToolBar(Qt::TopToolBarArea, MakeToolBar(static_cast<int>(Bar::Edit)));
    }
    return 1;
}

int AChildFrm::AddContextHelpToolBar(QToolBar* leftBar) {
    HideWhenEmpty(*AddOptionalBar(Bar::ContextHelp, leftBar));
    return 1;
}

void AChildFrm::HideWhenEmpty(QToolBar& bar) {
    // A bar without a button would be an empty strip: it keeps its place for the bars docked
    // beside it, but neither shows nor is offered in the bars' menu.
    if (bar.actions().isEmpty()) {
        bar.hide();
        bar.toggleViewAction()->setVisible(false);
    }
}

int AChildFrm::AddPlusMinusToolBar(QToolBar* leftBar) {
    AddOptionalBar(Bar::PlusMinus, leftBar);
    return 1;
}

int AChildFrm::AddBrowseEditToolBar(QToolBar* leftBar) {
    if (GetBar(Bar::BrowseEdit) != nullptr) {
        return 1;
    }
    QToolBar* bar = AddOptionalBar(Bar::BrowseEdit, leftBar);
    // The list of the work bar's connections, filled at once and again whenever it opens.
    m_connectionSwitcher = new AConnectionSwitcher(bar);
    m_connectionSwitcher->setObjectName(QStringLiteral("ConnectionSwitcher"));
    m_connectionSwitcher->setFixedWidth(160);
    m_connectionSwitcher->SetFiller(
        [](AConnectionSwitcher& switcher, const QString* title) {
            AUtil().FillConnectionSwitcher(&switcher, title);
        },
        [](const AConnection* connection) { return AUtil().HoldsConnection(connection); });
    m_connectionSwitcher->SetSwitched([switcher = m_connectionSwitcher](AConnection* connection) {
        // Both views' containers and the window's picture follow the connection.
        auto* editor = dynamic_cast<QWidget*>(switcher->GetEditor());
        auto* grid = dynamic_cast<QWidget*>(switcher->GetGrid());
        const AUtil util;
        for (QWidget* view : {editor, grid}) {
            if (AViewContainer* container = util.GetViewContainer(view); container != nullptr)
                container->SetConnection(connection);
        }
        util.SetNewBrowserIcon(connection, editor, grid);
    });
    AUtil().FillConnectionSwitcher(m_connectionSwitcher, nullptr);
    bar->addWidget(m_connectionSwitcher);
    m_updatable = new CLabel(QString(), bar);
    m_updatable->setObjectName(QStringLiteral("Updatable"));
    m_updatable->setAlignment(Qt::AlignCenter);
    // Its texts show in bold within a sunken frame, the longer one whole.
    QFont bold = m_updatable->font();
    bold.setBold(true);
    m_updatable->setFont(bold);
    m_updatable->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    const QFontMetrics metrics(bold);
    const int longest = std::max(metrics.horizontalAdvance(Strings::load(StringId::Updateable)),
                                 metrics.horizontalAdvance(Strings::load(StringId::NotUpdateable)));
    m_updatable->setFixedWidth(std::max(
        100, longest + 2 * (m_updatable->frameWidth() + m_updatable->margin()) + metrics.averageCharWidth()));
    bar->addWidget(m_updatable);
    return 1;
}

int AChildFrm::AddForumToolBar(QToolBar* leftBar) {
    if (GetBar(Bar::Forum) != nullptr) {
        return 1;
    }
    QToolBar* bar = MakeToolBar(static_cast<int>(Bar::Forum));
    m_dateSelector = new AForumDateSelector(bar);
    m_dateSelector->setObjectName(QStringLiteral("999"));
    m_dateSelector->setFixedWidth(ForumControlWidth);
    m_dateSelector->FillDateConnector();
    QAction* first = bar->actions().value(0);
    bar->insertWidget(first, m_dateSelector);
    DockBeside(bar, leftBar);
    return 1;
}

int AChildFrm::AddForumInformationToolBar(QToolBar* leftBar) {
    if (GetBar(Bar::ForumInformation) != nullptr) {
        return 1;
    }
    QToolBar* bar = MakeToolBar(static_cast<int>(Bar::ForumInformation));
    for (int i = 0; i < ForumLabelCount; ++i) {
        m_forumLabels[i] = new CLabel(QString(), bar);
        m_forumLabels[i]->setObjectName(QString::number(1000 + i));
        m_forumLabels[i]->setTextFormat(Qt::PlainText);
        m_forumLabels[i]->setMinimumWidth(ForumControlWidth);
        bar->addWidget(m_forumLabels[i]);
    }
    DockBeside(bar, leftBar);
    // The headline is read once: a window too narrow for it beside the forum's bars shows it whole
    // on a line of its own.
    new ToolBarLineWrap(*m_body, *bar);
    return 1;
}

int AChildFrm::AddEditThreadToolBar(QToolBar* leftBar) {
    if (GetBar(Bar::EditThread) != nullptr) {
        return 1;
    }
    QToolBar* bar = MakeToolBar(static_cast<int>(Bar::EditThread));
    if (QAction* send = bar->actions().value(0); send != nullptr) {
        send->setToolTip(Strings::load(SendTooltip));
    }
    bar->addWidget(new CLabel(Strings::load(HeadlineLabel), bar));
    m_threadHead = new AEdit(bar);
    m_threadHead->setObjectName(QStringLiteral("ThreadHead"));
    m_threadHead->setMaxLength(ThreadHeadLength);
    m_threadHead->setFixedWidth(ThreadHeadWidth);
    bar->addWidget(m_threadHead);
    bar->addWidget(new CLabel(Strings::load(ThreadIconLabel), bar));
    m_threadIcon = new ASmilyIconListBox(bar);
    m_threadIcon->setObjectName(QStringLiteral("ThreadIcon"));
    m_threadIcon->setFixedWidth(ThreadIconWidth);
    m_threadIcon->FillBox();
    m_threadIcon->setCurrentIndex(-1);
    bar->addWidget(m_threadIcon);
    DockBeside(bar, leftBar);
    return 1;
}

void AChildFrm::EnableThreadHeadAndIcon(bool on) {
    if (m_threadHead != nullptr) {
        m_threadHead->setEnabled(on);
    }
    if (m_threadIcon != nullptr) {
        m_threadIcon->setEnabled(on);
    }
}

void AChildFrm::ActivateFrame() {
    const bool first = !m_activated;
    m_activated = true;
    APreferences* preferences = AppContext::GetPreferences();
    const QString* options = preferences != nullptr ? preferences->GetDialogOptions() : nullptr;
    if (first && options != nullptr && options[Option::AlwaysMaximizedViews] == QStringLiteral("1")) {
        showMaximized();
    } else {
        if (first) {
            PlaceNewWindow();
        }
        show();
        if (first) {
            FitForm();
        }
    }
    setFocus();
}

void AChildFrm::PlaceNewWindow() {
    QMdiArea* area = mdiArea();
    if (area == nullptr) {
        return;
    }
    const QSize space = area->viewport()->size();
    // A form's window keeps the size its form gave it, as far as the area has room.
    const QSize size = AFormView::InFrame(this) != nullptr
                           ? this->size().boundedTo(space)
                           : QSize(space.width() * 2 / 3, space.height() * 2 / 3);
    // Each window one title bar further in, starting again at the corner when the next would not fit.
    const int step = std::max(1, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
    const int places =
        1 + std::max(0, std::min(space.width() - size.width(), space.height() - size.height()) / step);
    qsizetype before = 0;
    for (QMdiSubWindow* other : area->subWindowList()) {
        before += other != this && !other->isMinimized() ? 1 : 0;
    }
    const int offset = static_cast<int>(before % places) * step;
    setGeometry(QRect(QPoint(offset, offset), size));
}

void AChildFrm::FitForm() {
    QMdiArea* area = mdiArea();
    const AFormView* form = AFormView::InFrame(this);
    const QWidget* client = GetClient();
    if (area == nullptr || form == nullptr || client == nullptr) {
        return;
    }
    // The layouts settle first, the main window's included: the window tabs may take a row of
    // the area once a window is open.
    for (QWidget* laidOut : {window(), static_cast<QWidget*>(this), static_cast<QWidget*>(m_body)}) {
        if (QLayout* layout = laidOut->layout(); layout != nullptr) {
            layout->activate();
        }
    }
    // The window grows (or shrinks) by what its client lacks (or has over) to show the whole
    // form, but stays within the area from where it stands.
    const QSize room = area->viewport()->size() - QSize(x(), y());
    const QSize fitted = size() + (form->ClientSizeHint() - client->size());
    resize(fitted.boundedTo(room).expandedTo(minimumSizeHint()));
    // A split window shares its client as the form needs: the form whole above, the rest below.
    if (auto* splitter = qobject_cast<QSplitter*>(GetClient());
        splitter != nullptr && splitter->count() == 2 && splitter->widget(0)->isAncestorOf(form)) {
        if (QLayout* layout = m_body != nullptr ? m_body->layout() : nullptr; layout != nullptr) {
            layout->activate();
        }
        // Once the user has moved the bar it stays where they put it.
        if (!m_splitterFitted) {
            m_splitterFitted = true;
            connect(splitter, &QSplitter::splitterMoved, this, [this] { m_splitterMoved = true; });
        }
        if (!m_splitterMoved) {
            const int formHeight =
                std::min(form->sizeHint().height(), splitter->height() - splitter->handleWidth());
            splitter->setSizes({formHeight, splitter->height() - splitter->handleWidth() - formHeight});
        }
    }
    if (!m_fitted) {
        // The controls the form fills in later (lists, names) may change what it needs.
        form->GetFormPage()->installEventFilter(this);
    }
    m_fitted = size();
}

bool AChildFrm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::LayoutRequest && m_fitted) {
        if (const AFormView* form = AFormView::InFrame(this);
            form != nullptr && watched == form->GetFormPage()) {
            // Once the page's layout has taken the change in.
            QMetaObject::invokeMethod(this, &AChildFrm::FollowForm, Qt::QueuedConnection);
        }
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

void AChildFrm::FollowForm() {
    if (m_fitted && size() == *m_fitted) {
        FitForm();
    }
}

bool AChildFrm::IsDocumentModified() const {
    return m_document != nullptr && m_document->IsDocumentModified();
}

bool AChildFrm::SaveDocument() {
    return m_document == nullptr || m_document->SaveDocument();
}

bool AChildFrm::SaveModified(const std::function<void()>& saved) {
    AFormView* form = AFormView::InFrame(this);
    const bool formChanged = form != nullptr && form->HasUnsavedChanges();
    if (!formChanged && !IsDocumentModified()) {
        return true;
    }
    QString title = windowTitle();
    title.remove(QStringLiteral("[*]"));
    const int answer =
        MessageBox::show(QCoreApplication::translate("AChildFrm", "Save changes to %1?").arg(title.trimmed()),
                         Strings::load(StringId::QuestionCaption), MessageBox::Icon::Question,
                         MessageBox::Buttons::YesNoCancel);
    if (answer == MessageBox::IdYes) {
        return formChanged ? SaveForm(*form, saved) : SaveDocument();
    }
    return answer == MessageBox::IdNo;
}

bool AChildFrm::SaveForm(AFormView& form, const std::function<void()>& saved) {
    // A save refused by the server keeps the window open with everything typed. One that waits
    // for a listing of the tree or for the server's answer keeps it open until it has gone
    // through, and then closes it (or goes on with what asked for the save).
    const auto returned = std::make_shared<bool>(false);
    form.OnSaveobjects([returned, saved, frame = QPointer<AChildFrm>(this)](bool done) {
        if (!*returned || !done || frame.isNull()) {
            return;
        }
        if (saved) {
            saved();
        } else {
            frame->close();
        }
    });
    *returned = true;
    return !form.HasUnsavedChanges();
}

bool AChildFrm::EndUncommittedWork(const std::function<void()>& resume) {
    return m_document == nullptr || m_document->EndUncommittedWork(resume);
}

bool AChildFrm::CloseWithoutSaving() {
    m_discarding = true;
    const bool closed = close();
    m_discarding = false;
    return closed;
}

void AChildFrm::closeEvent(QCloseEvent* event) {
    if (const int message = m_closeMessage.load(); message != 0) {
        MessageBox::information(Strings::load(message));
        event->ignore();
        return;
    }
    // The save question has been answered by the time the session's work has ended.
    const auto closeAgain = [frame = QPointer<AChildFrm>(this)] {
        if (frame) {
            frame->CloseWithoutSaving();
        }
    };
    if ((!m_discarding && !SaveModified()) || !EndUncommittedWork(closeAgain)) {
        event->ignore();
        return;
    }
    m_closing = true;
    QMdiSubWindow::closeEvent(event);
    m_closing = event->isAccepted();
    if (m_closing) {
        emit frameClosing(this);
    }
}

// Out of line on purpose: inlined into callers that reach the frame through a cast, GCC 12 takes
// the atomic store for an overflow (-Wstringop-overflow).
void AChildFrm::SetCloseDocument(int messageId) {
    m_closeMessage.store(messageId);
}

int AChildFrm::GetCloseDocument() const {
    return m_closeMessage.load();
}
