#include "TreeRouteFixture.h"

#include "AMenu/CommandTable.h"
#include "Shell/COutputBar.h"
#include "Shell/COutputEdit.h"
#include "Tree/AWorkTree.h"
#include "Tree/CObjRegistry.h"
#include "Tree/TreeListingLane.h"
#include "platform/CommandIds.h"
#include "support/PopupMenuDriver.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>
#include <cstdio>
#include <deque>
#include <set>

namespace {

// How often a kind whose node showed no children is expanded again on another node of it.
constexpr int ExpansionsPerKind = 3;

const char* EffectName(Effect effect) {
    switch (effect) {
    case Effect::Greyed:
        return "greyed";
    case Effect::Window:
        return "window";
    case Effect::Asks:
        return "asks";
    case Effect::Statement:
        return "statement";
    case Effect::Output:
        return "output";
    case Effect::Clipboard:
        return "clipboard";
    case Effect::Relisted:
        return "relisted";
    }
    return "";
}

const CommandEffect* Find(const std::vector<CommandEffect>& effects, int command) {
    for (const CommandEffect& effect : effects) {
        if (effect.command == command) {
            return &effect;
        }
    }
    return nullptr;
}

bool HasClass(const QWidget* window, const char* className) {
    if (window->inherits(className)) {
        return true;
    }
    const QList<QWidget*> parts = window->findChildren<QWidget*>();
    return std::any_of(parts.cbegin(), parts.cend(),
                       [className](const QWidget* part) { return part->inherits(className); });
}

} // namespace

void TreeRouteFixture::SetUp() {
    SqlWindowFixture::SetUp();
    bar = frame->GetWorkBar();
    // Every dialog a command opens is recorded and cancelled, as a user who only looks does.
    m_responder = new QTimer(frame);
    m_responder->setInterval(10);
    QObject::connect(m_responder, &QTimer::timeout, frame, [this] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()); dialog != nullptr) {
            m_dialogs << QString::fromLatin1(dialog->metaObject()->className());
            dialog->reject();
        }
    });
    m_responder->start();
    // Nodes listed again take their rows out of the tree and put them in anew.
    const auto changed = [this] { ++m_treeChanges; };
    QAbstractItemModel* model = bar->GetTreeCtrl()->model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, frame, changed);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, frame, changed);
}

void TreeRouteFixture::TearDown() {
    m_responder->stop();
    bar->DestroyRegisteredElements();
    SqlWindowFixture::TearDown();
}

bool TreeRouteFixture::Idle(const ATreeElement* node) const {
    const TreeListingLane* lane = TreeListingLane::Find(node->GetConnection());
    return lane == nullptr || !lane->Busy();
}

std::vector<CommandEffect> EveryNodeCommands() {
    return {{CommandId::CopyElementText, Effect::Clipboard},
            {CommandId::ConnectionFolder, Effect::Asks, "CFolderPropSheet", true},
            {CommandId::OracleConnect, Effect::Asks, "CLoginDlg", true},
            {CommandId::MySqlConnect, Effect::Asks, "ALoginMySqlDlg", true},
            {CommandId::InterbaseConnect, Effect::Asks, "AInterLoginDlg", true},
            {CommandId::VelocisConnect, Effect::Asks, "AVelocisLoginDlg", true},
            {CommandId::PostgreSQLConnect, Effect::Asks, "APostgreSQLLoginDlg", true},
            {CommandId::MSSQLServerConnect, Effect::Asks, "AMSSQLLoginDlg", true},
            {CommandId::WhatsThis, Effect::Asks, "No help page is installed for topic", true}};
}

std::vector<CommandEffect> FormCommands(const char* form, bool object, const char* drop) {
    std::vector<CommandEffect> effects{{CommandId::NewObject, Effect::Window, form}};
    if (object) {
        effects.push_back({CommandId::AlterObject, Effect::Window, form});
        effects.push_back({CommandId::DropObject, Effect::Asks, drop});
    }
    return effects;
}

std::vector<CommandEffect> With(std::vector<CommandEffect> effects,
                                std::initializer_list<CommandEffect> more) {
    effects.insert(effects.end(), more);
    return effects;
}

