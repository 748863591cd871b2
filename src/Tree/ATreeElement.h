#pragma once

#include "Tree/SelectedNodeActions.h"
#include "Tree/StoredParameters.h"
#include "platform/ToolFlags.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>

class AConnection;
class ATreeItemBatch;
class AWorkTree;
class ToolStates;
class CWorkBar;
class QTreeWidgetItem;
struct ATreeRuntimeClass;

// The numbers that tell a node kind apart: its element type code, the commands it allows in a
// multiple selection, and its picture as icon resource id and image index.
struct ATreeNodeKind {
    int elementType;
    long bitMask;
    int iconId;
    int imageIndex;
};

// Base of every node of the work bar's object tree. A node keeps its identity strings, the
// connection and login strings it inherits from its parent, its item in the work tree, a few
// state flags, its element type code and command bit mask, and its stored parameters.
//
// The work bar, the work tree, the main frame's commands and the project file drive every node
// through the virtual operations below without knowing its kind; each has a default here. The
// base is never created on its own: concrete kinds use KORVANE_TREE_ELEMENT (ATreeNodeClass.h).
//
// Once created into the tree, a node is registered with the work bar, which owns it from then on
// and removes it with deInitElement and deInitDelete; the tree itself holds only items.
class ATreeElement : public SelectedNodeActions {
public:
    // Bits of the bit mask: the commands a node allows when several nodes are selected.
    enum BitMask : long {
        BitDrop = 1,
        BitMarkColumnsUnused = 2,
        BitRemoveFile = 4,
        BitCompile = 8,
        BitEnable = 16,
        BitDisable = 32,
        BitDropUnusedColumns = 64,
        BitTablespaceOnline = 128,
        BitTablespaceOffline = 256,
        BitDisconnect = 512,
    };
    // Element type codes of the project nodes; the database nodes use their hundreds.
    enum ProjectType : int { TypeProject = 1, TypeFolder = 2, TypeFile = 3, TypeLink = 4 };

    ATreeElement();
    ATreeElement(const ATreeElement&) = delete;
    ATreeElement& operator=(const ATreeElement&) = delete;

    // The run-time class the node was registered with; null for the base.
    virtual const ATreeRuntimeClass* GetRuntimeClass() const;
    // The node's number in the program's run: no two nodes share one, not even a node made where
    // a freed one lay, so that an answer can tell the node it was given for from its successor.
    std::uint64_t Serial() const { return m_serial; }
    // Frees what the node holds; deletes no tree item.
    ~ATreeElement() override;

    // Event handlers.
    // Blocks the expansion that follows, selects the item, the next object form alters.
    virtual void OnDblclk();
    virtual void OnClick();
    // Selects the item and fills the work bar's popup menu.
    virtual void OnRClick();
    // Selects the item; kinds with children load them here.
    virtual void OnExpanding();
    // Switches the main frame's tool states off but for the connect commands.
    virtual void OnSetFocus();
    // The number of children as the node knows it without a server, or a negative number when
    // the kind does not count them.
    virtual int checkChild();
    // Tells show the number of children on the user-interface thread (a negative number: the
    // expand button stays): at once when the node knows it, else when the server has answered,
    // and not at all when the node has gone by then. The window never waits for the count.
    virtual void CountChildren(const std::function<void(int count)>& show) { show(checkChild()); }

    // Object commands.
    void OnNewObject() override;
    // Flags the project unsaved; 1 when the node's item may be deleted.
    virtual int OnDropObject();
    void OnAlterObject() override;
    void OnExtractObject() override;
    void OnExecute() override;
    virtual void OnCompile();
    // Drops the loaded children, loads them again and selects the node.
    void RefreshNode() override;
    virtual int MarkColumnDrop();
    virtual void OnEnableObject();
    virtual void OnDisableObject();
    virtual void OnDropUnusedColumns();

    // Creation.
    // The common step every kind ends its creation with: inserts the item as the last child of
    // the parent's item (the tree's top level without a parent) and inherits the parent's
    // connection, login strings and clone flag.
    virtual bool Create(AWorkTree* tree, const QString& label, int iconId, int imageIndex,
                        ATreeElement* parent);
    // Builds the kind's label and picture and runs the common step; the base refuses.
    virtual bool Create(AWorkTree* tree, ATreeElement* parent);
    // A copy of the node under the parent, marked as a clone; null when the kind cannot be cloned.
    virtual ATreeElement* Clone(ATreeElement* parent, AConnection* connection);
    virtual int ProcessMenuItem(int command);
    // Takes the item as the node's item, also in its registered entry.
    virtual void SetEntry(QTreeWidgetItem* item);
    // Releases what the node holds before it leaves the tree.
    virtual void deInitElement();
    // Deletes the node; the list calls it last.
    virtual void deInitDelete();

