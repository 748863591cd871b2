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
</TS>
