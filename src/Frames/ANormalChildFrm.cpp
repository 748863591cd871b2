#include "Frames/ANormalChildFrm.h"

ANormalChildFrm::ANormalChildFrm(QWidget* parent) : AChildFrm(parent) {
    setObjectName(QStringLiteral("ANormalChildFrm"));
}
