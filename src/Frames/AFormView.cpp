#include "Frames/AFormView.h"

#include "Frames/AChildFrm.h"
#include "Frames/AViewContainer.h"
#include "Frames/Forms/ADialogController.h"
#include "Frames/Forms/FormTitle.h"
#include "Frames/WindowCommandIds.h"
#include "Tree/ATreeElement.h"
#include "Tree/ATreeFamilyElement.h"
#include "Tree/CWorkBar.h"
#include "Tree/ConnectionTurn.h"
#include "Tree/FormSend.h"
#include "Tree/HandOverState.h"
#include "Tree/OtherListings.h"
#include "Tree/TreeListingLane.h"
#include "platform/CommandIds.h"
#include "platform/HelpContext.h"
#include "platform/OutputWindow.h"
#include "platform/Strings.h"
#include "platform/ToolStates.h"
#include "platform/WaitCursor.h"
#include "platform/gui/ContextHelp.h"
#include "platform/gui/ControlName.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSplitter>
#include <QWhatsThis>
#include <algorithm>
#include <coroutine>
#include <memory>
#include <vector>

namespace {

// Whether the node is a folder that lists what the folders of the form's root type list: a
// table's folder of indexes lists the indexes its schema's folder does.
bool ListsRootKind(const CWorkBar& workBar, ATreeElement* node, int rootType) {
    const auto* folder = dynamic_cast<const ATreeFamilyElement*>(node);
    if (folder == nullptr || folder->Row().childClass == nullptr) {
        return false;
    }
    const QString* schema = node->GetSchema();
    const auto* root = dynamic_cast<const ATreeFamilyElement*>(workBar.FindTreeElementOfSchema(
        node->GetConnection(), rootType, schema != nullptr ? *schema : QString()));
    return root != nullptr && root->Row().childClass != nullptr &&
           qstrcmp(root->Row().childClass, folder->Row().childClass) == 0;
}

// A save on its way: its statements are one series, and the wait cursor shows until it has ended.
struct SaveUnderway {
    explicit SaveUnderway(QWidget* form) : series(form) {}
    ConnectionTurn::Series series;
    WaitCursor wait;
};

// The help context the main frame keeps while a form is active.
constexpr int FormHelpId = 5100;

QString TextOf(const QString* text) {
    return text != nullptr ? *text : QString();
}

} // namespace

AFormView::AFormView(int dialogId, QWidget* parent) : AScrollView(parent), m_page(new QWidget) {
    setObjectName(QString::number(dialogId));
    m_page->setObjectName(QStringLiteral("FormPage"));
    setWidget(m_page);
    setWidgetResizable(true);
    if (const HandOverState* state = HandOverState::Application(); state != nullptr) {
        m_modifyState = state->GetModifyObject() != 0 ? 1 : 0;
    }
    m_controller = std::make_unique<ADialogController>();
    CWorkBar* workBar = CWorkBar::Instance();
    if (ATreeElement* selected = workBar != nullptr ? workBar->GetSelectedElement() : nullptr) {
        m_mainElement.emplace(*selected);
        m_connection = selected->GetConnection();
        m_schema = TextOf(selected->GetSchema());
        m_database = TextOf(selected->GetDatabase());
        m_user = TextOf(selected->GetUser());
        if (m_modifyState != 0) {
            m_object = TextOf(selected->GetObjectA());
        }
    }
    m_controller->SetConnection(GetConnection());
}

AFormView::~AFormView() {
    StoreHelpId(0);
}

ATreeElement* AFormView::GetMainElement() const {
    return m_mainElement ? m_mainElement->Node() : nullptr;
}

void AFormView::SetControlParameter(int titleId, int rootTypeId) {
    m_titleId = titleId;
    m_rootTypeId = rootTypeId;
}

void AFormView::SetWindowStyle(int editToolBar, int split, int tab) {
    m_editToolBar = editToolBar;
    m_split = split;
    m_tab = tab;
}

QWidget* AFormView::GetDlgItem(int id) const {
    return ControlName::Find(m_page, id);
}