QString TreeRouteFixture::KindOf(const ATreeElement* node) {
    return QString::fromLatin1(node->GetRuntimeClass()->m_lpszClassName);
}

void TreeRouteFixture::Expand(ATreeElement* node) {
    bar->SelectAndMakeCurrent(node->GetEntry());
    node->GetEntry()->setExpanded(true);
    EXPECT_TRUE(WaitFor([this, node] { return Idle(node); })) << qPrintable(KindOf(node));
}

std::vector<ATreeElement*> TreeRouteFixture::Discover(ATreeElement* root, const QStringList& also) {
    std::vector<ATreeElement*> found;
    std::set<QString> kinds;
    std::set<QString> withChildren;
    std::map<QString, int> expansions;
    std::deque<ATreeElement*> queue{root};
    while (!queue.empty()) {
        ATreeElement* node = queue.front();
        queue.pop_front();
        if (bar->FindRegisteredEntry(node) == nullptr) {
            continue;
        }
        const QString kind = KindOf(node);
        if (kinds.insert(kind).second) {
            found.push_back(node);
        }
        const bool named = also.contains(node->GetEntry()->text(0).section(u' ', 0, 0));
        if (!named && (withChildren.count(kind) != 0 || ++expansions[kind] > ExpansionsPerKind)) {
            continue;
        }
        Expand(node);
        QTreeWidgetItem* item = node->GetEntry();
        for (int i = 0; i < item->childCount(); ++i) {
            if (ATreeElement* child = bar->FindElementByItem(item->child(i)); child != nullptr) {
                withChildren.insert(kind);
                const bool childNamed = also.contains(item->child(i)->text(0).section(u' ', 0, 0));
                if (childNamed || withChildren.count(KindOf(child)) == 0) {
                    queue.push_back(child);
                }
            }
        }
    }
    return found;
}

QList<TreeRouteFixture::MenuItem> TreeRouteFixture::ContextMenu(ATreeElement* node, int choose) {
    AWorkTree* tree = bar->GetTreeCtrl();
    // A right click gives the tree the focus and selects the node. The offscreen windows are
    // never active, so the tree is told of the focus as a click would tell it.
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(tree, &focus);
    bar->SelectAndMakeCurrent(node->GetEntry());
    tree->scrollToItem(node->GetEntry());
    const QPoint at = tree->visualItemRect(node->GetEntry()).center();
    QList<MenuItem> items;
    DrivePopupMenu([tree, at] { emit tree->customContextMenuRequested(at); },
                   [&items, choose](QMenu& menu) {
                       // The items of a submenu are listed as its own; one of them is chosen in
                       // the submenu the Right key opens.
                       QAction* chosen = nullptr;
                       QAction* opening = nullptr;
                       const auto list = [&](QMenu& listed, QAction* submenu) {
                           for (QAction* action : listed.actions()) {
                               if (action->isSeparator() || action->menu() != nullptr) {
                                   continue;
                               }
                               items.push_back({action->data().toInt(), action->text(), action->isEnabled()});
                               if (choose != 0 && action->data().toInt() == choose && action->isEnabled()) {
                                   chosen = action;
                                   opening = submenu;
                               }
                           }
                       };
                       list(menu, nullptr);
                       for (QAction* action : menu.actions()) {
                           if (action->menu() != nullptr) {
                               list(*action->menu(), action);
                           }
                       }
                       if (opening == nullptr) {
                           return chosen;
                       }
                       menu.setActiveAction(opening);
                       QTest::keyClick(&menu, Qt::Key_Right);
                       QMenu* submenu = opening->menu();
                       EXPECT_TRUE(WaitFor([submenu] { return submenu->isVisible(); }));
                       submenu->setActiveAction(chosen);
                       QTest::keyClick(submenu, Qt::Key_Return);
                       return static_cast<QAction*>(nullptr);
                   });
    return items;
}

QStringList TreeRouteFixture::OutputLines() const {
    return frame->GetOutputBar()->GetOutputEdit()->toPlainText().split(u'\n', Qt::SkipEmptyParts);
}

