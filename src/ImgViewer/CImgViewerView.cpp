#include "ImgViewer/CImgViewerView.h"

#include "ImgViewer/CImgViewerDoc.h"
#include "platform/gui/PrintModule.h"

#include <QPagedPaintDevice>
#include <QPaintEvent>
#include <QPainter>

namespace {

// The scrolled area: the picture at its pixel size.
class PictureArea : public QWidget {
public:
    explicit PictureArea(const CImgViewerView& view) : m_view(view) { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        m_view.OnDraw(painter);
    }

private:
    const CImgViewerView& m_view;
};

} // namespace

CImgViewerView::CImgViewerView(CImgViewerDoc* document, QWidget* parent)
    : AScrollView(parent), m_document(document) {
    setObjectName(QStringLiteral("CImgViewerView"));
    // Outside the picture the window colour shows.
    QPalette colours = viewport()->palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Base));
    viewport()->setPalette(colours);
    viewport()->setAutoFillBackground(true);
    setWidget(new PictureArea(*this));
    setWidgetResizable(false);
    OnUpdate();
}

void CImgViewerView::OnUpdate() {
    const bool picture = m_document != nullptr && m_document->HasPicture();
    widget()->resize(picture ? m_document->GetPixelSize() : QSize(0, 0));
    widget()->update();
}

void CImgViewerView::OnDraw(QPainter& painter) const {
    if (m_document == nullptr || !m_document->HasPicture()) {
        return;
    }
    const QRect area(QPoint(0, 0), m_document->GetPixelSize());
    painter.fillRect(area, palette().color(QPalette::Base));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(area, m_document->GetPicture());
}

void CImgViewerView::PrintPicture(QPagedPaintDevice& printer) const {
    QPainter painter(&printer);
    if (painter.isActive()) {
        const int resolution = PrintModule::Calls().resolution(printer);
        RenderAt(painter, {resolution, resolution});
    }
}

void CImgViewerView::RenderAt(QPainter& painter, QSize deviceDotsPerInch) const {
    const QSize screen = CImgViewerDoc::ScreenDotsPerInch();
    painter.save();
    painter.scale(double(deviceDotsPerInch.width()) / screen.width(),
                  double(deviceDotsPerInch.height()) / screen.height());
    OnDraw(painter);
    painter.restore();
}

bool CImgViewerView::OnCommand(int commandId) {
    switch (commandId) {
    case FilePrint:
        OnFilePrint(false);
        return true;
    case FilePrintDirect:
        OnFilePrint(true);
        return true;
    case FilePrintPreview:
        OnFilePrintPreview();
        return true;
    default:
        return AScrollView::OnCommand(commandId);
    }
}

bool CImgViewerView::OnUpdateCommand(int commandId, CommandState& state) {
    switch (commandId) {
    case FilePrint:
    case FilePrintDirect:
    case FilePrintPreview:
        state.enabled = m_document != nullptr && m_document->HasPicture();
        return true;
    default:
        return AScrollView::OnUpdateCommand(commandId, state);
    }
}

ACommandTarget* CImgViewerView::GetDocumentTarget() {
    return m_document;
}

void CImgViewerView::OnFilePrint(bool direct) {
    PrintModule::Calls().print(this, true, !direct,
                               [this](QPagedPaintDevice& printer) { PrintPicture(printer); });
}

void CImgViewerView::OnFilePrintPreview() {
    PrintModule::Calls().preview(this, true, [this](QPagedPaintDevice& printer) { PrintPicture(printer); });
}
