#pragma once

#include <QList>
#include <QPointer>

class AChildFrm;
class QMdiArea;

// The open documents of the workspace, walked once: each document window answers for its
// document (whether it is modified, how it is saved). Built on the stack by its user.
class CDocumentList {
public:
    // The document windows of the area in its window order; the walk starts at the first.
    explicit CDocumentList(const QMdiArea* area);

    // The document at the position, then the position moves on; null at the end. A window that
    // went away while the list was walked is passed over.
    AChildFrm* GetNextDocument();

private:
    QList<QPointer<AChildFrm>> m_documents;
    qsizetype m_position = 0;
};