void AFormView::OnInitialUpdate() {
    if (m_initialised) {
        return;
    }
    m_initialised = true;
    // Titled before the load: the status bar names the window while its reads run.
    SetTitle();
    OnUpdate();
    if (m_controller->GetMainDialog() != nullptr) {
        m_controller->OnInitialUpdate();
    }
    AScrollView::OnInitialUpdate();
    if (HandOverState* state = HandOverState::Application(); state != nullptr) {
        state->GetShortForContainer().clear();
    }
    if (ATreeElement* node = GetMainElement(); node != nullptr) {
        const CWorkBar* workBar = CWorkBar::Instance();
        const QTreeWidgetItem* item = node->GetEntry();
        const bool isFolder = node->GetType() == m_rootTypeId || ListsRootKind(*workBar, node, m_rootTypeId);
        ATreeElement* folder =
            isFolder ? node : (item != nullptr ? workBar->FindElementByItem(item->parent()) : nullptr);
        m_folder = folder != nullptr ? std::optional(NodeAnswerGuard(*folder)) : std::nullopt;
        m_folderType = folder != nullptr ? folder->GetType() : 0;
    }
    if (AChildFrm* frame = AChildFrm::FrameOf(this); frame != nullptr) {
        m_editToolBar = frame->IsEditToolbarActive();
        m_split = frame->GetSplitterEnabled();
        m_tab = frame->IsTabActive();
        connect(frame, &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates before, Qt::WindowStates now) {
                    if ((before ^ now) & Qt::WindowActive) {
                        StoreHelpId(FormHelpId);
                    }
                });
        SizeFrame();
    }
}

void AFormView::SizeFrame() {
    AChildFrm* frame = AChildFrm::FrameOf(this);
    QWidget* client = frame->GetClient();
    // What the frame adds round its client: its border, its caption and its bars.
    const QSize extra = frame->sizeHint() - (client != nullptr ? client->sizeHint() : QSize());
    frame->resize(ClientSizeHint() + extra.expandedTo(QSize(0, 0)));
}

QSize AFormView::ClientSizeHint() const {
    const AChildFrm* frame = AChildFrm::FrameOf(const_cast<AFormView*>(this));
    const QWidget* client = frame != nullptr ? frame->GetClient() : nullptr;
    QSize form = sizeHint();
    if (m_split != 0) {
        // Room for the form and a pane of the same height below it, wherever the frame stands,
        // and for the bar between them.
        const auto* splitter = qobject_cast<const QSplitter*>(client);
        form.setHeight(form.height() * 2 + (splitter != nullptr ? splitter->handleWidth() : 0));
    }
    if (m_tab != 0 && client != nullptr && client != this) {
        // The tab frame's client holds the tabs as well as the view.
        form += client->sizeHint() - sizeHint();
    }
    return form;
}

QSize AFormView::sizeHint() const {
    // The whole form, not a part of it that the scroll bars would show.
    const int border = 2 * frameWidth();
    return m_page->sizeHint().expandedTo(m_page->minimumSize()) + QSize(border, border);
}

void AFormView::SetTitle() {
    if (m_titleId == 0) {
        return;
    }
    m_title = FormTitle::Make(m_titleId, m_schema, m_object, m_database, m_user);
    if (AChildFrm* frame = AChildFrm::FrameOf(this); frame != nullptr) {
        frame->setWindowTitle(m_title);
    }
}

void AFormView::OnUpdate() {
    LoadInTurn([this] { StartLoad(Load()); });
}

void AFormView::LoadInTurn(const std::function<void()>& load) {
    // The form's statements never run beside a listing of the tree on the same connection.
    const bool now = ConnectionTurn::Take(GetConnection(), this, [this, load] {
        m_page->setEnabled(true);
        load();
    });
    if (!now) {
        // Nothing is typed into the form before it shows what it loads.
        m_page->setEnabled(false);
    }
}

void AFormView::StartLoad(FormLoad<> load) {
    ++m_loadsUnderway;
    // The load's reads are one series: once the user has broken one, the rest are not sent.
    auto series = std::make_shared<ConnectionTurn::Series>(this);
    FormLoad<>::Start(this, std::move(load), [this, series] {
        if (--m_loadsUnderway == 0) {
            for (const std::function<void()>& then : std::exchange(m_afterLoad, {})) {
                then();
            }
        }
    });
}

