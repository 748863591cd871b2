#include "Frames/AViewContainer.h"

#include "Frames/AChildFrm.h"
#include "Tree/ATreeElement.h"
#include "Tree/CWorkBar.h"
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
    // The work bar's selected node is what the window works on: it names the window and gives
    // it its connection. Fetching it makes the node current, as a click would.
    CWorkBar* workBar = CWorkBar::Instance();
    ATreeElement* node = workBar != nullptr ? workBar->GetSelectedElement() : nullptr;
    HandOverState* state = HandOverState::Application();
    if (state != nullptr) {
        QString& shortTitle = state->GetShortForContainer();
        if (!shortTitle.isEmpty()) {
            m_title = shortTitle;
        } else if (node != nullptr) {
            TitleFromNode(*node, state->GetModifyObject() != 0);
        }
        state->GetViewContainerList().AddHead(this);
        shortTitle.clear();
    }
    if (node != nullptr) {
        m_connection = node->GetConnection();
    }
}

void AViewContainer::TitleFromNode(ATreeElement& node, bool altering) {
    m_type = node.GetType();
    const QString* schemaName = node.GetSchema();
    const QString schema = schemaName != nullptr ? *schemaName : QString();
    const QString* objectName = altering ? node.GetObjectA() : nullptr;
    QString object = objectName != nullptr ? *objectName : QString();
    if (object.isEmpty()) {
        object = Strings::load(StringId::UndefinedObject);
    }
    // The schema and object members stay empty: the window's editor names its object itself.
    m_title = schema.isEmpty() ? object : schema + u'.' + object;
}

AViewContainer::~AViewContainer() {
    if (HandOverState* state = HandOverState::Application(); state != nullptr) {
        state->GetViewContainerList().Remove(this);
    }
}

void AViewContainer::SetInternalIdentifier(const QString& schema, const QString& object) {
    m_schema = schema;
    m_object = object;
}

void AViewContainer::SetNewTitle(const QString& schema, const QString& object) {
    m_schema = schema;
    m_object = object;
    m_title = schema.isEmpty() ? object : schema + u'.' + object;
}
