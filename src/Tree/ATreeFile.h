#pragma once

#include "Tree/ATreeElement.h"
#include "Tree/ATreeNodeClass.h"

// A link to a file on disk. A double click opens the file in an SQL editor; pictures and music
// files offer the image viewer and the player.
class ATreeFile : public ATreeElement {
    KORVANE_TREE_ELEMENT(ATreeFile)
public:
    enum FileKind : int { KindOther = -1, KindMusic = 1, KindPicture = 2 };

    // An empty file node, as the project file creates it.
    ATreeFile();
    explicit ATreeFile(const QString& path);

    void OnDblclk() override;
    void OnRClick() override;
    void OnSetFocus() override;
    bool Create(AWorkTree* tree, ATreeElement* parent) override;
    ATreeElement* Clone(ATreeElement* parent, AConnection* connection) override;
    // The path comes back from parameter 0; element type 3, bit mask 4, loaded.
    void InitializeClass(const QStringList* parameters) override;

    const QString& GetPath() const { return m_path; }
    void SetPath(const QString& path);
    // The extension and file kind of the title.
    void SetExtension();
    const QString& GetExtension() const { return m_extension; }
    int GetFileKind() const { return m_fileKind; }
    const QString& GetFileName() const { return m_fileName; }

private:
    QString m_path;
    QString m_fullText;
    QString m_fileName;
    QString m_extension;
    int m_fileKind = KindOther;
};
