#include "Frames/AViewContainer.h"

#include "Frames/AChildFrm.h"
#include "Tree/HandOverState.h"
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
    HandOverState* state = HandOverState::Application();
    if (state == nullptr) {
        return;
    }
    // The selected node of the work bar names the object once the work bar is there; until
    // then a window is titled by its opener's short title or stays an empty document.
    QString& shortTitle = state->GetShortForContainer();
    if (!shortTitle.isEmpty()) {
        m_title = shortTitle;
    }
    state->GetViewContainerList().AddHead(this);
    shortTitle.clear();
}

AViewContainer::~AViewContainer() {
    if (HandOverState* state = HandOverState::Application(); state != nullptr) {
        state->GetViewContainerList().Remove(this);
    }
}

void AViewContainer::SetNewTitle(const QString& schema, const QString& object) {
    m_schema = schema;
    m_object = object;
    m_title = schema.isEmpty() ? object : schema + u'.' + object;
}
