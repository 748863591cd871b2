#include "Settings/Preferences/XmlDeclaration.h"

#include <gtest/gtest.h>

TEST(XmlDeclaration, ReadsThePseudoAttributesAsTheGrammarWritesThem) {
    struct Case {
        const char* what;
        QByteArray bytes;
        bool present;
        QString version;
        QString encoding;
        QString standalone;
    };
    const Case cases[] = {
        {"all three in double quotes",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"no\"?><r/>", true, "1.0", "ISO-8859-1",
         "no"},
        {"single quotes, blanks and line breaks around the equals signs",
         "<?xml\tversion = '1.1'\r\n encoding\n=\t'UTF-8'?><r/>", true, "1.1", "UTF-8", ""},
        {"after a byte order mark", "\xEF\xBB\xBF<?xml version=\"1.0\"?><r/>", true, "1.0", "", ""},
        {"a quote of the other kind belongs to the value", "<?xml version=\"1'0\" encoding='a\"b'?>", true,
         "1'0", "a\"b", ""},
        {"an empty value", "<?xml version=\"\"?>", true, "", "", ""},
        {"a name that only begins with the attribute's is another attribute",
         "<?xml versions=\"2\" version=\"1.0\"?>", true, "1.0", "", ""},
        {"a name not after a blank is no attribute", "<?xml x-version=\"2\" aversion=\"3\"?>", true, "", "",
         ""},
        {"a value may not run over a line break", "<?xml version=\"1.\n0\" encoding=\"UTF-8\"?>", true, "",
         "UTF-8", ""},
        {"an unquoted or unclosed value is none", "<?xml version=1.0 encoding=\"UTF-8?>", true, "", "", ""},
        {"the first well-formed one counts", "<?xml version \"9\" version=\"1.0\" version=\"2.0\"?>", true,
         "1.0", "", ""},
        {"a processing instruction is no declaration", "<?xml-stylesheet version=\"1.0\"?><r/>", false, "",
         "", ""},
        {"no declaration", "<r version=\"1.0\"/>", false, "", "", ""},
        {"a declaration never closed", "<?xml version=\"1.0\"", false, "", "", ""},
    };
    for (const Case& c : cases) {
        const XmlDeclaration declaration = XmlDeclaration::read(c.bytes);
        EXPECT_EQ(declaration.present, c.present) << c.what;
        EXPECT_EQ(declaration.version, c.version) << c.what;
        EXPECT_EQ(declaration.encoding, c.encoding) << c.what;
        EXPECT_EQ(declaration.standalone, c.standalone) << c.what;
    }
}