TreeRouteFixture::Snapshot TreeRouteFixture::Take() const {
    return {int(frame->GetMdiArea()->subWindowList().size()),
            boxes->count(),
            int(m_dialogs.size()),
            Statements(),
            int(OutputLines().size()),
            m_treeChanges,
            false};
}

QStringList TreeRouteFixture::NewStatements(const Snapshot& before) const {
    // The sessions' statements come session by session: a new one may stand between old ones.
    QHash<QString, int> old;
    for (const QString& statement : before.statements) {
        ++old[statement];
    }
    QStringList added;
    for (const QString& statement : Statements()) {
        if (int& count = old[statement]; count > 0) {
            --count;
        } else {
            added << statement;
        }
    }
    return added;
}

QString TreeRouteFixture::Observed(const Snapshot& before) const {
    QStringList seen;
    const QList<QMdiSubWindow*> windows = frame->GetMdiArea()->subWindowList();
    for (int i = before.windows; i < windows.size(); ++i) {
        seen << QStringLiteral("window %1").arg(QString::fromLatin1(windows[i]->metaObject()->className()));
    }
    for (int i = before.boxes; i < boxes->count(); ++i) {
        seen << QStringLiteral("box \"%1\"").arg(boxes->texts().value(i));
    }
    for (int i = before.dialogs; i < m_dialogs.size(); ++i) {
        seen << QStringLiteral("dialog %1").arg(m_dialogs[i]);
    }
    for (const QString& statement : NewStatements(before)) {
        seen << QStringLiteral("statement \"%1\"").arg(statement.left(80));
    }
    for (const QString& line : OutputLines().mid(before.outputLines)) {
        seen << QStringLiteral("output \"%1\"").arg(line);
    }
    if (!QGuiApplication::clipboard()->text().isEmpty()) {
        seen << QStringLiteral("clipboard \"%1\"").arg(QGuiApplication::clipboard()->text());
    }
    return seen.isEmpty() ? QStringLiteral("nothing") : seen.join(QStringLiteral("; "));
}

bool TreeRouteFixture::Shows(const CommandEffect& expected, const Snapshot& before) {
    const QString detail = QString::fromUtf8(expected.detail);
    const auto holds = [&]() -> bool {
        switch (expected.effect) {
        case Effect::Greyed:
            return false;
        case Effect::Window: {
            const QList<QMdiSubWindow*> windows = frame->GetMdiArea()->subWindowList();
            for (int i = before.windows; i < windows.size(); ++i) {
                if (HasClass(windows[i], expected.detail)) {
                    return true;
                }
            }
            return false;
        }
        case Effect::Asks:
            for (int i = before.boxes; i < boxes->count(); ++i) {
                if (boxes->texts().value(i).contains(detail)) {
                    return true;
                }
            }
            return m_dialogs.mid(before.dialogs).contains(detail) ||
                   (detail.isEmpty() && m_dialogs.size() > before.dialogs);
        case Effect::Statement: {
            const QStringList sent = NewStatements(before);
            return std::any_of(sent.cbegin(), sent.cend(),
                               [&detail](const QString& text) { return text.startsWith(detail); });
        }
        case Effect::Output: {
            const QStringList lines = OutputLines().mid(before.outputLines);
            return std::any_of(lines.cbegin(), lines.cend(),
                               [&detail](const QString& line) { return line.contains(detail); });
        }
        case Effect::Relisted:
            return before.listingStarted || m_treeChanges != before.treeChanges;
        case Effect::Clipboard:
            return !QGuiApplication::clipboard()->text().isEmpty() &&
                   QGuiApplication::clipboard()->text().contains(detail);
        }
        return false;
    };
    return WaitFor(holds);
}

void TreeRouteFixture::CloseNewWindows(int before) {
    const QList<QMdiSubWindow*> windows = frame->GetMdiArea()->subWindowList();
    for (int i = before; i < windows.size(); ++i) {
        if (auto* child = qobject_cast<AChildFrm*>(windows[i]); child != nullptr) {
            child->SetCloseDocument(0);
            child->CloseWithoutSaving();
        } else {
            windows[i]->close();
        }
    }
    WaitFor([this, before] { return frame->GetMdiArea()->subWindowList().size() <= before; });
}

