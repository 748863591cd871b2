#pragma once

#include "platform/TemplateIds.h"

#include <QCoreApplication>
#include <QString>

// The application's template openers as nodes and helpers reach them: the document of the kind
// opened in a new window, after the opener stored what the window takes (HandOverState). The
// application object implements it.
class TemplateOpeners {
public:
    virtual ~TemplateOpeners() = default;

    // False when the window could not be opened; a path opens that file in it.
    virtual bool OpenTemplate(TemplateKind kind, const QString* path = nullptr) = 0;

    // The running application's openers; null when no application that has them runs.
    static TemplateOpeners* Application() {
        return dynamic_cast<TemplateOpeners*>(QCoreApplication::instance());
    }
};