void AFormView::AfterLoad(std::function<void()> then) {
    if (m_loadsUnderway == 0) {
        then();
    } else {
        m_afterLoad.push_back(std::move(then));
    }
}

FormLoad<> AFormView::Load() {
    int loaded = 1;
    if (m_controller->GetMainDialog() != nullptr) {
        ++m_loading;
        QString schema = m_schema;
        QString object = m_modifyState != 0 ? m_object : QString();
        if (m_modifyState != 0) {
            loaded = co_await LoadOldData(&schema, &object);
        } else {
            loaded = co_await LoadNewData(&schema, &object);
        }
        --m_loading;
    }
    if (loaded != 0) {
        const WaitCursor wait;
        ++m_loading;
        DoDataExchange(true);
        --m_loading;
    }
}

void AFormView::DoDataExchange(bool) {}

FormLoad<int> AFormView::LoadNewData(QString*, QString*) {
    co_await SubmitItems();
    co_return 1;
}

bool AFormView::LoadBroken() const {
    const ConnectionTurn::Series* series = ConnectionTurn::Series::Of(this);
    return series != nullptr && series->Broken();
}

FormLoad<> AFormView::SubmitItems() {
    ADialogController& controller = *m_controller;
    const std::vector<ADialogController::ListSelect> selects = controller.ListSelects();
    auto lists = std::make_shared<std::vector<ADialogController::ListRead>>();
    std::shared_ptr<ACursor> cursor = controller.ShareMainCursor();
    AConnection* connection = controller.GetConnection();
    if (!selects.empty() && cursor != nullptr && connection != nullptr && !LoadBroken()) {
        const bool sent = co_await FormSend(connection, this, [lists, cursor, connection, selects] {
            *lists = ADialogController::ReadLists(cursor.get(), connection, selects);
        });
        if (!sent && TreeListingLane::WindowClosed(this)) {
            // Closed meanwhile: the load goes no further, and goes with the form.
            co_await std::suspend_always{};
        }
    }
    const WaitCursor wait;
    ++m_loading;
    controller.SubmitDatasToScreen(m_modifyState, std::move(*lists));
    --m_loading;
}

FormLoad<int> AFormView::LoadOldData(QString*, QString*) {
    ADialogController& controller = *m_controller;
    std::shared_ptr<ACursor> cursor = controller.ShareMainCursor();
    AConnection* connection = controller.GetConnection();
    m_objectUnread = true;
    if (cursor == nullptr || connection == nullptr) {
        co_return 0;
    }
    // The form is grey while the row is read on the connection's worker.
    auto row = std::make_shared<ADialogController::MainRow>();
    const bool sent = co_await FormSend(
        connection, this,
        [row, cursor = std::move(cursor), connection, statement = controller.GetMainSelect()] {
            *row = ADialogController::ReadMainRow(*cursor, connection, statement);
        });
    if (!sent && TreeListingLane::WindowClosed(this)) {
        // Closed meanwhile: the load goes no further (nor what the form does after it), and goes
        // with the form.
        co_await std::suspend_always{};
    }
    m_mainRowFound = row->found;
    if (!sent || controller.TakeMainRow(*row) == 0) {
        co_return 0;
    }
    m_objectUnread = false;
    co_await SubmitItems();
    co_return 1;
}

void AFormView::ConnectBuffer(int column, QString* buffer) {
    m_controller->ConnectBuffer(column, buffer);
}

void AFormView::ShiftBuffer() {
    m_controller->ShiftBuffer();
}

QString AFormView::GetAlterString(int) {
    return QString();
}

QString AFormView::GetCreateString(int) {
    return QString();
}

QString AFormView::GetMoreAlterStrings(int, int) {
    return NoMoreStatements;
}

QString AFormView::GetMoreCreateStrings(int, int) {
    return NoMoreStatements;
}

void AFormView::PrepareDatas(QString*, QString*) {}

