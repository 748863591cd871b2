#pragma once

#include "Editor/SqlWindowFixture.h"
#include "Shell/ShellFixture.h"
#include "Tree/ATreeElement.h"
#include "Tree/CWorkBar.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

// What a context menu's command is to do on a node, as the user sees it.
enum class Effect {
    // The item is shown disabled, and stays so.
    Greyed,
    // A document window opens whose frame or view is of the class named.
    Window,
    // A message box whose text holds the detail, or a dialog of the class named, is shown.
    Asks,
    // A statement that starts with the detail reaches the server.
    Statement,
    // The output window gains a line that holds the detail.
    Output,
    // The clipboard, emptied before the command, holds text that holds the detail.
    Clipboard,
    // The node lists its children again: a listing starts, or rows of the tree go and come.
    Relisted,
};

struct CommandEffect {
    int command;
    Effect effect;
    const char* detail = "";
    // A command whose effect does not depend on the node is given on the first node only.
    bool once = false;
};

// The commands of one node kind after the ones every node of the system has.
struct KindRow {
    const char* kind;
    std::vector<CommandEffect> effects;
};

// The common items every node of every system shows: copying its label, the connection folder,
// the logins of the six systems and the context help.
std::vector<CommandEffect> EveryNodeCommands();

// New opens the form; on an object Alter opens it too, and Drop asks a question holding `drop`.
std::vector<CommandEffect> FormCommands(const char* form, bool object, const char* drop = "drop");
std::vector<CommandEffect> With(std::vector<CommandEffect> effects,
                                std::initializer_list<CommandEffect> more);

// The started program whose work bar a test fills from one login; it finds a node of every kind
// by expanding the folders as the user does, and gives each command of a node's context menu as
// the user does: a right click on the node, the item chosen with the keys.
class TreeRouteFixture : public SqlWindowFixture {
protected:
    struct MenuItem {
        int command = 0;
        QString text;
        bool enabled = false;
    };

    void SetUp() override;
    void TearDown() override;

    // The statements the server received since the test began, in order.
    virtual QStringList Statements() const = 0;
    // Whether no listing or statement of the tree runs now.
    virtual bool Idle(const ATreeElement* node) const;

    // The first node of every kind below the root, each kind's first node expanded in turn (a
    // kind whose node shows no children once more on the next node of it); the nodes labelled as
    // in `also` are expanded as well, so that kinds their folders alone hold are found.
    std::vector<ATreeElement*> Discover(ATreeElement* root, const QStringList& also = {});
    void Expand(ATreeElement* node);
    // The node's context menu as a right click shows it; with a command, that item is chosen.
    QList<MenuItem> ContextMenu(ATreeElement* node, int choose = 0);

    // Checks every node kind found against the rows: each kind has a row, each enabled item of
    // its menu has the effect its row gives, or else the common table, and each greyed one stays
    // greyed.
    // Every row's kind is reached but the ones named unseen.
    void CheckRoutes(const std::vector<ATreeElement*>& nodes, const std::vector<CommandEffect>& common,
                     const std::vector<KindRow>& rows, const QStringList& unseen = {});

    static QString KindOf(const ATreeElement* node);

    CWorkBar* bar = nullptr;

private:
    struct Snapshot {
        int windows = 0;
        int boxes = 0;
        int dialogs = 0;
        QStringList statements;
        int outputLines = 0;
        int treeChanges = 0;
        bool listingStarted = false;
    };
    Snapshot Take() const;
    QStringList OutputLines() const;
    // Whether the effect shows after the snapshot; the new windows are closed again.
    bool Shows(const CommandEffect& expected, const Snapshot& before);
    QString Observed(const Snapshot& before) const;
    QStringList NewStatements(const Snapshot& before) const;
    void CloseNewWindows(int before);
    void RunCommand(ATreeElement* node, const CommandEffect& expected, const QString& kind);

    QStringList m_dialogs;
    QTimer* m_responder = nullptr;
    int m_treeChanges = 0;
};
