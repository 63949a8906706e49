<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>velmora::BackupListModel</name>
    <message>
        <source>%1
Cannot be restored: %2.</source>
        <translation>%1
Kann nicht wiederhergestellt werden: %2.</translation>
    </message>
    <message>
        <source>(not recorded)</source>
        <translation>(nicht erfasst)</translation>
    </message>
    <message>
        <source>%1 (unusable)</source>
        <translation>%1 (unbrauchbar)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Size (bytes)</source>
        <translation>Größe (Bytes)</translation>
    </message>
</context>
<context>
    <name>velmora::Backups</name>
    <message>
        <source>it holds %1 bytes, a save of its kind at least %2</source>
        <translation>die Datei enthält %1 Bytes, ein Spielstand dieser Art aber mindestens %2</translation>
    </message>
    <message>
        <source>it holds %1 bytes, far more than a save</source>
        <translation>die Datei enthält %1 Bytes, weit mehr als ein Spielstand</translation>
    </message>
    <message>
        <source>Cannot restore the backup %1: %2.
%3 was not changed.</source>
        <translation>Die Sicherung %1 kann nicht wiederhergestellt werden: %2.
%3 wurde nicht verändert.</translation>
    </message>
    <message>
        <source>Cannot back up %1 before restoring it: %2.
It was not changed.</source>
        <translation>%1 kann vor dem Wiederherstellen nicht gesichert werden: %2.
Die Datei wurde nicht verändert.</translation>
    </message>
    <message>
        <source>Cannot restore %1: %2.
It was not changed.</source>
        <translation>%1 kann nicht wiederhergestellt werden: %2.
Die Datei wurde nicht verändert.</translation>
    </message>
    <message>
        <source>Restoring %1 failed part-way: %2.
It may be damaged; as it was before the restore, it is in %3.</source>
        <translation>Das Wiederherstellen von %1 ist mittendrin fehlgeschlagen: %2.
Die Datei ist möglicherweise beschädigt; ihr Stand vor dem Wiederherstellen liegt in %3.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>cannot create the backup folder %1</source>
        <translation>der Sicherungsordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot copy it to %1: %2</source>
        <translation>die Datei kann nicht nach %1 kopiert werden: %2</translation>
    </message>