FormRun::Context AFormView::RunContext() {
    FormRun::Context context;
    context.connection = GetConnection();
    context.cursor = m_controller->GetMainCursor();
    context.finished = [this](int code) { m_runCode = code; };
    context.ended = [this] {
        if (const std::function<void(bool)> ended = std::exchange(m_runEnded, {}); ended) {
            ended(m_runCode == FormRun::Created || m_runCode == FormRun::Altered);
        }
    };
    context.send = [this](std::function<void()> step, std::function<void(bool)> answered) {
        // A connection that went during the run takes none of its later statements.
        if (AConnection* connection = GetConnection(); connection != nullptr) {
            ConnectionTurn::Send(connection, this, std::move(step),
                                 [answered = std::move(answered)](bool sent, bool) { answered(sent); });
        } else {
            answered(false);
        }
    };
    context.afterLoad = [this](std::function<void()> then) { AfterLoad(std::move(then)); };
    context.brokenOff = [this] {
        const ConnectionTurn::Series* series = ConnectionTurn::Series::Of(this);
        return series != nullptr && series->Broken();
    };
    context.showLine = [](const QString& line) {
        const CWorkBar* workBar = CWorkBar::Instance();
        if (OutputWindow* output = workBar != nullptr ? workBar->GetOutputWindow() : nullptr;
            output != nullptr) {
            output->ShowOutputLineText(line);
        }
    };
    if (m_folder) {
        // The folder is looked up when the run needs it: it may have been refreshed away since, and
        // then its like of the same schema is refreshed. Another schema's folder of the kind, or
        // another table's, lists none of what the form saved.
        context.refreshFolder = [connection = m_connection, folder = *m_folder, type = m_folderType,
                                 schema = m_schema] {
            CWorkBar* workBar = CWorkBar::Instance();
            if (workBar == nullptr || connection.get() == nullptr) {
                return;
            }
            ATreeElement* refreshed = folder.Node();
            if (refreshed == nullptr || refreshed->GetConnection() != connection.get() ||
                refreshed->GetType() != type) {
                refreshed = workBar->FindTreeElementOfSchema(connection.get(), type, schema);
            }
            if (refreshed == nullptr) {
                return;
            }
            refreshed->RefreshNode();
            // The object may stand in other folders too: an index made from its table's folder
            // is in its schema's as well.
            if (const auto* family = dynamic_cast<const ATreeFamilyElement*>(refreshed);
                family != nullptr && family->Row().childClass != nullptr) {
                const QString* owner = refreshed->GetSchema();
                // Saved from the folder of one object's children (a table's indexes), the object
                // belongs to that one.
                const QString* object = refreshed->GetObjectA();
                const QString within =
                    family->Row().layout.name >= 0 && object != nullptr ? *object : QString();
                OtherListings::ShowAgain(*workBar, connection.get(),
                                         {owner != nullptr ? *owner : QString(),
                                          {QLatin1StringView(family->Row().childClass)},
                                          within,
                                          {}},
                                         refreshed);
            }
        };
    }
    return context;
}

void AFormView::ShowSavedInRelatedFolders() {
    const CWorkBar* workBar = CWorkBar::Instance();
    if (workBar == nullptr || m_connection.get() == nullptr) {
        return;
    }
    // The saved object is of the class of the node the form was opened on, or of the children of
    // the folder it was opened on.
    QStringList classes;
    const ATreeElement* folder = m_folder ? m_folder->Node() : nullptr;
    if (const ATreeElement* opened = GetMainElement(); opened != nullptr && opened != folder) {
        classes << opened->GetClassName();
    }
    if (const auto* family = dynamic_cast<const ATreeFamilyElement*>(folder);
        family != nullptr && family->Row().childClass != nullptr) {
        classes << QLatin1StringView(family->Row().childClass);
    }
    if (!classes.isEmpty()) {
        OtherListings::ShowRelatedAgain(*workBar, m_connection.get(), {m_schema, classes, m_object, false},
                                        nullptr);
    }
}

void AFormView::DoCreateObject() {
    FormRun::DoCreateObject(*this, RunContext());
}

void AFormView::DoAlterObject() {
    FormRun::DoAlterObject(*this, RunContext());
}