    // Identity.
    virtual void SetTitle(const QString& text);
    // Trailing blanks are removed.
    virtual void SetSchema(const QString& text);
    virtual void SetStatus(int status);
    // Trailing blanks are removed.
    virtual void SetObject(const QString& text);
    virtual void SetObjectSchema(const QString& text);
    virtual int GetStatus();
    virtual void SetType(int type);
    virtual int GetType();
    virtual QString* GetTitle();
    virtual QString* GetSchema();
    virtual QString* GetObjectSchema();
    virtual QString* GetObjectA();
    // The login strings of the connection node above; null when there are none.
    virtual QString* GetUser();
    virtual QString* GetDatabase();
    virtual QString* GetPassword();
    virtual QString* GetHost();
    virtual QString* GetPort();

    // Item styles.
    virtual void SetIconValid(int valid);
    // Italic item while unsaved.
    virtual void SetUnsaved(int unsaved);
    // Red item text while invalid.
    virtual void SetValid(int valid);
    // Copies the strings into the stored parameters (nothing for null); kinds then read their
    // state back from them.
    virtual void InitializeClass(const QStringList* parameters);
    // The index of the stored parameter that holds a password, which the project file keeps
    // protected; -1 for a kind without one. A connection node of a database system has it from
    // its system's row (ConnectionKinds), so no connection class can forget it.
    virtual int GetPasswordParameterIndex() const;

    // What the main frame's commands see of the node.
    int ElementType() const override { return m_type; }
    void MakeNodeOfNextView() override;
    // Help topic 10000 plus the element type code, shown at the last context-menu point.
    void ShowContextHelp() override;

    AConnection* GetConnection() const { return m_connection; }
    QTreeWidgetItem* GetEntry() const { return m_item; }
    QTreeWidgetItem* GetParentItem() const { return m_parentItem; }
    ATreeElement* GetParentElement() const { return m_parentElement; }
    // The parent's item becomes the parent item too.
    void SetParentElement(ATreeElement* parent);
    AWorkTree* GetTreeCtrl() const { return m_tree; }
    int GetCloneFlag() const { return m_clone; }
    void SetCloneFlag(int clone) { m_clone = clone; }
    int GetAlreadyLoaded() const { return m_loaded; }
    void SetAlreadyLoaded(int loaded) { m_loaded = loaded; }
    int GetTheIconNo() const { return m_imageIndex; }
    int GetTheIconId() const { return m_iconId; }
    void SetBitMask(long mask) { m_bitMask = mask; }
    long GetBitMask() const { return m_bitMask; }
    bool TestBitMask(long bit) const { return (m_bitMask & bit) != 0; }
    int GetExpandBlocked() const { return m_expandBlocked; }
    void SetExpandBlocked(int blocked) { m_expandBlocked = blocked; }
    int GetCountShown() const { return m_countShown; }

    // The connection and the login strings are set together; any may be null.
    void SetConnection(AConnection* connection, QString* user, QString* password, QString* database,
                       QString* host, QString* port);
    // The name of a class's record or row, a text that stays for the program's run: the nodes of
    // a class share one copy of it.
    void SetClassName(const char* name);
    void SetClassName(const QString& name) { m_className = name; }
    const QString& GetClassName() const { return m_className; }
    void SetProjectIndicator(const QString& text) { m_projectIndicator = text; }
    const QString& GetProjectIndicator() const { return m_projectIndicator; }
    // A stored password that this user's key cannot open (a project file of another login or
    // machine), in its protected form as read: the project's save writes it back unchanged, and the
    // node asks for the password before it logs on. Emptied once a password the user gave connected.
    void KeepUnreadablePassword(const QString& stored) { m_unreadablePassword = stored; }
    const QString& UnreadablePassword() const { return m_unreadablePassword; }

