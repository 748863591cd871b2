#include "DBUtilities/AUtil.h"
#include "Dialogs/Controls/TrayBalloon/CTBalloon.h"
#include "platform/Strings.h"

void AUtil::ShowHint(const QString* text, int tall) const {
    auto* balloon = new CTBalloon(150, tall != 0 ? 100 : 50);
    balloon->SetText(text ? *text : QString());
    balloon->SetLifeTime(4);
    // The balloon deletes itself when it has sunk, also when it could not be shown.
    if (!balloon->CreateAndShow())
        balloon->deleteLater();
}

void AUtil::ShowHint(int stringId, int tall) const {
    const QString text = Strings::load(stringId);
    ShowHint(&text, tall);
}