void AFormView::OnSaveobjects(std::function<void(bool saved)> ended) {
    // A save given while one is under way (Yes to the close question meanwhile) sends nothing, nor
    // one on a form that could not read its object.
    if (m_saving || m_objectUnread) {
        if (ended) {
            ended(false);
        }
        return;
    }
    // Grey from the command, which may wait for a listing of the connection, until the save has
    // ended: it is not given twice, and nothing is typed into the form meanwhile, nor into the
    // panes beside it in its window (a body, a query, a column grid), whose text the save has
    // taken already and would mark as saved.
    m_saving = true;
    const std::vector<QPointer<QWidget>> greyed = GreyForSave();
    ConnectionTurn::Take(GetConnection(), this, [this, greyed, ended = std::move(ended)] {
        // Once the user breaks a statement of the save off, its later ones are not sent.
        auto save = std::make_shared<SaveUnderway>(this);
        // What the save puts into the controls (the object read back) is no change of the user's.
        ++m_loading;
        // The save's series and wait cursor last until it has ended.
        RunSave([this, greyed, ended, save](bool saved) {
            m_saving = false;
            --m_loading;
            if (saved) {
                SetUnsavedChanges(false);
                ShowSavedInRelatedFolders();
            }
            for (const QPointer<QWidget>& widget : greyed) {
                if (!widget.isNull()) {
                    widget->setEnabled(true);
                }
            }
            // The focus goes back where the save took it from, unless the user has moved it.
            if (!m_focusBeforeSave.isNull() && m_focusBeforeSave->isEnabled()) {
                const QWidget* now = QApplication::focusWidget();
                const AChildFrm* around = AChildFrm::FrameOf(this);
                if (now == nullptr || now == around) {
                    m_focusBeforeSave->setFocus();
                }
            }
            m_focusBeforeSave = nullptr;
            if (ended) {
                ended(saved);
            }
        });
    });
}

std::vector<QPointer<QWidget>> AFormView::GreyForSave() {
    std::vector<QWidget*> widgets{this};
    // The panes beside the form: each its own branch of the window's client. Their ancestors stay
    // enabled, so that the form's own statements find it enabled and give it back.
    AChildFrm* frame = AChildFrm::FrameOf(this);
    QWidget* client = frame != nullptr ? frame->GetClient() : nullptr;
    if (client != nullptr && client->isAncestorOf(this)) {
        for (QWidget* pane : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Views only: a tab bar or a splitter's handle takes no text of the save's.
            if (pane != this && !pane->isAncestorOf(this) && dynamic_cast<ACommandTarget*>(pane) != nullptr) {
                widgets.push_back(pane);
            }
        }
    }
    // A greyed widget loses the focus, and the keys would go to the main window, where Escape
    // breaks nothing of the save: the window around the form keeps them meanwhile.
    QWidget* focus = QApplication::focusWidget();
    const bool focusGreyed =
        focus != nullptr && std::any_of(widgets.begin(), widgets.end(), [focus](QWidget* widget) {
            return widget == focus || widget->isAncestorOf(focus);
        });
    m_focusBeforeSave = focusGreyed ? focus : nullptr;
    std::vector<QPointer<QWidget>> greyed;
    for (QWidget* widget : widgets) {
        if (!widget->testAttribute(Qt::WA_ForceDisabled)) {
            widget->setEnabled(false);
            greyed.emplace_back(widget);
        }
    }
    if (focusGreyed && frame != nullptr) {
        frame->setFocus();
    }
    return greyed;
}

void AFormView::RunSave(std::function<void(bool saved)> done) {
    m_runCode = 0;
    m_runEnded = std::move(done);
    if (m_modifyState != 0) {
        DoAlterObject();
    } else {
        DoCreateObject();
    }
}

void AFormView::WhileLoading(const std::function<void()>& fill) {
    ++m_loading;
    fill();
    --m_loading;
}

void AFormView::SetUnsavedChanges(bool on) {
    m_unsaved = on;
    const CWorkBar* workBar = CWorkBar::Instance();
    if (ToolStates* tools = workBar != nullptr ? workBar->GetToolStates() : nullptr; tools != nullptr) {
        tools->SetToolState(ToolFlag::SaveObject, on);
    }
}

AFormView* AFormView::InFrame(const QWidget* frame) {
    return frame != nullptr ? frame->findChild<AFormView*>() : nullptr;
}

