#pragma once

#include "Frames/AScrollView.h"
#include "platform/CommandIds.h"

class CImgViewerDoc;
class QPainter;
class QPagedPaintDevice;

// Shows the document's picture at its natural size in a scrolling window; transparent parts and
// the area around the picture show the window colour. Prints at the size the picture has on
// the screen.
class CImgViewerView : public AScrollView {
    Q_OBJECT
public:
    enum Command {
        FilePrint = CommandId::FrameworkPrint,
        FilePrintDirect = CommandId::FrameworkPrintDirect,
        FilePrintPreview = CommandId::FrameworkPrintPreview
    };

    explicit CImgViewerView(CImgViewerDoc* document, QWidget* parent = nullptr);

    CImgViewerDoc* GetDocument() const { return m_document; }
    // Sizes the scrolled area to the picture (nothing to scroll without one).
    void OnUpdate();
    // Draws the picture on the window colour at (0, 0) of the painter.
    void OnDraw(QPainter& painter) const;
    // Draws on a device of the given resolution: screen pixels become device pixels, so the
    // picture keeps the size it has on the screen.
    void RenderAt(QPainter& painter, QSize deviceDotsPerInch) const;
    // Prints one page at the picture's screen size.
    void PrintPicture(QPagedPaintDevice& printer) const;

    bool OnCommand(int commandId) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;
    ACommandTarget* GetDocumentTarget() override;

private:
    void OnFilePrint(bool direct);
    void OnFilePrintPreview();

    CImgViewerDoc* m_document;
};