void TreeRouteFixture::RunCommand(ATreeElement* node, const CommandEffect& expected, const QString& kind) {
    QGuiApplication::clipboard()->clear();
    Snapshot before = Take();
    ContextMenu(node, expected.command);
    // A listing on its way has asked the server; an empty folder shows no other sign of it.
    before.listingStarted = bar->FindRegisteredEntry(node) != nullptr && !Idle(node);
    EXPECT_TRUE(Shows(expected, before))
        << qPrintable(kind) << ": " << qPrintable(CommandCaption(expected.command)) << " ("
        << expected.command << ") should show " << EffectName(expected.effect) << " \"" << expected.detail
        << "\", showed: " << qPrintable(Observed(before));
    if (bar->FindRegisteredEntry(node) != nullptr) {
        WaitFor([this, node] { return Idle(node); });
    }
    CloseNewWindows(before.windows);
}

void TreeRouteFixture::CheckRoutes(const std::vector<ATreeElement*>& nodes,
                                   const std::vector<CommandEffect>& common, const std::vector<KindRow>& rows,
                                   const QStringList& unseen) {
    std::set<QString> reached;
    bool first = true;
    // The deepest kinds first: a command on a folder may list its children again.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        ATreeElement* node = *it;
        if (bar->FindRegisteredEntry(node) == nullptr) {
            ADD_FAILURE() << "a node went before its turn";
            continue;
        }
        const QString kind = KindOf(node);
        reached.insert(kind);
        const QList<MenuItem> items = ContextMenu(node);
        const auto row = std::find_if(rows.cbegin(), rows.cend(),
                                      [&kind](const KindRow& r) { return kind == QLatin1String(r.kind); });
        if (row == rows.cend()) {
            QStringList menu;
            for (const MenuItem& item : items) {
                menu << QStringLiteral("%1 %2%3")
                            .arg(item.command)
                            .arg(item.text, item.enabled ? "" : " (grey)");
            }
            ADD_FAILURE() << "no row for the kind " << qPrintable(kind)
                          << "; its menu: " << qPrintable(menu.join(QStringLiteral(", ")));
            continue;
        }
        QStringList covered;
        for (const MenuItem& item : items) {
            const CommandEffect* own = Find(row->effects, item.command);
            const CommandEffect* effect = own != nullptr ? own : Find(common, item.command);
            if (effect == nullptr) {
                ADD_FAILURE() << qPrintable(kind) << ": the table gives no effect for \""
                              << qPrintable(item.text) << "\" (" << item.command
                              << (item.enabled ? ", enabled)" : ", greyed)");
                continue;
            }
            if (effect->effect == Effect::Greyed) {
                EXPECT_FALSE(item.enabled)
                    << qPrintable(kind) << ": \"" << qPrintable(item.text) << "\" is to be greyed";
                continue;
            }
            if (!item.enabled) {
                ADD_FAILURE() << qPrintable(kind) << ": \"" << qPrintable(item.text) << "\" is greyed";
                continue;
            }
            if (effect->once && !first) {
                continue;
            }
            if (bar->FindRegisteredEntry(node) == nullptr) {
                ADD_FAILURE() << qPrintable(kind) << ": the node went before \"" << qPrintable(item.text)
                              << "\"";
                break;
            }
            RunCommand(node, *effect, kind);
            covered << QString::number(item.command);
        }
        for (const CommandEffect& effect : row->effects) {
            const bool listed = std::any_of(items.cbegin(), items.cend(), [&effect](const MenuItem& item) {
                return item.command == effect.command;
            });
            EXPECT_TRUE(listed) << qPrintable(kind) << ": " << qPrintable(CommandCaption(effect.command))
                                << " is not in its menu";
        }
        std::printf("route %s: %s\n", qPrintable(kind), qPrintable(covered.join(u' ')));
        first = false;
    }
    for (const KindRow& row : rows) {
        const QString kind = QString::fromLatin1(row.kind);
        EXPECT_EQ(reached.count(kind), unseen.contains(kind) ? 0u : 1u)
            << row.kind << (unseen.contains(kind) ? " was reached" : " was not reached");
    }
}