void AFormView::SwitchIntoAlterMode(const QString* schema, const QString* object) {
    if (AChildFrm::FrameOf(this) == nullptr) {
        return;
    }
    const std::optional<QString> schemaGiven = schema != nullptr ? std::optional(*schema) : std::nullopt;
    const std::optional<QString> objectGiven = object != nullptr ? std::optional(*object) : std::nullopt;
    LoadInTurn([this, schemaGiven, objectGiven] { StartLoad(LoadForAlter(schemaGiven, objectGiven)); });
}

FormLoad<> AFormView::LoadForAlter(std::optional<QString> schema, std::optional<QString> object) {
    m_modifyState = 1;
    if (schema) {
        m_schema = *schema;
    }
    if (object) {
        m_object = *object;
    }
    m_controller->DestroyAllElements();
    m_controller->InitDatas();
    QString* schemaArgument = schema ? &*schema : nullptr;
    QString* objectArgument = object ? &*object : nullptr;
    ++m_loading;
    PrepareDatas(schemaArgument, objectArgument);
    co_await LoadOldData(schemaArgument, objectArgument);
    --m_loading;
    SetTitle();
    NameWindowViews();
}

void AFormView::NameWindowViews() {
    if (AViewContainer* container = GetContainer(); container != nullptr) {
        container->SetNewTitle(m_schema, m_object);
    }
    // The other views of the form's window (a column grid, the DDL tab) name the object too: the
    // window's tab shows the title of one of them.
    const AChildFrm* window = AChildFrm::FrameOf(this);
    HandOverState* state = HandOverState::Application();
    if (window == nullptr || state == nullptr) {
        return;
    }
    for (AViewContainer* container : state->GetViewContainerList().Snapshot()) {
        if (const QWidget* view = container->GetView(); view != nullptr && window->isAncestorOf(view)) {
            container->SetNewTitle(m_schema, m_object);
        }
    }
}

void AFormView::PrintSuccessMessage(int code) {
    const CWorkBar* workBar = CWorkBar::Instance();
    if (OutputWindow* output = workBar != nullptr ? workBar->GetOutputWindow() : nullptr; output != nullptr) {
        output->ShowOutputLineText(Strings::load(FormRun::SuccessMessageId(code)));
    }
}

bool AFormView::OnCommand(int commandId) {
    switch (commandId) {
    case CommandId::SaveObject:
        OnSaveobjects();
        return true;
    case WindowCommand::Save:
    case WindowCommand::SaveAs:
        return true;
    case WindowCommand::Help:
        ContextHelp::ShowTopic(m_generalHelpId);
        return true;
    case CommandId::ContextHelp:
        EnterContextHelp();
        return true;
    default:
        return AScrollView::OnCommand(commandId);
    }
}

bool AFormView::OnUpdateCommand(int commandId, CommandState& state) {
    switch (commandId) {
    case CommandId::SaveObject:
        // The tools built on the form base (they have no kind of object) save nothing; a form
        // still loading takes no command.
        state.enabled = m_rootTypeId != 0 && m_page->isEnabled() && !m_objectUnread && HasUnsavedChanges();
        return true;
    case WindowCommand::Save:
    case WindowCommand::SaveAs:
        state.enabled = false;
        return true;
    case WindowCommand::Help:
    case CommandId::ContextHelp:
        state.enabled = true;
        return true;
    default:
        return AScrollView::OnUpdateCommand(commandId, state);
    }
}

void AFormView::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_F1) {
        AScrollView::keyPressEvent(event);
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier) {
        EnterContextHelp();
    } else {
        ContextHelp::ShowTopic(m_generalHelpId);
    }
    event->accept();
}

void AFormView::EnterContextHelp() {
    if (!GetHelpIDs().empty()) {
        QWhatsThis::enterWhatsThisMode();
    }
}

bool AFormView::event(QEvent* event) {
    if (event->type() == QEvent::QueryWhatsThis || event->type() == QEvent::WhatsThis) {
        // A control without a text of its own passes the request up to the form.
        return ContextHelp::AnswerWhatsThis(m_page, event, GetHelpIDs(), ControlName::IdOf);
    }
    return AScrollView::event(event);
}

void AFormView::StoreHelpId(int id) const {
    const CWorkBar* workBar = CWorkBar::Instance();
    if (HelpContext* help = workBar != nullptr ? workBar->GetHelpContext() : nullptr; help != nullptr) {
        help->SetHelpId(id);
    }
}
