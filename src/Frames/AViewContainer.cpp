#include "Frames/AViewContainer.h"

#include "Frames/AChildFrm.h"
#include "Shell/CKorvaneApp.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QWidget>

namespace {

// The document window around the view: its child frame, which holds the view below its bars.
QWidget* windowOf(QWidget* view) {
    QWidget* frame = AChildFrm::FrameOf(view);
    return frame != nullptr ? frame : view->parentWidget();
}

} // namespace

AViewContainer::AViewContainer(QWidget* view)
    : m_view(view), m_title(Strings::load(StringId::EmptyDocument)), m_window(windowOf(view)) {
    CKorvaneApp* app = CKorvaneApp::Instance();
    if (app == nullptr) {
        return;
    }
    // The selected node of the work bar names the object once the work bar is there; until
    // then a window is titled by its opener's short title or stays an empty document.
    QString& shortTitle = app->State().GetShortForContainer();
    if (!shortTitle.isEmpty()) {
        m_title = shortTitle;
    }
    app->State().GetViewContainerList().AddHead(this);
    shortTitle.clear();
}

AViewContainer::~AViewContainer() {
    if (CKorvaneApp* app = CKorvaneApp::Instance(); app != nullptr) {
        app->State().GetViewContainerList().Remove(this);
    }
}

void AViewContainer::SetNewTitle(const QString& schema, const QString& object) {
    m_schema = schema;
    m_object = object;
    m_title = schema.isEmpty() ? object : schema + u'.' + object;
}
