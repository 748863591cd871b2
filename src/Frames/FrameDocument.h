#pragma once

#include <functional>

// The document behind a document window, as the window asks about it before it closes.
class FrameDocument {
public:
    virtual ~FrameDocument() = default;
    virtual bool IsDocumentModified() const = 0;
    // False when the save failed or the user cancelled it.
    virtual bool SaveDocument() = 0;
    // Asks what becomes of the changes the window's database session has not committed; false
    // when the window is to stay open. A document without a session has nothing to ask. Where
    // the server's answer is needed first, the window stays open while it is awaited, and
    // `resume` runs on the window's thread once the window may close, to give the close again.
    virtual bool EndUncommittedWork(const std::function<void()>& /*resume*/) { return true; }
};
