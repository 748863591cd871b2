<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Strings</name>
    <message>
        <source>&lt;none&gt;</source>
        <comment>309</comment>
        <translation>&lt;keine&gt;</translation>
    </message>
    <message>
        <source>If you want to popup a special startup connection dialog, please select a preferred database.
The option &apos;Show Connectiondialog at Startup ?&apos; will be unchecked.</source>
        <comment>357</comment>
        <translation>Wenn beim Start ein bestimmter Verbindungsdialog erscheinen soll, wählen Sie bitte eine bevorzugte Datenbank.
Die Option &apos;Verbindungsdialog beim Start zeigen ?&apos; wird ausgeschaltet.</translation>
    </message>
    <message>
        <source>(default)</source>
        <comment>463</comment>
        <translation>(Standard)</translation>
    </message>
    <message>
        <source>Preferences</source>
        <comment>550</comment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>An error occurred during creation of output transcoder</source>
        <comment>708</comment>
        <translation>Beim Anlegen des Ausgabe-Transcoders ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>Preferencefile could not be save. Perhaps it is marked as read-only.</source>
        <comment>709</comment>
        <translation>Die Einstellungsdatei konnte nicht gespeichert werden. Vielleicht ist sie schreibgeschützt.</translation>
    </message>
    <message>
        <source>The changes of option &quot;Simulate Toolbar background ...&quot; will be activated after the next programstart.</source>
        <comment>738</comment>
        <translation>Die Änderung der Option &quot;Hintergrund der Werkzeugleiste simulieren ...&quot; wird beim nächsten Programmstart wirksam.</translation>
    </message>
    <message>
        <source>The changes of option &quot;Draw WindowsXP Menustyle ...&quot; will be activated after the next programstart.</source>
        <comment>740</comment>
        <translation>Die Änderung der Option &quot;Menüs im Windows-XP-Stil zeichnen ...&quot; wird beim nächsten Programmstart wirksam.</translation>
    </message>
    <message>
        <source>KorvaneSQL has activated the trace. Your tracefile will be located at %s/%s.</source>
        <comment>913</comment>
        <translation>KorvaneSQL hat die Ablaufverfolgung eingeschaltet. Die Protokolldatei liegt unter %s/%s.</translation>
    </message>
    <message>
        <source>The german language library could not be found.
Instead of the user defined language the standard language english will be loaded.</source>
        <comment>917</comment>
        <translation>Die deutsche Sprachbibliothek wurde nicht gefunden.
Statt der gewählten Sprache wird die Standardsprache Englisch geladen.</translation>
    </message>
    <message>
        <source>KorvaneSQL has not be installed correctly.

Could not load preference file. Please reinstall KorvaneSQL.</source>
        <comment>5000</comment>
        <translation>KorvaneSQL ist nicht richtig installiert.

