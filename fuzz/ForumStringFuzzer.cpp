// The forum's title escapes on any text: decoding reads each entity once and never lengthens the
// text; a title escaped for storing holds no bare "<", ">" or double quote and decodes back to what
// was typed; a text without "&" decodes to itself.

#include "DBUtilities/AUtilText.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = FuzzInput::Text(data, size);
    const AUtilText util;

    QString decoded = text;
    util.ChangeForumStringForDisplay(&decoded);
    FuzzInput::Require(decoded.size() <= text.size());
    FuzzInput::Require(text.contains(u'&') || decoded == text);

    const QString stored = util.ForumStringForStore(text);
    FuzzInput::Require(!stored.contains(u'<') && !stored.contains(u'>') && !stored.contains(u'"'));
    QString shown = stored;
    util.ChangeForumStringForDisplay(&shown);
    FuzzInput::Require(shown == text);
    return 0;
}