    // Stored parameters, indexed from 0.
    void SetStoredStringParameter(const QString& text, int index) { m_parameters.SetString(text, index); }
    void SetStoredBoolParameter(bool flag, int index) { m_parameters.SetBool(flag, index); }
    void SetStoredIntParameter(int value, int index) { m_parameters.SetInt(value, index); }
    QString GetStoredStringParameter(int index) { return m_parameters.GetString(index); }
    const QString& StoredStringParameterAt(int index) { return m_parameters.StringAt(index); }
    bool GetStoredBoolParameter(int index) { return m_parameters.GetBool(index); }
    int GetStoredIntParameter(int index) { return m_parameters.GetInt(index); }
    const QStringList& GetStoredParameters() const { return m_parameters.Values(); }
    // Returns the error flag (a parameter read past the end) and clears it.
    int GetError() { return m_parameters.GetError(); }
    void ResetError() { m_parameters.ResetError(); }

    // The placeholder child that gives an unloaded node its expand button. A node whose item is
    // made in a batch (ATreeItemBatch: a listing's block), not yet in the tree, shows the button
    // through its item instead and gets the placeholder row only as it is expanded
    // (ShowPlaceholderRow): a folder of thousands of children makes no row for each of them.
    void InsertDummyElement(const QString* text);
    void DeleteDummyElement();
    // Whether the node has its placeholder, as a row or as its item's expand button.
    bool HasPlaceholder() const;
    // A node whose placeholder is its item's expand button gets the placeholder row, as a node
    // expanded shows it until its children come; nothing for any other node.
    void ShowPlaceholderRow();
    // The placeholder goes as DeleteDummyElement does, but when it is the node's only child and
    // has no text of its own its row goes to the first child the batch (of this node's item)
    // makes.
    void LendDummyElement(ATreeItemBatch& batch);
    QTreeWidgetItem* GetDummyElement() const { return m_dummyItem; }

    // Shows a positive count behind the item's label, when the options show counts.
    void addCount(int count);
    // Counts the node again and rewrites the count behind its label when the count arrives; a
    // node's own may be gone by then (a dropped node counts its parent).
    static void refreshCount(ATreeElement* node);
    // The node shows a count that refreshCount rewrites.
    bool CountRefreshes() const;
    // Once a project has been read, where nothing was counted: the count behind the label, and
    // no expand button when there is nothing below, as a node that counts its children shows
    // them when it is made. Nothing for a node that does not count.
    virtual void SettleCountAfterLoad() {}
    // Rewrites the count behind the label, when the node shows one.
    void ShowCount(int count);

    // The common tail of every single node's context menu: the connect commands and help.
    void AppendConnectMenu();

protected:
    // Element type and bit mask of the kind.
    void ApplyKind(const ATreeNodeKind& kind);
    // Changes the node's picture; an item it has shows the new image at once.
    void ShowPicture(int iconId, int imageIndex);
    // The common creation step with the kind's picture.
    bool CreateItem(AWorkTree* tree, const QString& label, const ATreeNodeKind& kind, ATreeElement* parent);
    // The work bar of the running program and the tool states of its main frame, or null.
    static CWorkBar* WorkBar();
    static ToolStates* Tools();
    // True when folders count their children: the CheckChild option is "1" and no project file
    // is being read.
    static bool CountsChildren();
    // Switches one of the main frame's tool states on, after the focus default.
    static void SwitchOn(ToolFlag flag);
    // Appends a separator and the commands to the work bar's popup menu.
    static void AppendMenuGroup(std::initializer_list<int> commands);
    static void AppendMenuGroup(std::span<const int> commands);
    // Makes the node's item the tree's selected item.
    void SelectOwnItem();

private:
    QTreeWidgetItem* m_item = nullptr;
    QTreeWidgetItem* m_parentItem = nullptr;
    int m_countShown = 0;
    int m_shownCount = 0;
    AConnection* m_connection = nullptr;
    long m_bitMask = 0;
    ATreeElement* m_parentElement = nullptr;
    int m_imageIndex = -1;
    int m_iconId = -1;
    AWorkTree* m_tree = nullptr;
    int m_status = 1;
    int m_loaded = 0;
    QString m_title;
    QTreeWidgetItem* m_dummyItem = nullptr;
    QString* m_host = nullptr;
    QString* m_port = nullptr;
    QString* m_user = nullptr;
    QString* m_password = nullptr;
    QString* m_database = nullptr;
    QString m_schema;
    QString m_object;
    QString m_objectSchema;
    QString m_projectIndicator;
    QString m_unreadablePassword;
    int m_type = 0;
    int m_expandBlocked = 0;
    int m_clone = 0;
    QString m_className;
    StoredParameters m_parameters;
    const std::uint64_t m_serial;
};
