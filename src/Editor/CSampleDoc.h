#pragma once

#include "Editor/CCrystalTextBuffer.h"
#include "Frames/ADocument.h"
#include "Frames/FrameDocument.h"

#include <QFont>
#include <QList>
#include <QPointer>

class ATreeElement;
class CSampleView;
class QWidget;

// The document of every SQL and source editor window: the text buffer its editor views show, the
// font they use, the text a new window starts with (from the node it is opened on, a file, the
// debugger's request or the statement handed over for browsing), the window title, and saving.
// In a browse window the result grid is the document's second view.
class CSampleDoc : public ADocument, public FrameDocument {
    Q_OBJECT
public:
    // The buffer tells its document when its modified state changes.
    class CSampleTextBuffer : public CCrystalTextBuffer {
    public:
        explicit CSampleTextBuffer(CSampleDoc* document) : m_document(document) {}
        void SetModified(bool modified) override;

    private:
        CSampleDoc* m_document;
    };

    // The font comes from the editor options as they are now.
    explicit CSampleDoc(QObject* parent = nullptr);
    ~CSampleDoc() override;

    CSampleTextBuffer& GetTextBuffer() { return m_buffer; }
    const QFont& GetEditorFont() const { return m_font; }

    // The views in the order they were made: the editor first, a result grid second.
    void AddView(QWidget* view);
    QWidget* GetView(int index) const;
    // The result grid of a browse window, or null.
    QWidget* GetSecondView() const { return GetView(1); }
    void SetActiveView(CSampleView* view) { m_editView = view; }
    CSampleView* GetEditView() const { return m_editView; }

    // The title the window shows: the kind's own title for a document opened on a node.
    void SetTitle(const QString& title) override;
    bool OnNewDocument() override;
    // A project file goes to the work bar and opens no window (false); any other file is loaded.
    bool OnOpenDocument(const QString& path) override;
    // The file the document was opened from or saved to; its title names it.
    void SetPathName(const QString& path);
    const QString& GetPathName() const { return m_path; }
    int IsFileBacked() const { return m_fileBacked; }
    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified) { m_modified = modified; }
    void DeleteContents();

    // Save (asking for a name the first time) and Save As (always asking): false when the user
    // cancelled or the file could not be written, which is shown with the path and the reason;
    // the document then stays as it was.
    bool Save(bool askForName);

    // FrameDocument: what the window asks before it closes.
    bool IsDocumentModified() const override { return m_modified; }
    bool SaveDocument() override { return Save(false); }
    // The result grid's session: asked through the editor view.
    bool EndUncommittedWork(const std::function<void()>& resume) override;

    bool OnCommand(int commandId) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;

private:
    bool NewDocumentFromNode(ATreeElement& node);
    bool NewDocumentWithoutNode();
    bool LoadText(const QString& text);
    void ShowTitle(const QString& title);
    QWidget* WindowOfViews() const;
    void ToggleReadOnly();
    void ToggleLineNumbers();

    CSampleTextBuffer m_buffer{this};
    QFont m_font;
    QList<QPointer<QWidget>> m_views;
    QPointer<CSampleView> m_editView;
    QString m_path;
    int m_fileBacked = 0;
    bool m_modified = false;
};
