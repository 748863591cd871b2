#pragma once

// The document behind a document window, as the window asks about it before it closes.
class FrameDocument {
public:
    virtual ~FrameDocument() = default;
    virtual bool IsDocumentModified() const = 0;
    // False when the save failed or the user cancelled it.
    virtual bool SaveDocument() = 0;
};