Die Einstellungsdatei konnte nicht geladen werden. Bitte installieren Sie KorvaneSQL neu.</translation>
    </message>
    <message>
        <source>KorvaneSQL Error</source>
        <comment>5001</comment>
        <translation>KorvaneSQL Fehler</translation>
    </message>
    <message>
        <source>The preference file has been changed by another program.
 Would you like to reload the preferences ? </source>
        <comment>5003</comment>
        <translation>Die Einstellungsdatei wurde von einem anderen Programm geändert.
 Möchten Sie die Einstellungen neu laden ? </translation>
    </message>
    <message>
        <source>KorvaneSQL Question</source>
        <comment>5004</comment>
        <translation>KorvaneSQL Frage</translation>
    </message>
    <message>
        <source>KorvaneSQL Information</source>
        <comment>5005</comment>
        <translation>KorvaneSQL Information</translation>
    </message>
    <message>
        <source>Maximal stored connections reached.</source>
        <comment>5006</comment>
        <translation>Die größte Zahl gespeicherter Verbindungen ist erreicht.</translation>
    </message>
    <message>
        <source>Tag %s not found. The Preference might be corrupted.</source>
        <comment>5016</comment>
        <translation>Element %s nicht gefunden. Die Einstellungsdatei ist vielleicht beschädigt.</translation>
    </message>
    <message>
        <source>Could not read filestatistic and/or file. Perhaps file has been moved or deleted.</source>
        <comment>5020</comment>
        <translation>Dateistatus und/oder Datei konnten nicht gelesen werden. Vielleicht wurde die Datei verschoben oder gelöscht.</translation>
    </message>
    <message>
        <source>The preference file is not well formed. Could not load preference file.</source>
        <comment>5040</comment>
        <translation>Die Einstellungsdatei ist nicht wohlgeformt. Die Einstellungsdatei konnte nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>APropertyPage</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Fonts and Colors</source>
        <translation>Schriften und Farben</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Date Format :</source>
        <translation>Datumsformat :</translation>
    </message>
    <message>
        <source>Show Connectiondialog at Startup ?</source>
        <translation>Verbindungsdialog beim Start zeigen ?</translation>
    </message>
    <message>
        <source>Preferred database :</source>
        <translation>Bevorzugte Datenbank :</translation>
    </message>
    <message>
        <source>Simulate Toolbar background (Windows 95/98)</source>
        <translation>Hintergrund der Werkzeugleiste nachbilden (Windows 95/98)</translation>
    </message>
    <message>
        <source>Draw Windows XP Menustyle</source>
        <translation>Menüs im Windows-XP-Stil zeichnen</translation>
    </message>
    <message>
        <source>KorvaneSQL allows only one instance</source>
        <translation>KorvaneSQL erlaubt nur eine Instanz</translation>
    </message>
    <message>
        <source>Views always maximized</source>
        <translation>Ansichten immer maximiert</translation>
    </message>
    <message>
        <source>Navigation Tree</source>
        <translation>Navigationsbaum</translation>
    </message>
    <message>
        <source>Always check depending childs in tree control ?</source>
        <translation>Untergeordnete Elemente im Baum immer prüfen ?</translation>
    </message>
    <message>
        <source>Show count of depending childs in tree control ?</source>
        <translation>Anzahl untergeordneter Elemente im Baum zeigen ?</translation>
    </message>
    <message>
        <source>(Attention ! This option will affect the performance of
expanding and collapsing the working tree)</source>
        <translation>(Achtung ! Diese Option beeinflusst die Geschwindigkeit beim
Aus- und Einklappen des Arbeitsbaums)</translation>
    </message>
    <message>
        <source>Sql Browser</source>
        <translation>SQL-Browser</translation>
    </message>
    <message>
        <source>Generate (Select * ...)</source>
        <translation>Erzeugen (Select * ...)</translation>
    </message>
    <message>
        <source>Generate (Select field1, ...)</source>
        <translation>Erzeugen (Select field1, ...)</translation>
    </message>
    <message>
        <source>Debug and profiling </source>
        <translation>Debuggen und Profiling </translation>
    </message>
    <message>
        <source>Switch WatchDog On</source>
        <translation>WatchDog einschalten</translation>
    </message>
    <message>
        <source>Profile in milliseconds</source>
        <translation>Profiling in Millisekunden</translation>
    </message>
    <message>
        <source>Profile in ticks</source>
        <translation>Profiling in Ticks</translation>
    </message>
    <message>
        <source>Knowledge Base</source>
        <translation>Wissensdatenbank</translation>
    </message>
    <message>
        <source>Check internet connection</source>
        <translation>Internetverbindung prüfen</translation>
    </message>
    <message>
        <source>Output &amp;&amp; Debug Window</source>
        <translation>Ausgabe- &amp;&amp; Debugfenster</translation>
    </message>
    <message>
        <source>Syntax Highlighting</source>
        <translation>Syntaxhervorhebung</translation>
    </message>
    <message>
        <source>Fonttype :</source>
        <translation>Schriftart :</translation>
    </message>
    <message>
        <source>Fontheight :</source>
        <translation>Schriftgröße :</translation>
    </message>
    <message>
        <source>Comments :</source>
        <translation>Kommentare :</translation>
    </message>
    <message>
        <source>Reserved Keywords :</source>
        <translation>Reservierte Schlüsselwörter :</translation>
    </message>
    <message>
        <source>Strings :</source>
        <translation>Zeichenketten :</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>Zahlen:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operatoren:</translation>
    </message>
    <message>
        <source>Preprocessor:</source>
        <translation>Präprozessor:</translation>
    </message>
    <message>
        <source>Sourcetype</source>
        <translation>Quelltextart</translation>
    </message>
    <message>
        <source>ASP</source>
        <translation>ASP</translation>
    </message>
    <message>
        <source>Basic (Visual)</source>
        <translation>Basic (Visual)</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>C/C++</source>
        <translation>C/C++</translation>
    </message>
    <message>
        <source>DCL (Autocad)</source>
        <translation>DCL (Autocad)</translation>
    </message>
    <message>
        <source>Fortran</source>
        <translation>Fortran</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>InstallShield</source>
        <translation>InstallShield</translation>
    </message>
    <message>
        <source>Java</source>
        <translation>Java</translation>
    </message>
    <message>
        <source>JSP</source>
        <translation>JSP</translation>
    </message>
    <message>
        <source>LISP (Autocad)</source>
        <translation>LISP (Autocad)</translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation>Pascal</translation>
    </message>
    <message>
        <source>Perl</source>
        <translation>Perl</translation>
    </message>
    <message>
        <source>PHP</source>
        <translation>PHP</translation>
    </message>
    <message>
        <source>PL/SQL</source>
        <translation>PL/SQL</translation>
    </message>
    <message>
        <source>Python</source>
        <translation>Python</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressourcen</translation>
    </message>
    <message>
        <source>REXX</source>
        <translation>REXX</translation>
    </message>
    <message>
        <source>SGML</source>
        <translation>SGML</translation>
    </message>
    <message>
        <source>ShellScript</source>
        <translation>Shellskript</translation>
    </message>
    <message>
        <source>SIOD</source>
        <translation>SIOD</translation>
    </message>
    <message>
        <source>SQL</source>
        <translation>SQL</translation>
    </message>
    <message>
        <source>TCL</source>
        <translation>TCL</translation>
    </message>
    <message>
        <source>TeX</source>
        <translation>TeX</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Keine auswählen</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Tabulatoren</translation>
    </message>
    <message>
        <source>Insert &amp;tabs</source>
        <translation>&amp;Tabulatoren einfügen</translation>
    </message>
    <message>
        <source>Insert &amp;spaces</source>
        <translation>&amp;Leerzeichen einfügen</translation>
    </message>
    <message>
        <source>Size :</source>
        <translation>Größe :</translation>
    </message>
    <message>
        <source>S&amp;how tabs</source>
        <translation>Tabulatoren ze&amp;igen</translation>
    </message>
    <message>
        <source>Indent brackets</source>
        <translation>Klammern einrücken</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Ansi style</source>
        <translation>ANSI-Stil</translation>
    </message>
    <message>
        <source>Gnu style</source>
        <translation>GNU-Stil</translation>
    </message>
    <message>
        <source>&amp;Auto indent</source>
        <translation>&amp;Automatisch einrücken</translation>
    </message>
    <message>
        <source>Indentation</source>
        <translation>Einrückung</translation>
    </message>
    <message>
        <source>End of line</source>
        <translation>Zeilenende</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>DOS</source>
        <translation>DOS</translation>
    </message>
    <message>
        <source>UNIX</source>
        <translation>UNIX</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Kompatibilität</translation>
    </message>
    <message>
        <source>&amp;Word wrapping</source>
        <translation>&amp;Zeilenumbruch</translation>
    </message>
    <message>
        <source>Show selection &amp;margin</source>
        <translation>Aus&amp;wahlrand zeigen</translation>
    </message>
    <message>
        <source>&amp;Backspace at start of line</source>
        <translation>&amp;Rücktaste am Zeilenanfang</translation>
    </message>
    <message>
        <source>&amp;Space before left paranthese</source>
        <translation>Leerzeichen &amp;vor öffnender Klammer</translation>
    </message>
</context>
<context>
    <name>CLBTabDemoPropSheet</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