</context>
<context>
    <name>velmora::Cards</name>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>die Datei ist kein gültiges JSON (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>it is a %1, not a %2</source>
        <translation>die Datei ist eine %1, keine %2</translation>
    </message>
    <message>
        <source>it is not a Velmora card</source>
        <translation>die Datei ist keine Velmora-Karte</translation>
    </message>
    <message>
        <source>it is of version %1; this Velmora reads version %2</source>
        <translation>die Datei hat Version %1; diese Version von Velmora liest Version %2</translation>
    </message>
    <message>
        <source>its field %1 holds no number</source>
        <translation>das Feld %1 der Datei enthält keine Zahl</translation>
    </message>
    <message>
        <source>it exists and is not a regular file</source>
        <translation>der Pfad existiert, ist aber keine reguläre Datei</translation>
    </message>
    <message>
        <source>player card</source>
        <translation>Spielerkarte</translation>
    </message>
    <message>
        <source>options card</source>
        <translation>Optionskarte</translation>
    </message>
    <message>
        <source>Master League card</source>
        <translation>Karte der Master League</translation>
    </message>
    <message>
        <source>it holds none of the fields of a %1</source>
        <translation>die Datei enthält keines der Felder einer %1</translation>
    </message>
    <message>
        <source>its name is no text</source>
        <translation>ihr Name ist kein Text</translation>
    </message>
</context>
<context>
    <name>velmora::ChangesWindow</name>
    <message>
        <source>&amp;Revert Field</source>
        <translation>Feld &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>Keine ungespeicherten Änderungen</translation>
    </message>
    <message>
        <source>Unsaved changes on the %1 tab: %2</source>
        <translation>Ungespeicherte Änderungen der Registerkarte %1: %2</translation>
    </message>
    <message>
        <source>saved %1</source>
        <translation>gespeichert %1</translation>
    </message>
    <message>
        <source>now %1</source>
        <translation>jetzt %1</translation>
    </message>
    <message>
        <source>%1 tab</source>
        <translation>Registerkarte %1</translation>
    </message>
    <message>
        <source>Unsaved changes of each tab, as its Save will write them:</source>
        <translation>Ungespeicherte Änderungen jeder Registerkarte, wie ihr Speichern sie schreibt:</translation>
    </message>
</context>
<context>
    <name>velmora::CodeList</name>
    <message>
        <source>Direct Negotiating</source>
        <translation>Direkt verhandeln</translation>
    </message>
    <message>
        <source>Instruct Scout</source>
        <translation>Scout beauftragen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamisch</translation>
    </message>
    <message>
        <source>Yen</source>
        <translation>Yen</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Dollar</source>
        <translation>Dollar</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Pfund</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Gering</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Regulär</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profi</translation>
    </message>
    <message>
        <source>Top Player</source>
        <translation>Topspieler</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 Min.</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 Min.</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 Min.</translation>
    </message>
    <message>
        <source>20 min</source>
        <translation>20 Min.</translation>
    </message>
    <message>
        <source>25 min</source>
        <translation>25 Min.</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 Min.</translation>
    </message>
</context>
<context>
    <name>velmora::Differences</name>
    <message>
        <source>ID %1</source>
        <translation>ID %1</translation>
    </message>
    <message>
        <source>face %1</source>
        <translation>Gesicht %1</translation>
    </message>
    <message>
        <source>hair %1</source>
        <translation>Haar %1</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 existiert nicht</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>aktiviert</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>nicht aktiviert</translation>
    </message>
    <message>
        <source>partly unlocked</source>
        <translation>teilweise freigeschaltet</translation>
    </message>
</context>
<context>
    <name>velmora::FileRefusal</name>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is far larger than a file of its kind</source>
        <translation>die Datei ist weit größer als jede Datei dieser Art</translation>
    </message>
    <message>
        <source>it was refused</source>
        <translation>die Datei wurde zurückgewiesen</translation>
    </message>
</context>
<context>
    <name>velmora::FolderOfferDialog</name>
    <message>
        <source>edit data</source>
        <translation>Editierdaten</translation>
    </message>
    <message>
        <source>options only</source>
        <translation>nur Optionen</translation>
    </message>
    <message>
        <source>Save Folders</source>
        <translation>Speicherordner</translation>
    </message>
    <message>
        <source>Looking for the game&apos;s save folders on this computer...</source>
        <translation>Die Speicherordner des Spiels auf diesem Computer werden gesucht...</translation>
    </message>
    <message>
        <source>Save folders found</source>
        <translation>Gefundene Speicherordner</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Spielstände</translation>
    </message>
    <message>
        <source>Last changed</source>
        <translation>Zuletzt geändert</translation>
    </message>
    <message>
        <source>No save folder was found on this computer. Choose Browse to look for it yourself.</source>
        <translation>Auf diesem Computer wurde kein Speicherordner gefunden. Wählen Sie „Durchsuchen“, um selbst danach zu suchen.</translation>
    </message>
    <message>
        <source>The game&apos;s save folders on this computer, best first. Choose the one to edit.</source>
        <translation>Die Speicherordner des Spiels auf diesem Computer, der passendste zuerst. Wählen Sie den Ordner, den Sie bearbeiten möchten.</translation>
    </message>
    <message>
        <source>Master League: %1</source>
        <translation>Master League: %1</translation>
    </message>
    <message>
        <source>Become a Legend: %1</source>
        <translation>Werde zur Legende: %1</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Wine %1</source>
        <translation>Wine %1</translation>
    </message>
    <message>
        <source>Wine prefix %1</source>
        <translation>Wine-Präfix %1</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <source>Cannot be opened: %1</source>
        <translation>Kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Added by you</source>
        <translation>Von Ihnen hinzugefügt</translation>
    </message>
    <message>
        <source>Add a Folder to the Search</source>
        <translation>Ordner zur Suche hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Use Folder</source>
        <translation>Ordner &amp;verwenden</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Add Folder...</source>
        <translation>Ordner &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Remove Folder</source>
        <translation>Ordner &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>velmora::InstructionWindow</name>
    <message>
        <source>At first starting we are clicking in </source>
        <translation>Beim ersten Start klicken Sie auf </translation>
    </message>
    <message>
        <source>Menu&gt;&gt;&gt;Browse Folder</source>
        <translation>Menü&gt;&gt;&gt;Ordner auswählen</translation>
    </message>
    <message>
        <source>we are choosing our folder with save of the game </source>
        <translation>und wählen den Ordner mit den Spielständen des Spiels aus </translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Beispiel:</translation>
    </message>
    <message>
        <source>C:\Documents and Settings\xxx\Moje dokumenty\Orlanda Soft\Golazo Pitch 6\save</source>
        <translation>C:\Documents and Settings\xxx\Eigene Dateien\Orlanda Soft\Golazo Pitch 6\save</translation>
    </message>
    <message>
        <source>Next we are choosing</source>
        <translation>Danach wählen Sie</translation>
    </message>
    <message>
        <source>in the bookmark Master League</source>
        <translation>auf der Registerkarte Master League</translation>
    </message>
    <message>
        <source>save from own masterleague</source>
        <translation>den Spielstand Ihrer eigenen Master League</translation>
    </message>
    <message>
        <source>we are dealing by analogy with the mode become and of legends </source>
        <translation>Beim Modus „Werde zur Legende“ gehen Sie genauso vor </translation>
    </message>
    <message>
        <source>Edit bin will embark automatically after demonstrating the correct folder</source>
        <translation>EDIT.bin wird automatisch geladen, sobald der richtige Ordner angegeben ist</translation>
    </message>
    <message>
        <source>The program is giving to the possibility :</source>
        <translation>Das Programm bietet folgende Möglichkeiten:</translation>
    </message>
    <message>
        <source>-Option.bin</source>
        <translation>-Option.bin</translation>
    </message>
    <message>
        <source>-Unclock Extra-Content</source>
        <translation>-Zusatzinhalte freischalten</translation>
    </message>
    <message>
        <source>-General Setting Game(Match Level,Match Time) + Speed Game Level</source>
        <translation>-Allgemeine Spieleinstellungen (Schwierigkeit, Spielzeit) + Spieltempo</translation>
    </message>
    <message>
        <source>Master League:</source>
        <translation>Master League:</translation>
    </message>
    <message>
        <source>General Setting (Match Level,Match time)</source>
        <translation>Grundeinstellungen (Schwierigkeit, Spielzeit)</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Master League Setting</source>
        <translation>Einstellungen Master League</translation>
    </message>
    <message>
        <source>-Classic Players</source>
        <translation>-Klassische Spieler</translation>
    </message>
    <message>
        <source>-Player Development</source>
        <translation>-Spielerentwicklung</translation>
    </message>
    <message>
        <source>-Currency Unit</source>
        <translation>-Währung</translation>
    </message>
    <message>
        <source>-Reset Prevention</source>
        <translation>-Reset-Schutz</translation>
    </message>
    <message>
        <source>-Transfer Fraquency</source>
        <translation>-Transferhäufigkeit</translation>
    </message>
    <message>
        <source>Become a Legend:</source>
        <translation>Werde zur Legende:</translation>
    </message>
    <message>
        <source>-Relink Face and Hair  (behind the help import face to Edit.bin)</source>
        <translation>-Gesicht und Haare zuweisen (per Gesichtsimport aus Edit.bin)</translation>
    </message>
    <message>
        <source>-Edit Abilities Player</source>
        <translation>-Fähigkeiten des Spielers bearbeiten</translation>
    </message>
    <message>
        <source>Velmora %1 </source>
        <translation>Velmora %1 </translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>-Negotiation</source>
        <translation>-Verhandlungen</translation>
    </message>
</context>
<context>
    <name>velmora::LauncherConfigs</name>
    <message>
        <source>it is not JSON (%1 at byte %2)</source>
        <translation>die Datei ist kein JSON (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>it holds no JSON object</source>
        <translation>die Datei enthält kein JSON-Objekt</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>die Datei ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>line %1 is not a setting</source>
        <translation>Zeile %1 ist keine Einstellung</translation>
    </message>
    <message>
        <source>line %1: the prefix&apos;s quotes do not close</source>
        <translation>Zeile %1: die Anführungszeichen des Präfixes werden nicht geschlossen</translation>
    </message>
</context>
<context>
    <name>velmora::MainWindow</name>
    <message>
        <source>Database Velmora version %1 </source>
        <translation>Datenbank Velmora, Version %1 </translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Browse Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Restore Backup...</source>
        <translation>Sicherung wiederherstellen...</translation>
    </message>
    <message>
        <source>Export %1...</source>
        <translation>%1 exportieren...</translation>
    </message>
    <message>
        <source>Import %1...</source>
        <translation>%1 importieren...</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Master League</source>
        <translation>Master League</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Auf gespeicherten Stand zurücksetzen</translation>
    </message>
    <message>
        <source>Cannot use the settings file %1.
The stored locations are not read, and none is stored until it is a regular file again.</source>
        <translation>Die Einstellungsdatei %1 kann nicht verwendet werden.
Die gespeicherten Pfade werden nicht gelesen, und es werden keine gespeichert, bis sie wieder eine reguläre Datei ist.</translation>
    </message>
    <message>
        <source>Put the backup of %1 made %2 back in its place?

The save as it is now is backed up first.</source>
        <translation>Die am %2 erstellte Sicherung von %1 wieder an ihren Platz setzen?

Der Spielstand wird vorher in seinem jetzigen Zustand gesichert.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>%1 was restored from %2.</source>
        <translation>%1 wurde aus %2 wiederhergestellt.</translation>
    </message>
    <message>
        <source>Database Velmora version %1
Copyright (c) Kordavin Tools. Free to use; no warranty.</source>
        <translation>Datenbank Velmora, Version %1
Copyright (c) Kordavin Tools. Kostenlos nutzbar; keine Gewährleistung.</translation>
    </message>
    <message>
        <source>Unsaved changes:%1

Save them before closing?</source>
        <translation>Ungespeicherte Änderungen:%1

Vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>OPTION</source>
        <translation>OPTIONEN</translation>
    </message>
    <message>
        <source>Extra-Content</source>
        <translation>Zusatzinhalte</translation>
    </message>
    <message>
        <source> Hairstyles</source>
        <translation> Frisuren</translation>
    </message>
    <message>
        <source> Balls</source>
        <translation> Bälle</translation>
    </message>
    <message>
        <source> Stadium Part</source>
        <translation> Stadionteile</translation>
    </message>
    <message>
        <source> Mode Expansion Kits</source>
        <translation> Moduserweiterungen</translation>
    </message>
    <message>
        <source> Wallpapers</source>
        <translation> Hintergründe</translation>
    </message>
    <message>
        <source> Team</source>
        <translation> Teams</translation>
    </message>
    <message>
        <source> Player</source>
        <translation> Spieler</translation>
    </message>
    <message>
        <source> Sounds</source>
        <translation> Klänge</translation>
    </message>
    <message>
        <source>GP Point</source>
        <translation>GP-Punkte</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Match Level</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Match Time</source>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <source>SpeedBox</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Speed Game Level</source>
        <translation>Spieltempo</translation>
    </message>
    <message>
        <source>General Setting</source>
        <translation>Grundeinstellungen</translation>
    </message>
    <message>
        <source>Match Level :</source>
        <translation>Schwierigkeit:</translation>
    </message>
    <message>
        <source>Match Time :</source>
        <translation>Spielzeit:</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Master League Setting</source>
        <translation>Einstellungen Master League</translation>
    </message>
    <message>
        <source>Negotiation :</source>
        <translation>Verhandlung:</translation>
    </message>
    <message>
        <source>Classic Players :</source>
        <translation>Klassische Spieler:</translation>
    </message>
    <message>
        <source>Player Development :</source>
        <translation>Spielerentwicklung:</translation>
    </message>
    <message>
        <source>Currency Unit :</source>
        <translation>Währung:</translation>
    </message>
    <message>
        <source>Reset Prevention :</source>
        <translation>Reset-Schutz:</translation>
    </message>
    <message>
        <source>Transfer Fraquency :</source>
        <translation>Transferhäufigkeit:</translation>
    </message>
    <message>
        <source>Open ML</source>
        <translation>ML öffnen</translation>
    </message>
    <message>
        <source>Become a Legend</source>
        <translation>Werde zur Legende</translation>
    </message>
    <message>
        <source>Face &amp; Hair Relink</source>
        <translation>Gesicht &amp; Haare</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Relink</source>
        <translation>Zuweisen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ShirtName</source>
        <translation>Trikotname</translation>
    </message>
    <message>
        <source>Save Ball</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Abilities</source>
        <translation>Fähigkeiten</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Angriff</translation>
    </message>
    <message>
        <source>Defence</source>
        <translation>Abwehr</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Stamina</source>
        <translation>Ausdauer</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Schnelligkeit</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Antritt</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Reaktion</translation>
    </message>
    <message>
        <source>Agility</source>
        <translation>Agilität</translation>
    </message>
    <message>
        <source>Dribble Accuracy</source>
        <translation>Dribbelpräzision</translation>
    </message>
    <message>
        <source>Dribble Speed</source>
        <translation>Dribbeltempo</translation>
    </message>
    <message>
        <source>Short Pass Accuracy</source>
        <translation>Kurzpasspräzision</translation>
    </message>
    <message>
        <source>Short Pass Speed</source>
        <translation>Kurzpasstempo</translation>
    </message>
    <message>
        <source>Long Pass Accuracy</source>
        <translation>Langpasspräzision</translation>
    </message>
    <message>
        <source>Long Pass Speed</source>
        <translation>Langpasstempo</translation>
    </message>
    <message>
        <source>Shot Accuracy</source>
        <translation>Schusspräzision</translation>
    </message>
    <message>
        <source>Shot Power</source>
        <translation>Schusskraft</translation>
    </message>
    <message>
        <source>Shot Technique</source>
        <translation>Schusstechnik</translation>
    </message>
    <message>
        <source>Free Kick Accuracy</source>
        <translation>Freistoßpräzision</translation>
    </message>
    <message>
        <source>Curving/Swerve</source>
        <translation>Effet</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Kopfball</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Sprung</translation>
    </message>
    <message>
        <source>Technique</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Aggresion</source>
        <translation>Aggression</translation>
    </message>
    <message>
        <source>Tenacity</source>
        <translation>Kampfgeist</translation>
    </message>
    <message>
        <source>Goalkeeper Skills</source>
        <translation>Torwartkönnen</translation>
    </message>
    <message>
        <source>TeamWork</source>
        <translation>Teamwork</translation>
    </message>
    <message>
        <source>Open BL</source>
        <translation>BL öffnen</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>Speicherordner</translation>
    </message>
    <message>
        <source>The folder that holds OPTION.bin</source>
        <translation>Der Ordner mit der Datei OPTION.bin</translation>
    </message>
    <message>
        <source>Hairstyles</source>
        <translation>Frisuren</translation>
    </message>
    <message>
        <source>Balls</source>
        <translation>Bälle</translation>
    </message>
    <message>
        <source>Stadium Part</source>
        <translation>Stadionteile</translation>
    </message>
    <message>
        <source>Mode Expansion Kits</source>
        <translation>Moduserweiterungen</translation>
    </message>
    <message>
        <source>Wallpapers</source>
        <translation>Hintergründe</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Klänge</translation>
    </message>
    <message>
        <source>Option file</source>
        <translation>Optionsdatei</translation>
    </message>
    <message>
        <source>OPTION.bin in the save folder</source>
        <translation>OPTION.bin im Speicherordner</translation>
    </message>
    <message>
        <source>Save the option file</source>
        <translation>Optionsdatei speichern</translation>
    </message>
    <message>
        <source>Master League Match Level</source>
        <translation>Schwierigkeit (Master League)</translation>
    </message>
    <message>
        <source>Master League Match Time</source>
        <translation>Spielzeit (Master League)</translation>
    </message>
    <message>
        <source>Negotiation</source>
        <translation>Verhandlung</translation>
    </message>
    <message>
        <source>Classic Players</source>
        <translation>Klassische Spieler</translation>
    </message>
    <message>
        <source>Player Development</source>
        <translation>Spielerentwicklung</translation>
    </message>
    <message>
        <source>Currency Unit</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Reset Prevention</source>
        <translation>Reset-Schutz</translation>
    </message>
    <message>
        <source>Transfer Frequency</source>
        <translation>Transferhäufigkeit</translation>
    </message>
    <message>
        <source>Save the Master League save</source>
        <translation>Spielstand der Master League speichern</translation>
    </message>
    <message>
        <source>Master League save file</source>
        <translation>Spielstanddatei der Master League</translation>
    </message>
    <message>
        <source>Open a Master League save</source>
        <translation>Spielstand der Master League öffnen</translation>
    </message>
    <message>
        <source>Player ID</source>
        <translation>Spieler-ID</translation>
    </message>
    <message>
        <source>The legend&apos;s player number in the edit data</source>
        <translation>Die Spielernummer der Legende in den Editierdaten</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Gesicht</translation>
    </message>
    <message>
        <source>Hair</source>
        <translation>Haare</translation>
    </message>
    <message>
        <source>Take the face and hair of another player</source>
        <translation>Gesicht und Haare eines anderen Spielers übernehmen</translation>
    </message>
    <message>
        <source>Accept Name</source>
        <translation>Namen bestätigen</translation>
    </message>
    <message>
        <source>Shirt Name</source>
        <translation>Trikotname</translation>
    </message>
    <message>
        <source>Accept Shirt Name</source>
        <translation>Trikotnamen bestätigen</translation>
    </message>
    <message>
        <source>Save the Become a Legend save</source>
        <translation>Spielstand von „Werde zur Legende“ speichern</translation>
    </message>
    <message>
        <source>Aggression</source>
        <translation>Aggression</translation>
    </message>
    <message>
        <source>Become a Legend save file</source>
        <translation>Spielstanddatei von „Werde zur Legende“</translation>
    </message>
    <message>
        <source>Open a Become a Legend save</source>
        <translation>Spielstand von „Werde zur Legende“ öffnen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Velmora shows the new language from its next start.</source>
        <translation>Velmora zeigt die neue Sprache ab dem nächsten Start an.</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Ändern...</translation>
    </message>
    <message>
        <source>Save them before opening another save folder?</source>
        <translation>Vor dem Öffnen eines anderen Speicherordners speichern?</translation>
    </message>
    <message>
        <source>Save them before restoring a backup of it?</source>
        <translation>Vor dem Wiederherstellen einer Sicherung speichern?</translation>
    </message>
    <message>
        <source>Show Changes</source>
        <translation>Änderungen anzeigen</translation>
    </message>
    <message>
        <source>
    %1 tab: %2
        (%3)</source>
        <translation>
    Registerkarte %1: %2
        (%3)</translation>
    </message>
    <message>
        <source>Transfer Fraquency</source>
        <translation>Transferhäufigkeit</translation>
    </message>
    <message>
        <source>%1 (unsaved)</source>
        <translation>%1 (nicht gespeichert)</translation>
    </message>
</context>
<context>
    <name>velmora::NoFilePanel</name>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>Nicht lesbar: %1</translation>
    </message>
</context>
<context>
    <name>velmora::OutsideChangeBar</name>
    <message>
        <source>Dismiss</source>
        <translation>Ausblenden</translation>
    </message>
</context>
<context>
    <name>velmora::Platform</name>
    <message>
        <source>This choice is not kept for the next start: the settings cannot be stored.
%1: %2.</source>
        <translation>Diese Auswahl bleibt nicht bis zum nächsten Start erhalten: Die Einstellungen können nicht gespeichert werden.
%1: %2.</translation>
    </message>
</context>
<context>
    <name>velmora::QtPlatform</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>velmora::RecordTab</name>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>%1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>%1 is shorter than a %2: it holds %3 bytes, a %2 holds at least %4 bytes.
The values past its end show as 0, and it cannot be saved.</source>
        <translation>%1 ist kürzer als eine %2: Die Datei enthält %3 Bytes, eine %2 mindestens %4 Bytes.
Die Werte nach ihrem Ende werden als 0 angezeigt, und sie kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Nothing to export: no %1 has been opened.</source>
        <translation>Nichts zu exportieren: Es wurde keine %1 geöffnet.</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>%1 exportieren</translation>
    </message>
    <message>
        <source>Velmora cards (*%1)</source>
        <translation>Velmora-Karten (*%1)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>%1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Open a %1 first: a %2 changes the open one.</source>
        <translation>Öffnen Sie zuerst eine %1: Eine %2 ändert die geöffnete Datei.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>%1 importieren</translation>
    </message>
    <message>
        <source>Velmora cards (*%1);;All Files (*)</source>
        <extracomment>A file filter: descriptions with their patterns in brackets, apart by ;;. Keep the patterns and the ;;.</extracomment>
        <translation>Velmora-Karten (*%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cannot import %1: %2.
Nothing was changed.</source>
        <translation>%1 kann nicht importiert werden: %2.
Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>Open BL</source>
        <translation>BL öffnen</translation>
    </message>
    <message>
        <source>Not File BL.bin</source>
        <translation>Datei BL.bin fehlt</translation>
    </message>
    <message>
        <source>Open ML</source>
        <translation>ML öffnen</translation>
    </message>
    <message>
        <source>Not File ML.bin

The chosen Master League save does not exist.</source>
        <translation>Datei ML.bin fehlt

Der gewählte Spielstand der Master League existiert nicht.</translation>
    </message>
    <message>
        <source>Not File OPTION.bin</source>
        <translation>Datei OPTION.bin fehlt</translation>
    </message>
    <message>
        <source>BL0x.bin (*.bin)|*.bin| All Files (*.*)|*.*</source>
        <extracomment>A file filter: descriptions and patterns take turns, apart by |. Keep the patterns and the |.</extracomment>
        <translation>BL0x.bin (*.bin)|*.bin| Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>ML0x.bin (*.bin)|*.bin| All Files (*.*)|*.*</source>
        <extracomment>A file filter: descriptions and patterns take turns, apart by |. Keep the patterns and the |.</extracomment>
        <translation>ML0x.bin (*.bin)|*.bin| Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>No Become a Legend save is open.</source>
        <translation>Kein Werde-zur-Legende-Spielstand ist geöffnet.</translation>
    </message>
    <message>
        <source>Become a Legend saves in the save folder:</source>
        <translation>Werde-zur-Legende-Spielstände im Speicherordner:</translation>
    </message>
    <message>
        <source>The save folder holds no Become a Legend save. Choose one with Open BL below.</source>
        <translation>Der Speicherordner enthält keinen Werde-zur-Legende-Spielstand. Wählen Sie einen mit „BL öffnen“ unten.</translation>
    </message>
    <message>
        <source>No Master League save is open.</source>
        <translation>Kein Master-League-Spielstand ist geöffnet.</translation>
    </message>
    <message>
        <source>Master League saves in the save folder:</source>
        <translation>Master-League-Spielstände im Speicherordner:</translation>
    </message>
    <message>
        <source>The save folder holds no Master League save. Choose one with Open ML below.</source>
        <translation>Der Speicherordner enthält keinen Master-League-Spielstand. Wählen Sie einen mit „ML öffnen“ unten.</translation>
    </message>
    <message>
        <source>Save them before opening another file?</source>
        <translation>Vor dem Öffnen einer anderen Datei speichern?</translation>
    </message>
    <message>
        <source>Drop them and revert to the saved file?</source>
        <translation>Verwerfen und zur gespeicherten Datei zurückkehren?</translation>
    </message>
    <message>
        <source>%1 was deleted or moved away (noticed at %2). A Save will not write it.</source>
        <translation>%1 wurde gelöscht oder verschoben (bemerkt um %2). Speichern schreibt die Datei nicht.</translation>
    </message>
    <message>
        <source>%1 is no longer a file (noticed at %2). It is not read, and a Save will not write into it.</source>
        <translation>%1 ist keine Datei mehr (bemerkt um %2). Sie wird nicht gelesen, und Speichern schreibt nicht hinein.</translation>
    </message>
    <message>
        <source>%1 now holds %3 bytes, far more than a save (noticed at %2). It is not read, and a Save will not write into it.</source>
        <translation>%1 enthält jetzt %3 Bytes, weit mehr als ein Spielstand (bemerkt um %2). Die Datei wird nicht gelesen, und Speichern schreibt nicht hinein.</translation>
    </message>
    <message>
        <source>%1 cannot be read now (noticed at %2): %3.</source>
        <translation>%1 kann jetzt nicht gelesen werden (bemerkt um %2): %3.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>Another program changed %1 at %2. Your unsaved changes are not in it.</source>
        <translation>Ein anderes Programm hat %1 um %2 geändert. Ihre ungespeicherten Änderungen sind nicht darin.</translation>
    </message>
    <message>
        <source>&amp;Keep My Changes</source>
        <translation>Meine Änderungen be&amp;halten</translation>
    </message>
    <message>
        <source>%1 was replaced at %2 by another program, after your Save: your edits are no longer in it.</source>
        <translation>%1 wurde um %2 nach Ihrem Speichern von einem anderen Programm ersetzt: Ihre Änderungen sind nicht mehr darin.</translation>
    </message>
    <message>
        <source>&amp;Put My Version Back</source>
        <translation>Meine Fassung &amp;zurücklegen</translation>
    </message>
    <message>
        <source>Another program changed %1 at %2. The tab shows it as it is now.</source>
        <translation>Ein anderes Programm hat %1 um %2 geändert. Die Registerkarte zeigt die Datei, wie sie jetzt ist.</translation>
    </message>
    <message>
        <source>Drop them and load the file as the other program left it?</source>
        <translation>Verwerfen und die Datei laden, wie das andere Programm sie hinterlassen hat?</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.
Your changes are kept as they were.</source>
        <translation>%1 kann nicht gelesen werden: %2.
Ihre Änderungen bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>Your changes are applied to %1 as the other program left it. They are not saved yet.</source>
        <translation>Ihre Änderungen sind auf %1 angewendet, wie das andere Programm die Datei hinterlassen hat. Sie sind noch nicht gespeichert.</translation>
    </message>
    <message>
        <source>The other program changed %1 too: your values are kept.</source>
        <translation>Das andere Programm hat auch %1 geändert: Ihre Werte bleiben.</translation>
    </message>
    <message>
        <source>Cannot put your version of %1 back: %2.
Nothing was written.</source>
        <translation>Ihre Fassung von %1 kann nicht zurückgelegt werden: %2.
Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Your version of %1 is back in place. What the other program wrote is kept as the backup %2.</source>
        <translation>Ihre Fassung von %1 ist wieder an ihrem Platz. Was das andere Programm geschrieben hat, bleibt als Sicherung %2 erhalten.</translation>
    </message>
    <message>
        <source>Another program changed
%1
at %2, after it was opened here. Apply your changes to the file as it is now? What the other program changed stays.</source>
        <translation>Ein anderes Programm hat
%1
um %2 geändert, nachdem die Datei hier geöffnet wurde. Ihre Änderungen auf die Datei anwenden, wie sie jetzt ist? Was das andere Programm geändert hat, bleibt.</translation>
    </message>
    <message>
        <source>&amp;Apply my changes to the file as it is now</source>
        <translation>Meine Änderungen auf die Datei, wie sie jetzt ist, &amp;anwenden</translation>
    </message>
    <message>
        <source>The %1 tab has unsaved changes to
%2
(%3)
%4</source>
        <translation>Die Registerkarte %1 hat ungespeicherte Änderungen an
%2
(%3)
%4</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>the fields a question names</comment>
        <translation>
            <numerusform>%1 und %n weiteres</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Another program cut %1 to %3 bytes at %2, shorter than a save. It is not read, and a Save will not write into it.</source>
        <translation>Ein anderes Programm hat %1 um %2 auf %3 Bytes gekürzt, kürzer als ein Spielstand. Die Datei wird nicht gelesen, und Speichern schreibt nicht hinein.</translation>
    </message>
    <message>
        <source>Another program changed other fields of %1 at %2, after your Save; your edits are still in it. The tab shows it as it is now.</source>
        <translation>Ein anderes Programm hat um %2, nach Ihrem Speichern, andere Felder von %1 geändert; Ihre Änderungen sind noch darin. Die Registerkarte zeigt die Datei, wie sie jetzt ist.</translation>
    </message>
    <message>
        <source>%1 is imported. It holds nothing for these fields, which are left as they were: %2.</source>
        <translation>%1 ist importiert. Für diese Felder enthält die Datei nichts; sie bleiben, wie sie waren: %2.</translation>
    </message>
</context>
<context>
    <name>velmora::RelinkWindow</name>
    <message>
        <source>Relink Form</source>
        <translation>Gesicht und Haare zuweisen</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Import Face - </source>
        <translation>Gesicht übernommen - </translation>
    </message>
    <message>
        <source>Find player:</source>
        <translation>Spielersuche:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Not File Edit.bin</source>
        <translation>Datei Edit.bin fehlt</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>The players of the edit data</source>
        <translation>Die Spieler in den Editierdaten</translation>
    </message>
    <message>
        <source>Player ID</source>
        <translation>Spieler-ID</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Gesicht</translation>
    </message>
    <message>
        <source>Hair</source>
        <translation>Haare</translation>
    </message>
    <message>
        <source>Find player</source>
        <translation>Spieler suchen</translation>
    </message>
    <message>
        <source>Give the legend this player&apos;s face and hair</source>
        <translation>Der Legende Gesicht und Haare dieses Spielers geben</translation>
    </message>
    <message>
        <source>Edit data</source>
        <translation>Editierdaten</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Import</translation>
    </message>
</context>
<context>
    <name>velmora::ReplaceRefusal</name>
    <message>
        <source>another program changed it meanwhile; its version stays</source>
        <translation>ein anderes Programm hat die Datei inzwischen verändert; seine Fassung bleibt</translation>
    </message>
</context>
<context>
    <name>velmora::RestoreWindow</name>
    <message>
        <source>Restore Backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>No backup has been made yet: %1 does not exist.</source>
        <translation>Es wurde noch keine Sicherung angelegt: %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Cannot show %1: no file manager opened it.</source>
        <translation>%1 kann nicht angezeigt werden: Kein Dateimanager hat den Ordner geöffnet.</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Show Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>The backups of the three saves, newest first</source>
        <translation>Die Sicherungen der drei Spielstände, neueste zuerst</translation>
    </message>
    <message>
        <source>File name filter</source>
        <translation>Dateinamenfilter</translation>
    </message>
    <message>
        <source>Backup folder</source>
        <translation>Sicherungsordner</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>In the backup</source>
        <translation>In der Sicherung</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>The same as the save now.</source>
        <translation>Gleich wie der Spielstand jetzt.</translation>
    </message>
    <message>
        <source>Cannot compare: %1.</source>
        <translation>Kein Vergleich möglich: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n field(s) differ from the save now:</source>
        <translation>
            <numerusform>%n Feld unterscheidet sich vom Spielstand jetzt:</numerusform>
            <numerusform>%n Felder unterscheiden sich vom Spielstand jetzt:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: in the backup %2, now %3</source>
        <translation>%1: in der Sicherung %2, jetzt %3</translation>
    </message>
    <message>
        <source>The backup beside the save now</source>
        <translation>Die Sicherung neben dem Spielstand jetzt</translation>
    </message>
    <message>
        <source>Each field the chosen backup holds otherwise than the save now</source>
        <translation>Jedes Feld, das die gewählte Sicherung anders enthält als der Spielstand jetzt</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Show &amp;Folder</source>
        <translation>&amp;Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>velmora::SaveCommand</name>
    <message>
        <source>the checksum tool %1 could not be started (%2)</source>
        <translation>das Prüfsummenprogramm %1 konnte nicht gestartet werden (%2)</translation>
    </message>
    <message>
        <source>the checksum tool did not finish within %1 seconds</source>
        <translation>das Prüfsummenprogramm ist nicht innerhalb von %1 Sekunden fertig geworden</translation>
    </message>
    <message>
        <source>the checksum tool crashed</source>
        <translation>das Prüfsummenprogramm ist abgestürzt</translation>
    </message>
    <message>
        <source>the checksum tool failed (exit status %1): %2</source>
        <translation>das Prüfsummenprogramm ist fehlgeschlagen (Exit-Status %1): %2</translation>
    </message>
    <message>
        <source>it holds %1 bytes, but a %2 holds at least %3 bytes</source>
        <translation>die Datei enthält %1 Bytes, eine %2 aber mindestens %3 Bytes</translation>
    </message>
    <message>
        <source>it is not the file that was opened on this tab; open it first</source>
        <translation>es ist nicht die Datei, die auf dieser Registerkarte geöffnet wurde; öffnen Sie sie zuerst</translation>
    </message>
    <message>
        <source>another program has changed it since it was opened; open it again to edit what it holds now</source>
        <translation>ein anderes Programm hat die Datei seit dem Öffnen verändert; öffnen Sie sie erneut, um ihren jetzigen Inhalt zu bearbeiten</translation>
    </message>
    <message>
        <source>Nothing to save: no %1 has been opened.
%2 was not changed.</source>
        <translation>Nichts zu speichern: Es wurde keine %1 geöffnet.
%2 wurde nicht verändert.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.
Nothing was written.</source>
        <translation>%1 kann nicht gespeichert werden: %2.
Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Cannot back up %1: %2.
Nothing was written.</source>
        <translation>%1 kann nicht gesichert werden: %2.
Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.
The file was not changed.</source>
        <translation>%1 kann nicht gespeichert werden: %2.
Die Datei wurde nicht verändert.</translation>
    </message>
    <message>
        <source>%1: a later stamping run failed: %2.
The save keeps its earlier stamp.</source>
        <translation>%1: Ein späterer Prüfsummendurchgang ist fehlgeschlagen: %2.
Der Spielstand behält seine frühere Prüfsumme.</translation>
    </message>
    <message>
        <source>There is no backup of it.</source>
        <translation>Es gibt keine Sicherung davon.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.
The file may be damaged. %3</source>
        <translation>%1 kann nicht geschrieben werden: %2.
Die Datei ist möglicherweise beschädigt. %3</translation>
    </message>
    <message>
        <source>the file does not exist (any more)</source>
        <translation>die Datei existiert nicht (mehr)</translation>
    </message>
    <message>
        <source>cannot read the work file %1 (%2)</source>
        <translation>die Arbeitsdatei %1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>die Datei kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>cannot write the work file %1 (%2)</source>
        <translation>die Arbeitsdatei %1 kann nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>cannot write %1 (%2)</source>
        <translation>%1 kann nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>the checksum tool %1 is missing</source>
        <translation>das Prüfsummenprogramm %1 fehlt</translation>
    </message>
    <message>
        <source>cannot read the stamped work file %1 (%2)</source>
        <translation>die Arbeitsdatei %1 mit Prüfsumme kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>the checksum tool left the work file %1 with %2 bytes instead of %3</source>
        <translation>das Prüfsummenprogramm hat die Arbeitsdatei %1 mit %2 statt %3 Bytes hinterlassen</translation>
    </message>
    <message>
        <source>the checksum tool wrote a wrong stamp into the work file %1</source>
        <translation>das Prüfsummenprogramm hat eine falsche Prüfsumme in die Arbeitsdatei %1 geschrieben</translation>
    </message>
    <message>
        <source>the checksum tool stamped nothing</source>
        <translation>das Prüfsummenprogramm hat keine Prüfsumme geschrieben</translation>
    </message>
    <message>
        <source>another program changed it while it was being saved, so the stamped result was not written</source>
        <translation>ein anderes Programm hat die Datei während des Speicherns verändert, daher wurde das Ergebnis mit Prüfsumme nicht geschrieben</translation>
    </message>
    <message>
        <source>A copy of it as it was before this Save is %1.</source>
        <translation>Eine Kopie des Stands vor diesem Speichern ist %1.</translation>
    </message>
    <message>
        <source>A copy of it as it was before the first Save of this session is %1.</source>
        <translation>Eine Kopie des Stands vor dem ersten Speichern dieser Sitzung ist %1.</translation>
    </message>
</context>
<context>
    <name>velmora::SaveDocument</name>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>ein Lesevorgang ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>another program kept changing it while it was read</source>
        <translation>ein anderes Programm hat die Datei während des Lesens ständig verändert</translation>
    </message>
    <message>
        <source>another program changed its length while it was read</source>
        <translation>ein anderes Programm hat die Länge der Datei während des Lesens verändert</translation>
    </message>
    <message>
        <source>it holds %1 bytes, far more than a file of its kind (at most %2)</source>
        <translation>die Datei enthält %1 Bytes, weit mehr als eine Datei dieser Art (höchstens %2)</translation>
    </message>
</context>
<context>
    <name>velmora::SaveFolders</name>
    <message>
        <source>its OPTION.bin cannot be read: %1</source>
        <translation>seine OPTION.bin kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>a name in its path is not UTF-8 text (its odd bytes show as \x): rename that folder to open it here</source>
        <translation>ein Name in seinem Pfad ist kein UTF-8-Text (die fremden Bytes erscheinen als \x): Benennen Sie diesen Ordner um, um ihn hier zu öffnen</translation>
    </message>
    <message>
        <source>it is not a folder, or it is gone</source>
        <translation>das ist kein Ordner, oder er existiert nicht mehr</translation>
    </message>
    <message>
        <source>no save folder was found in it</source>
        <translation>darin wurde kein Speicherordner gefunden</translation>
    </message>
</context>
<context>
    <name>velmora::SaveKinds</name>
    <message>
        <source>option file</source>
        <translation>Optionsdatei</translation>
    </message>
    <message>
        <source>Save OPTION.bin</source>
        <translation>OPTION.bin gespeichert</translation>
    </message>
    <message>
        <source>Master League save</source>
        <translation>Spielstanddatei der Master League</translation>
    </message>
    <message>
        <source>Save ML.bin</source>
        <translation>ML.bin gespeichert</translation>
    </message>
    <message>
        <source>Become a Legend save</source>
        <translation>Spielstanddatei von „Werde zur Legende“</translation>
    </message>
    <message>
        <source>Save BL.bin</source>
        <translation>BL.bin gespeichert</translation>
    </message>
</context>
<context>
    <name>velmora::SaveProgress</name>
    <message>
        <source>Saving %1...</source>
        <translation>%1 wird gespeichert...</translation>
    </message>
    <message>
        <source>Saving %1: stamping run %2 of %3...</source>
        <translation>%1 wird gespeichert: Prüfsummendurchgang %2 von %3...</translation>
    </message>
    <message>
        <source>
The window closes when the Save is done.</source>
        <translation>
Das Fenster schließt sich, sobald das Speichern abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Saving %1: waiting for another Save (%2) to finish...</source>
        <translation>%1 wird gespeichert: warte, bis ein anderes Speichern (%2) fertig ist...</translation>
    </message>
</context>
<context>
    <name>velmora::SaveRunner</name>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>%1 was saved.</source>
        <translation>%1 wurde gespeichert.</translation>
    </message>
</context>
<context>
    <name>velmora::StoredSettings</name>
    <message>
        <source>another Velmora or velmora-cli kept changing the settings for %1 seconds; try again</source>
        <translation>ein anderes Velmora oder velmora-cli hat die Einstellungen %1 Sekunden lang geändert; bitte erneut versuchen</translation>
    </message>
    <message>
        <source>it is not a regular file of yours, so it cannot be the settings&apos; lock; remove it</source>
        <translation>es ist keine reguläre Datei von Ihnen und kann daher nicht die Sperre der Einstellungen sein; entfernen Sie sie</translation>
    </message>
    <message>
        <source>it holds %1 bytes, far more than settings ever do</source>
        <translation>die Datei enthält %1 Bytes, weit mehr als Einstellungen je brauchen</translation>
    </message>
    <message>
        <source>what was written did not stay in it</source>
        <translation>das Geschriebene ist darin nicht erhalten geblieben</translation>
    </message>
    <message>
        <source>the registry refused it</source>
        <translation>die Registrierung hat es abgelehnt</translation>
    </message>
    <message>
        <source>the new settings could not be written beside it</source>
        <translation>die neuen Einstellungen konnten nicht daneben geschrieben werden</translation>
    </message>
</context>
<context>
    <name>velmora::WineServer</name>
    <message>
        <source>%1 lies in the Wine prefix %2, where a program is running, most likely the game: the game may write over this edit when it next saves.</source>
        <translation>%1 liegt im Wine-Präfix %2, in dem ein Programm läuft, wahrscheinlich das Spiel: Das Spiel kann diese Änderung überschreiben, wenn es das nächste Mal speichert.</translation>
    </message>
</context>
<context>
    <name>velmora::WorkFolderLock</name>
    <message>
        <source>the work folder&apos;s lock %1 is %2, which cannot be a lock; remove it and save again</source>
        <translation>die Sperrdatei %1 des Arbeitsordners ist %2 und kann keine Sperre sein; entfernen Sie sie und speichern Sie erneut</translation>
    </message>
    <message>
        <source>the work folder&apos;s lock %1 cannot be opened (%2); remove it and save again</source>
        <translation>die Sperrdatei %1 des Arbeitsordners kann nicht geöffnet werden (%2); entfernen Sie sie und speichern Sie erneut</translation>
    </message>
    <message>
        <source>the work folder %1 cannot be written (%2)</source>
        <translation>in den Arbeitsordner %1 kann nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>the work folder&apos;s lock %1 cannot be taken (%2)</source>
        <translation>die Sperre %1 des Arbeitsordners kann nicht gesetzt werden (%2)</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a file with another name as well (a hard link)</source>
        <translation>eine Datei, die noch einen anderen Namen hat (ein harter Link)</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>another user&apos;s file</source>
        <translation>eine Datei eines anderen Benutzers</translation>
    </message>
    <message>
        <source>another Save</source>
        <translation>ein anderes Speichern</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>Prozess %1</translation>
    </message>
    <message>
        <source>%1, process %2</source>
        <translation>%1, Prozess %2</translation>
    </message>
    <message>
        <source>the work folder %1 cannot be made (%2)</source>
        <translation>der Arbeitsordner %1 kann nicht angelegt werden (%2)</translation>
    </message>
    <message>
        <source>another Save (%1) still used the work folder %2 after %3 seconds</source>
        <translation>ein anderes Speichern (%1) belegte den Arbeitsordner %2 nach %3 Sekunden noch</translation>
    </message>
</context>
</TS>
