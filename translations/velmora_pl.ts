<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>velmora::BackupListModel</name>
    <message>
        <source>%1
Cannot be restored: %2.</source>
        <translation>%1
Nie można przywrócić: %2.</translation>
    </message>
    <message>
        <source>(not recorded)</source>
        <translation>(nieznany)</translation>
    </message>
    <message>
        <source>%1 (unusable)</source>
        <translation>%1 (nie do użycia)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Utworzono</translation>
    </message>
    <message>
        <source>Size (bytes)</source>
        <translation>Rozmiar (bajty)</translation>
    </message>
</context>
<context>
    <name>velmora::Backups</name>
    <message>
        <source>it holds %1 bytes, a save of its kind at least %2</source>
        <translation>ma rozmiar %1 B, a zapis tego rodzaju co najmniej %2 B</translation>
    </message>
    <message>
        <source>it holds %1 bytes, far more than a save</source>
        <translation>ma rozmiar %1 B, znacznie większy niż zapis</translation>
    </message>
    <message>
        <source>Cannot restore the backup %1: %2.
%3 was not changed.</source>
        <translation>Nie można przywrócić kopii zapasowej %1: %2.
Plik %3 nie został zmieniony.</translation>
    </message>
    <message>
        <source>Cannot back up %1 before restoring it: %2.
It was not changed.</source>
        <translation>Nie można utworzyć kopii zapasowej pliku %1 przed jego przywróceniem: %2.
Plik nie został zmieniony.</translation>
    </message>
    <message>
        <source>Cannot restore %1: %2.
It was not changed.</source>
        <translation>Nie można przywrócić pliku %1: %2.
Plik nie został zmieniony.</translation>
    </message>
    <message>
        <source>Restoring %1 failed part-way: %2.
It may be damaged; as it was before the restore, it is in %3.</source>
        <translation>Przywracanie pliku %1 zostało przerwane w trakcie: %2.
Plik może być uszkodzony; jego wersja sprzed przywracania znajduje się w %3.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>cannot create the backup folder %1</source>
        <translation>nie można utworzyć folderu kopii zapasowych %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>cannot copy it to %1: %2</source>
        <translation>nie można go skopiować do %1: %2</translation>
    </message>
</context>
<context>
    <name>velmora::Cards</name>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>to nie jest poprawny JSON (%1 w bajcie %2)</translation>
    </message>
    <message>
        <source>it is a %1, not a %2</source>
        <translation>to %1, a nie %2</translation>
    </message>
    <message>
        <source>it is not a Velmora card</source>
        <translation>to nie jest karta programu Velmora</translation>
    </message>
    <message>
        <source>it is of version %1; this Velmora reads version %2</source>
        <translation>ma wersję %1; ta wersja programu Velmora odczytuje wersję %2</translation>
    </message>
    <message>
        <source>its field %1 holds no number</source>
        <translation>pole %1 nie zawiera liczby</translation>
    </message>
    <message>
        <source>it exists and is not a regular file</source>
        <translation>istnieje i nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>player card</source>
        <translation>karta zawodnika</translation>
    </message>
    <message>
        <source>options card</source>
        <translation>karta opcji</translation>
    </message>
    <message>
        <source>Master League card</source>
        <translation>karta Master League</translation>
    </message>
    <message>
        <source>it holds none of the fields of a %1</source>
        <translation>nie zawiera żadnego pola, jakie ma %1</translation>
    </message>
    <message>
        <source>its name is no text</source>
        <translation>jej imię i nazwisko nie jest tekstem</translation>
    </message>
</context>
<context>
    <name>velmora::ChangesWindow</name>
    <message>
        <source>&amp;Revert Field</source>
        <translation>&amp;Cofnij pole</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Niezapisane zmiany</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Zapisane</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Niezapisane zmiany</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>Brak niezapisanych zmian</translation>
    </message>
    <message>
        <source>Unsaved changes on the %1 tab: %2</source>
        <translation>Niezapisane zmiany na zakładce %1: %2</translation>
    </message>
    <message>
        <source>saved %1</source>
        <translation>zapisane %1</translation>
    </message>
    <message>
        <source>now %1</source>
        <translation>teraz %1</translation>
    </message>
    <message>
        <source>%1 tab</source>
        <translation>Zakładka %1</translation>
    </message>
    <message>
        <source>Unsaved changes of each tab, as its Save will write them:</source>
        <translation>Niezapisane zmiany każdej zakładki, tak jak zapisze je jej zapis:</translation>
    </message>
</context>
<context>
    <name>velmora::CodeList</name>
    <message>
        <source>Direct Negotiating</source>
        <translation>Negocjuj osobiście</translation>
    </message>
    <message>
        <source>Instruct Scout</source>
        <translation>Zleć skautowi</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamiczny</translation>
    </message>
    <message>
        <source>Yen</source>
        <translation>Jen</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Dollar</source>
        <translation>Dolar</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Funt</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niski</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoki</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Nowicjusz</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>Amator</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Zawodowiec</translation>
    </message>
    <message>
        <source>Top Player</source>
        <translation>Gwiazda</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>20 min</source>
        <translation>20 min</translation>
    </message>
    <message>
        <source>25 min</source>
        <translation>25 min</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 min</translation>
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
        <translation>twarz %1</translation>
    </message>
    <message>
        <source>hair %1</source>
        <translation>fryzura %1</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 nie istnieje</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>zaznaczone</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>niezaznaczone</translation>
    </message>
    <message>
        <source>partly unlocked</source>
        <translation>częściowo odblokowane</translation>
    </message>
</context>
<context>
    <name>velmora::FileRefusal</name>
    <message>
        <source>it is not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>it is far larger than a file of its kind</source>
        <translation>jest znacznie większy niż plik tego rodzaju</translation>
    </message>
    <message>
        <source>it was refused</source>
        <translation>został odrzucony</translation>
    </message>
</context>
<context>
    <name>velmora::FolderOfferDialog</name>
    <message>
        <source>edit data</source>
        <translation>dane edycji</translation>
    </message>
    <message>
        <source>options only</source>
        <translation>tylko opcje</translation>
    </message>
    <message>
        <source>Save Folders</source>
        <translation>Foldery zapisów</translation>
    </message>
    <message>
        <source>Looking for the game&apos;s save folders on this computer...</source>
        <translation>Wyszukiwanie folderów zapisów gry na tym komputerze...</translation>
    </message>
    <message>
        <source>Save folders found</source>
        <translation>Znalezione foldery zapisów</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Zapisy</translation>
    </message>
    <message>
        <source>Last changed</source>
        <translation>Ostatnia zmiana</translation>
    </message>
    <message>
        <source>No save folder was found on this computer. Choose Browse to look for it yourself.</source>
        <translation>Na tym komputerze nie znaleziono folderu zapisów. Kliknij „Wybierz...”, aby wskazać go samodzielnie.</translation>
    </message>
    <message>
        <source>The game&apos;s save folders on this computer, best first. Choose the one to edit.</source>
        <translation>Foldery zapisów gry na tym komputerze, od najlepiej pasującego. Wybierz ten, który chcesz edytować.</translation>
    </message>
    <message>
        <source>Master League: %1</source>
        <translation>Master League: %1</translation>
    </message>
    <message>
        <source>Become a Legend: %1</source>
        <translation>Zostań legendą: %1</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>Wine %1</source>
        <translation>Wine %1</translation>
    </message>
    <message>
        <source>Wine prefix %1</source>
        <translation>Prefiks Wine %1</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Skąd</translation>
    </message>
    <message>
        <source>Cannot be opened: %1</source>
        <translation>Nie można otworzyć: %1</translation>
    </message>
    <message>
        <source>Added by you</source>
        <translation>Dodany przez ciebie</translation>
    </message>
    <message>
        <source>Add a Folder to the Search</source>
        <translation>Dodaj folder do wyszukiwania</translation>
    </message>
    <message>
        <source>&amp;Use Folder</source>
        <translation>&amp;Użyj folderu</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Wybierz...</translation>
    </message>
    <message>
        <source>&amp;Add Folder...</source>
        <translation>&amp;Dodaj folder...</translation>
    </message>
    <message>
        <source>&amp;Remove Folder</source>
        <translation>U&amp;suń folder</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>velmora::InstructionWindow</name>
    <message>
        <source>At first starting we are clicking in </source>
        <translation>Przy pierwszym uruchomieniu kliknij </translation>
    </message>
    <message>
        <source>Menu&gt;&gt;&gt;Browse Folder</source>
        <translation>Menu&gt;&gt;&gt;Wybierz folder</translation>
    </message>
    <message>
        <source>we are choosing our folder with save of the game </source>
        <translation>i wybierz folder z zapisami gry </translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Przykład:</translation>
    </message>
    <message>
        <source>C:\Documents and Settings\xxx\Moje dokumenty\Orlanda Soft\Golazo Pitch 6\save</source>
        <translation>C:\Documents and Settings\xxx\Moje dokumenty\Orlanda Soft\Golazo Pitch 6\save</translation>
    </message>
    <message>
        <source>Next we are choosing</source>
        <translation>Następnie wybierz</translation>
    </message>
    <message>
        <source>in the bookmark Master League</source>
        <translation>na zakładce Master League</translation>
    </message>
    <message>
        <source>save from own masterleague</source>
        <translation>zapis swojej rozgrywki Master League</translation>
    </message>
    <message>
        <source>we are dealing by analogy with the mode become and of legends </source>
        <translation>analogicznie postępuj w trybie Zostań legendą </translation>
    </message>
    <message>
        <source>Edit bin will embark automatically after demonstrating the correct folder</source>
        <translation>Plik Edit.bin zostanie wczytany automatycznie po wskazaniu właściwego folderu</translation>
    </message>
    <message>
        <source>The program is giving to the possibility :</source>
        <translation>Możliwości programu:</translation>
    </message>
    <message>
        <source>-Option.bin</source>
        <translation>-Option.bin</translation>
    </message>
    <message>
        <source>-Unclock Extra-Content</source>
        <translation>-Odblokowanie dodatków</translation>
    </message>
    <message>
        <source>-General Setting Game(Match Level,Match Time) + Speed Game Level</source>
        <translation>-Ustawienia ogólne gry (trudność, czas meczu) + szybkość gry</translation>
    </message>
    <message>
        <source>Master League:</source>
        <translation>Master League:</translation>
    </message>
    <message>
        <source>General Setting (Match Level,Match time)</source>
        <translation>Ustawienia ogólne (trudność, czas meczu)</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Budżet</translation>
    </message>
    <message>
        <source>Master League Setting</source>
        <translation>Ustawienia Master League</translation>
    </message>
    <message>
        <source>-Classic Players</source>
        <translation>-Klasyczni zawodnicy</translation>
    </message>
    <message>
        <source>-Player Development</source>
        <translation>-Rozwój zawodników</translation>
    </message>
    <message>
        <source>-Currency Unit</source>
        <translation>-Waluta</translation>
    </message>
    <message>
        <source>-Reset Prevention</source>
        <translation>-Blokada resetu</translation>
    </message>
    <message>
        <source>-Transfer Fraquency</source>
        <translation>-Ruch transferowy</translation>
    </message>
    <message>
        <source>Become a Legend:</source>
        <translation>Zostań legendą:</translation>
    </message>
    <message>
        <source>-Relink Face and Hair  (behind the help import face to Edit.bin)</source>
        <translation>-Powiązanie twarzy i fryzury  (za pomocą importu twarzy z Edit.bin)</translation>
    </message>
    <message>
        <source>-Edit Abilities Player</source>
        <translation>-Edycja zdolności zawodnika</translation>
    </message>
    <message>
        <source>Velmora %1 </source>
        <translation>Velmora %1 </translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>-Negotiation</source>
        <translation>-Negocjacje</translation>
    </message>
</context>
<context>
    <name>velmora::LauncherConfigs</name>
    <message>
        <source>it is not JSON (%1 at byte %2)</source>
        <translation>to nie jest JSON (%1 w bajcie %2)</translation>
    </message>
    <message>
        <source>it holds no JSON object</source>
        <translation>nie zawiera obiektu JSON</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>to nie jest tekst UTF-8</translation>
    </message>
    <message>
        <source>line %1 is not a setting</source>
        <translation>wiersz %1 nie jest ustawieniem</translation>
    </message>
    <message>
        <source>line %1: the prefix&apos;s quotes do not close</source>
        <translation>wiersz %1: cudzysłów prefiksu nie jest zamknięty</translation>
    </message>
</context>
<context>
    <name>velmora::MainWindow</name>
    <message>
        <source>Database Velmora version %1 </source>
        <translation>Baza danych Velmora, wersja %1 </translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Otwórz...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Browse Folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Restore Backup...</source>
        <translation>Przywróć kopię zapasową...</translation>
    </message>
    <message>
        <source>Export %1...</source>
        <translation>Eksportuj kartę: %1...</translation>
    </message>
    <message>
        <source>Import %1...</source>
        <translation>Importuj kartę: %1...</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Zawodnik</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Master League</source>
        <translation>Master League</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Prawa autorskie</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Przywróć zapisaną wersję</translation>
    </message>
    <message>
        <source>Cannot use the settings file %1.
The stored locations are not read, and none is stored until it is a regular file again.</source>
        <translation>Nie można użyć pliku ustawień %1.
Zapamiętane lokalizacje nie zostaną wczytane ani zapisane, dopóki nie będzie on znów zwykłym plikiem.</translation>
    </message>
    <message>
        <source>Put the backup of %1 made %2 back in its place?

The save as it is now is backed up first.</source>
        <translation>Przywrócić na miejsce kopię zapasową pliku %1 z %2?

Najpierw zostanie utworzona kopia zapasowa bieżącego stanu zapisu.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>%1 was restored from %2.</source>
        <translation>Plik %1 został przywrócony z %2.</translation>
    </message>
    <message>
        <source>Database Velmora version %1
Copyright (c) Kordavin Tools. Free to use; no warranty.</source>
        <translation>Baza danych Velmora, wersja %1
Copyright (c) Kordavin Tools. Do bezpłatnego użytku; bez żadnej gwarancji.</translation>
    </message>
    <message>
        <source>Unsaved changes:%1

Save them before closing?</source>
        <translation>Niezapisane zmiany:%1

Zapisać je przed zamknięciem?</translation>
    </message>
    <message>
        <source>OPTION</source>
        <translation>OPCJE</translation>
    </message>
    <message>
        <source>Extra-Content</source>
        <translation>Dodatki</translation>
    </message>
    <message>
        <source> Hairstyles</source>
        <translation> Fryzury</translation>
    </message>
    <message>
        <source> Balls</source>
        <translation> Piłki</translation>
    </message>
    <message>
        <source> Stadium Part</source>
        <translation> Części stadionu</translation>
    </message>
    <message>
        <source> Mode Expansion Kits</source>
        <translation> Rozszerzenia trybów</translation>
    </message>
    <message>
        <source> Wallpapers</source>
        <translation> Tapety</translation>
    </message>
    <message>
        <source> Team</source>
        <translation> Drużyna</translation>
    </message>
    <message>
        <source> Player</source>
        <translation> Zawodnik</translation>
    </message>
    <message>
        <source> Sounds</source>
        <translation> Dźwięki</translation>
    </message>
    <message>
        <source>GP Point</source>
        <translation>Punkty GP</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Match Level</source>
        <translation>Trudność</translation>
    </message>
    <message>
        <source>Match Time</source>
        <translation>Czas meczu</translation>
    </message>
    <message>
        <source>SpeedBox</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>Speed Game Level</source>
        <translation>Szybkość gry</translation>
    </message>
    <message>
        <source>General Setting</source>
        <translation>Ustawienia ogólne</translation>
    </message>
    <message>
        <source>Match Level :</source>
        <translation>Trudność:</translation>
    </message>
    <message>
        <source>Match Time :</source>
        <translation>Czas meczu:</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Budżet</translation>
    </message>
    <message>
        <source>Master League Setting</source>
        <translation>Ustawienia Master League</translation>
    </message>
    <message>
        <source>Negotiation :</source>
        <translation>Negocjacje:</translation>
    </message>
    <message>
        <source>Classic Players :</source>
        <translation>Klasyczni zawodnicy:</translation>
    </message>
    <message>
        <source>Player Development :</source>
        <translation>Rozwój zawodników:</translation>
    </message>
    <message>
        <source>Currency Unit :</source>
        <translation>Waluta:</translation>
    </message>
    <message>
        <source>Reset Prevention :</source>
        <translation>Blokada resetu:</translation>
    </message>
    <message>
        <source>Transfer Fraquency :</source>
        <translation>Ruch transferowy:</translation>
    </message>
    <message>
        <source>Open ML</source>
        <translation>Otwórz ML</translation>
    </message>
    <message>
        <source>Become a Legend</source>
        <translation>Zostań legendą</translation>
    </message>
    <message>
        <source>Face &amp; Hair Relink</source>
        <translation>Twarz i fryzura</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Relink</source>
        <translation>Powiąż</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię i nazwisko</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>ShirtName</source>
        <translation>Nazwisko na koszulce</translation>
    </message>
    <message>
        <source>Save Ball</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Abilities</source>
        <translation>Zdolności</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Atak</translation>
    </message>
    <message>
        <source>Defence</source>
        <translation>Obrona</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Równowaga</translation>
    </message>
    <message>
        <source>Stamina</source>
        <translation>Kondycja</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Zryw</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Reakcja</translation>
    </message>
    <message>
        <source>Agility</source>
        <translation>Zwinność</translation>
    </message>
    <message>
        <source>Dribble Accuracy</source>
        <translation>Precyzja dryblingu</translation>
    </message>
    <message>
        <source>Dribble Speed</source>
        <translation>Tempo dryblingu</translation>
    </message>
    <message>
        <source>Short Pass Accuracy</source>
        <translation>Celność krót. podań</translation>
    </message>
    <message>
        <source>Short Pass Speed</source>
        <translation>Siła krótkich podań</translation>
    </message>
    <message>
        <source>Long Pass Accuracy</source>
        <translation>Celność długich podań</translation>
    </message>
    <message>
        <source>Long Pass Speed</source>
        <translation>Siła długich podań</translation>
    </message>
    <message>
        <source>Shot Accuracy</source>
        <translation>Celność strzałów</translation>
    </message>
    <message>
        <source>Shot Power</source>
        <translation>Siła strzału</translation>
    </message>
    <message>
        <source>Shot Technique</source>
        <translation>Technika strzału</translation>
    </message>
    <message>
        <source>Free Kick Accuracy</source>
        <translation>Rzuty wolne</translation>
    </message>
    <message>
        <source>Curving/Swerve</source>
        <translation>Podkręcenie</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Gra głową</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Skok</translation>
    </message>
    <message>
        <source>Technique</source>
        <translation>Technika</translation>
    </message>
    <message>
        <source>Aggresion</source>
        <translation>Agresja</translation>
    </message>
    <message>
        <source>Tenacity</source>
        <translation>Zawziętość</translation>
    </message>
    <message>
        <source>Goalkeeper Skills</source>
        <translation>Gra w bramce</translation>
    </message>
    <message>
        <source>TeamWork</source>
        <translation>Współpraca</translation>
    </message>
    <message>
        <source>Open BL</source>
        <translation>Otwórz BL</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>Folder zapisów</translation>
    </message>
    <message>
        <source>The folder that holds OPTION.bin</source>
        <translation>Folder zawierający plik OPTION.bin</translation>
    </message>
    <message>
        <source>Hairstyles</source>
        <translation>Fryzury</translation>
    </message>
    <message>
        <source>Balls</source>
        <translation>Piłki</translation>
    </message>
    <message>
        <source>Stadium Part</source>
        <translation>Części stadionu</translation>
    </message>
    <message>
        <source>Mode Expansion Kits</source>
        <translation>Rozszerzenia trybów</translation>
    </message>
    <message>
        <source>Wallpapers</source>
        <translation>Tapety</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Drużyna</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Dźwięki</translation>
    </message>
    <message>
        <source>Option file</source>
        <translation>Plik opcji</translation>
    </message>
    <message>
        <source>OPTION.bin in the save folder</source>
        <translation>OPTION.bin w folderze zapisów</translation>
    </message>
    <message>
        <source>Save the option file</source>
        <translation>Zapisz plik opcji</translation>
    </message>
    <message>
        <source>Master League Match Level</source>
        <translation>Trudność meczów Master League</translation>
    </message>
    <message>
        <source>Master League Match Time</source>
        <translation>Czas meczów Master League</translation>
    </message>
    <message>
        <source>Negotiation</source>
        <translation>Negocjacje</translation>
    </message>
    <message>
        <source>Classic Players</source>
        <translation>Klasyczni zawodnicy</translation>
    </message>
    <message>
        <source>Player Development</source>
        <translation>Rozwój zawodników</translation>
    </message>
    <message>
        <source>Currency Unit</source>
        <translation>Waluta</translation>
    </message>
    <message>
        <source>Reset Prevention</source>
        <translation>Blokada resetu</translation>
    </message>
    <message>
        <source>Transfer Frequency</source>
        <translation>Ruch transferowy</translation>
    </message>
    <message>
        <source>Save the Master League save</source>
        <translation>Zapisz plik zapisu Master League</translation>
    </message>
    <message>
        <source>Master League save file</source>
        <translation>Plik zapisu Master League</translation>
    </message>
    <message>
        <source>Open a Master League save</source>
        <translation>Otwórz zapis Master League</translation>
    </message>
    <message>
        <source>Player ID</source>
        <translation>ID zawodnika</translation>
    </message>
    <message>
        <source>The legend&apos;s player number in the edit data</source>
        <translation>Numer zawodnika-legendy w danych edycji</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Twarz</translation>
    </message>
    <message>
        <source>Hair</source>
        <translation>Fryzura</translation>
    </message>
    <message>
        <source>Take the face and hair of another player</source>
        <translation>Przejmij twarz i fryzurę innego zawodnika</translation>
    </message>
    <message>
        <source>Accept Name</source>
        <translation>Ustaw imię i nazwisko</translation>
    </message>
    <message>
        <source>Shirt Name</source>
        <translation>Nazwisko na koszulce</translation>
    </message>
    <message>
        <source>Accept Shirt Name</source>
        <translation>Ustaw nazwisko na koszulce</translation>
    </message>
    <message>
        <source>Save the Become a Legend save</source>
        <translation>Zapisz plik zapisu trybu Zostań legendą</translation>
    </message>
    <message>
        <source>Aggression</source>
        <translation>Agresja</translation>
    </message>
    <message>
        <source>Become a Legend save file</source>
        <translation>Plik zapisu trybu Zostań legendą</translation>
    </message>
    <message>
        <source>Open a Become a Legend save</source>
        <translation>Otwórz zapis trybu Zostań legendą</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Velmora shows the new language from its next start.</source>
        <translation>Velmora wyświetli nowy język po ponownym uruchomieniu.</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Zmień...</translation>
    </message>
    <message>
        <source>Save them before opening another save folder?</source>
        <translation>Zapisać je przed otwarciem innego folderu zapisów?</translation>
    </message>
    <message>
        <source>Save them before restoring a backup of it?</source>
        <translation>Zapisać je przed przywróceniem jego kopii zapasowej?</translation>
    </message>
    <message>
        <source>Show Changes</source>
        <translation>Pokaż zmiany</translation>
    </message>
    <message>
        <source>
    %1 tab: %2
        (%3)</source>
        <translation>
    Zakładka %1: %2
        (%3)</translation>
    </message>
    <message>
        <source>Transfer Fraquency</source>
        <translation>Ruch transferowy</translation>
    </message>
    <message>
        <source>%1 (unsaved)</source>
        <translation>%1 (niezapisane zmiany)</translation>
    </message>
</context>
<context>
    <name>velmora::NoFilePanel</name>
    <message>
        <source>Open %1</source>
        <translation>Otwórz %1</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>Nie można odczytać: %1</translation>
    </message>
</context>
<context>
    <name>velmora::OutsideChangeBar</name>
    <message>
        <source>Dismiss</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>velmora::Platform</name>
    <message>
        <source>This choice is not kept for the next start: the settings cannot be stored.
%1: %2.</source>
        <translation>Ten wybór nie zostanie zapamiętany do następnego uruchomienia: nie można zapisać ustawień.
%1: %2.</translation>
    </message>
</context>
<context>
    <name>velmora::QtPlatform</name>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>velmora::RecordTab</name>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Nie można otworzyć %1: %2.</translation>
    </message>
    <message>
        <source>%1 is shorter than a %2: it holds %3 bytes, a %2 holds at least %4 bytes.
The values past its end show as 0, and it cannot be saved.</source>
        <translation>Plik %1 jest krótszy niż %2: ma rozmiar %3 B, a %2 ma co najmniej %4 B.
Wartości za jego końcem są pokazywane jako 0 i nie można go zapisać.</translation>
    </message>
    <message>
        <source>Nothing to export: no %1 has been opened.</source>
        <translation>Nie ma czego eksportować: %1 nie został otwarty.</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>Eksport: %1</translation>
    </message>
    <message>
        <source>Velmora cards (*%1)</source>
        <translation>Karty Velmora (*%1)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Nie można zapisać %1: %2.</translation>
    </message>
    <message>
        <source>Open a %1 first: a %2 changes the open one.</source>
        <translation>Najpierw otwórz %1: %2 zmienia otwarty plik.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Import: %1</translation>
    </message>
    <message>
        <source>Velmora cards (*%1);;All Files (*)</source>
        <extracomment>A file filter: descriptions with their patterns in brackets, apart by ;;. Keep the patterns and the ;;.</extracomment>
        <translation>Karty Velmora (*%1);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Cannot import %1: %2.
Nothing was changed.</source>
        <translation>Nie można zaimportować %1: %2.
Nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>Open BL</source>
        <translation>Otwórz BL</translation>
    </message>
    <message>
        <source>Not File BL.bin</source>
        <translation>Brak pliku BL.bin</translation>
    </message>
    <message>
        <source>Open ML</source>
        <translation>Otwórz ML</translation>
    </message>
    <message>
        <source>Not File ML.bin

The chosen Master League save does not exist.</source>
        <translation>Brak pliku ML.bin

Wybrany zapis Master League nie istnieje.</translation>
    </message>
    <message>
        <source>Not File OPTION.bin</source>
        <translation>Brak pliku OPTION.bin</translation>
    </message>
    <message>
        <source>BL0x.bin (*.bin)|*.bin| All Files (*.*)|*.*</source>
        <extracomment>A file filter: descriptions and patterns take turns, apart by |. Keep the patterns and the |.</extracomment>
        <translation>BL0x.bin (*.bin)|*.bin| Wszystkie pliki (*.*)|*.*</translation>
    </message>
    <message>
        <source>ML0x.bin (*.bin)|*.bin| All Files (*.*)|*.*</source>
        <extracomment>A file filter: descriptions and patterns take turns, apart by |. Keep the patterns and the |.</extracomment>
        <translation>ML0x.bin (*.bin)|*.bin| Wszystkie pliki (*.*)|*.*</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>No Become a Legend save is open.</source>
        <translation>Nie otwarto żadnego zapisu Zostań legendą.</translation>
    </message>
    <message>
        <source>Become a Legend saves in the save folder:</source>
        <translation>Zapisy Zostań legendą w folderze zapisów:</translation>
    </message>
    <message>
        <source>The save folder holds no Become a Legend save. Choose one with Open BL below.</source>
        <translation>Folder zapisów nie zawiera zapisu Zostań legendą. Wybierz go przyciskiem Otwórz BL poniżej.</translation>
    </message>
    <message>
        <source>No Master League save is open.</source>
        <translation>Nie otwarto żadnego zapisu Master League.</translation>
    </message>
    <message>
        <source>Master League saves in the save folder:</source>
        <translation>Zapisy Master League w folderze zapisów:</translation>
    </message>
    <message>
        <source>The save folder holds no Master League save. Choose one with Open ML below.</source>
        <translation>Folder zapisów nie zawiera zapisu Master League. Wybierz go przyciskiem Otwórz ML poniżej.</translation>
    </message>
    <message>
        <source>Save them before opening another file?</source>
        <translation>Zapisać je przed otwarciem innego pliku?</translation>
    </message>
    <message>
        <source>Drop them and revert to the saved file?</source>
        <translation>Odrzucić je i przywrócić zapisany plik?</translation>
    </message>
    <message>
        <source>%1 was deleted or moved away (noticed at %2). A Save will not write it.</source>
        <translation>%1 został usunięty lub przeniesiony (zauważono o %2). Zapis go nie utworzy.</translation>
    </message>
    <message>
        <source>%1 is no longer a file (noticed at %2). It is not read, and a Save will not write into it.</source>
        <translation>%1 nie jest już plikiem (zauważono o %2). Nie jest czytany i zapis do niego nie trafi.</translation>
    </message>
    <message>
        <source>%1 now holds %3 bytes, far more than a save (noticed at %2). It is not read, and a Save will not write into it.</source>
        <translation>%1 ma teraz %3 B, znacznie więcej niż zapis gry (zauważono o %2). Nie jest czytany i zapis do niego nie trafi.</translation>
    </message>
    <message>
        <source>%1 cannot be read now (noticed at %2): %3.</source>
        <translation>Nie można teraz odczytać %1 (zauważono o %2): %3.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Wczytaj ponownie</translation>
    </message>
    <message>
        <source>Another program changed %1 at %2. Your unsaved changes are not in it.</source>
        <translation>Inny program zmienił %1 o %2. Twoich niezapisanych zmian w nim nie ma.</translation>
    </message>
    <message>
        <source>&amp;Keep My Changes</source>
        <translation>&amp;Zachowaj moje zmiany</translation>
    </message>
    <message>
        <source>%1 was replaced at %2 by another program, after your Save: your edits are no longer in it.</source>
        <translation>Inny program zastąpił %1 o %2, po Twoim zapisie: Twoich zmian już w nim nie ma.</translation>
    </message>
    <message>
        <source>&amp;Put My Version Back</source>
        <translation>&amp;Przywróć moją wersję</translation>
    </message>
    <message>
        <source>Another program changed %1 at %2. The tab shows it as it is now.</source>
        <translation>Inny program zmienił %1 o %2. Zakładka pokazuje go takim, jaki jest teraz.</translation>
    </message>
    <message>
        <source>Drop them and load the file as the other program left it?</source>
        <translation>Odrzucić je i wczytać plik w postaci, w jakiej zostawił go inny program?</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.
Your changes are kept as they were.</source>
        <translation>Nie można odczytać %1: %2.
Twoje zmiany pozostają bez zmian.</translation>
    </message>
    <message>
        <source>Your changes are applied to %1 as the other program left it. They are not saved yet.</source>
        <translation>Twoje zmiany naniesiono na %1 w postaci, w jakiej zostawił go inny program. Nie są jeszcze zapisane.</translation>
    </message>
    <message>
        <source>The other program changed %1 too: your values are kept.</source>
        <translation>Inny program zmienił też %1: zostają Twoje wartości.</translation>
    </message>
    <message>
        <source>Cannot put your version of %1 back: %2.
Nothing was written.</source>
        <translation>Nie można przywrócić Twojej wersji %1: %2.
Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>Your version of %1 is back in place. What the other program wrote is kept as the backup %2.</source>
        <translation>Twoja wersja %1 wróciła na miejsce. To, co zapisał inny program, zostaje jako kopia zapasowa %2.</translation>
    </message>
    <message>
        <source>Another program changed
%1
at %2, after it was opened here. Apply your changes to the file as it is now? What the other program changed stays.</source>
        <translation>Inny program zmienił
%1
o %2, po otwarciu go tutaj. Nanieść Twoje zmiany na plik w obecnej postaci? To, co zmienił inny program, zostaje.</translation>
    </message>
    <message>
        <source>&amp;Apply my changes to the file as it is now</source>
        <translation>&amp;Nanieś moje zmiany na plik w obecnej postaci</translation>
    </message>
    <message>
        <source>The %1 tab has unsaved changes to
%2
(%3)
%4</source>
        <translation>Zakładka %1 ma niezapisane zmiany w
%2
(%3)
%4</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>the fields a question names</comment>
        <translation>
            <numerusform>%1 i %n inne</numerusform>
            <numerusform>%1 i %n inne</numerusform>
            <numerusform>%1 i %n innych</numerusform>
        </translation>
    </message>
    <message>
        <source>Another program cut %1 to %3 bytes at %2, shorter than a save. It is not read, and a Save will not write into it.</source>
        <translation>Inny program skrócił %1 do %3 bajtów o %2, poniżej rozmiaru zapisu gry. Nie jest czytany i zapis do niego nie trafi.</translation>
    </message>
    <message>
        <source>Another program changed other fields of %1 at %2, after your Save; your edits are still in it. The tab shows it as it is now.</source>
        <translation>Inny program zmienił inne pola %1 o %2, po Twoim zapisie; Twoje zmiany nadal w nim są. Zakładka pokazuje go takim, jaki jest teraz.</translation>
    </message>
    <message>
        <source>%1 is imported. It holds nothing for these fields, which are left as they were: %2.</source>
        <translation>Zaimportowano %1. Nie zawiera nic dla tych pól, więc pozostały bez zmian: %2.</translation>
    </message>
</context>
<context>
    <name>velmora::RelinkWindow</name>
    <message>
        <source>Relink Form</source>
        <translation>Powiązanie twarzy i fryzury</translation>
    </message>
    <message>
        <source>name</source>
        <translation>imię</translation>
    </message>
    <message>
        <source>Import Face - </source>
        <translation>Import twarzy - </translation>
    </message>
    <message>
        <source>Find player:</source>
        <translation>Szukaj:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Not File Edit.bin</source>
        <translation>Brak pliku Edit.bin</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Zawodnicy</translation>
    </message>
    <message>
        <source>The players of the edit data</source>
        <translation>Zawodnicy z danych edycji</translation>
    </message>
    <message>
        <source>Player ID</source>
        <translation>ID zawodnika</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Twarz</translation>
    </message>
    <message>
        <source>Hair</source>
        <translation>Fryzura</translation>
    </message>
    <message>
        <source>Find player</source>
        <translation>Znajdź zawodnika</translation>
    </message>
    <message>
        <source>Give the legend this player&apos;s face and hair</source>
        <translation>Nadaj legendzie twarz i fryzurę tego zawodnika</translation>
    </message>
    <message>
        <source>Edit data</source>
        <translation>Dane edycji</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importuj</translation>
    </message>
</context>
<context>
    <name>velmora::ReplaceRefusal</name>
    <message>
        <source>another program changed it meanwhile; its version stays</source>
        <translation>inny program zmienił go w międzyczasie; jego wersja zostaje</translation>
    </message>
</context>
<context>
    <name>velmora::RestoreWindow</name>
    <message>
        <source>Restore Backup</source>
        <translation>Przywracanie kopii zapasowej</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>nazwa pliku</translation>
    </message>
    <message>
        <source>No backup has been made yet: %1 does not exist.</source>
        <translation>Nie utworzono jeszcze żadnej kopii zapasowej: %1 nie istnieje.</translation>
    </message>
    <message>
        <source>Cannot show %1: no file manager opened it.</source>
        <translation>Nie można pokazać %1: żaden menedżer plików go nie otworzył.</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Plik:</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Show Folder</source>
        <translation>Pokaż folder</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Kopie zapasowe</translation>
    </message>
    <message>
        <source>The backups of the three saves, newest first</source>
        <translation>Kopie zapasowe trzech zapisów, od najnowszych</translation>
    </message>
    <message>
        <source>File name filter</source>
        <translation>Filtr nazw plików</translation>
    </message>
    <message>
        <source>Backup folder</source>
        <translation>Folder kopii zapasowych</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>In the backup</source>
        <translation>W kopii</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>The same as the save now.</source>
        <translation>Taka sama jak zapis teraz.</translation>
    </message>
    <message>
        <source>Cannot compare: %1.</source>
        <translation>Nie można porównać: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n field(s) differ from the save now:</source>
        <translation>
            <numerusform>%n pole różni się od zapisu teraz:</numerusform>
            <numerusform>%n pola różnią się od zapisu teraz:</numerusform>
            <numerusform>%n pól różni się od zapisu teraz:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: in the backup %2, now %3</source>
        <translation>%1: w kopii %2, teraz %3</translation>
    </message>
    <message>
        <source>The backup beside the save now</source>
        <translation>Kopia obok obecnego zapisu</translation>
    </message>
    <message>
        <source>Each field the chosen backup holds otherwise than the save now</source>
        <translation>Każde pole, które wybrana kopia ma inaczej niż obecny zapis</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>Show &amp;Folder</source>
        <translation>Pokaż &amp;folder</translation>
    </message>
</context>
<context>
    <name>velmora::SaveCommand</name>
    <message>
        <source>the checksum tool %1 could not be started (%2)</source>
        <translation>nie można uruchomić narzędzia sumy kontrolnej %1 (%2)</translation>
    </message>
    <message>
        <source>the checksum tool did not finish within %1 seconds</source>
        <translation>narzędzie sumy kontrolnej nie zakończyło pracy w ciągu %1 s</translation>
    </message>
    <message>
        <source>the checksum tool crashed</source>
        <translation>narzędzie sumy kontrolnej uległo awarii</translation>
    </message>
    <message>
        <source>the checksum tool failed (exit status %1): %2</source>
        <translation>narzędzie sumy kontrolnej zakończyło się błędem (kod wyjścia %1): %2</translation>
    </message>
    <message>
        <source>it holds %1 bytes, but a %2 holds at least %3 bytes</source>
        <translation>ma rozmiar %1 B, a %2 ma co najmniej %3 B</translation>
    </message>
    <message>
        <source>it is not the file that was opened on this tab; open it first</source>
        <translation>to nie jest plik otwarty na tej zakładce; najpierw go otwórz</translation>
    </message>
    <message>
        <source>another program has changed it since it was opened; open it again to edit what it holds now</source>
        <translation>inny program zmienił go od czasu otwarcia; otwórz go ponownie, aby edytować jego obecną zawartość</translation>
    </message>
    <message>
        <source>Nothing to save: no %1 has been opened.
%2 was not changed.</source>
        <translation>Nie ma czego zapisać: %1 nie został otwarty.
Plik %2 nie został zmieniony.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.
Nothing was written.</source>
        <translation>Nie można zapisać %1: %2.
Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>Cannot back up %1: %2.
Nothing was written.</source>
        <translation>Nie można utworzyć kopii zapasowej %1: %2.
Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.
The file was not changed.</source>
        <translation>Nie można zapisać %1: %2.
Plik nie został zmieniony.</translation>
    </message>
    <message>
        <source>%1: a later stamping run failed: %2.
The save keeps its earlier stamp.</source>
        <translation>%1: kolejny przebieg zapisu sumy kontrolnej nie powiódł się: %2.
Zapis zachowuje wcześniejszą sumę kontrolną.</translation>
    </message>
    <message>
        <source>There is no backup of it.</source>
        <translation>Nie ma jego kopii zapasowej.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.
The file may be damaged. %3</source>
        <translation>Nie można zapisać %1: %2.
Plik może być uszkodzony. %3</translation>
    </message>
    <message>
        <source>the file does not exist (any more)</source>
        <translation>plik (już) nie istnieje</translation>
    </message>
    <message>
        <source>cannot read the work file %1 (%2)</source>
        <translation>nie można odczytać pliku roboczego %1 (%2)</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>nie można go odczytać (%1)</translation>
    </message>
    <message>
        <source>cannot write the work file %1 (%2)</source>
        <translation>nie można zapisać pliku roboczego %1 (%2)</translation>
    </message>
    <message>
        <source>cannot write %1 (%2)</source>
        <translation>nie można zapisać %1 (%2)</translation>
    </message>
    <message>
        <source>the checksum tool %1 is missing</source>
        <translation>brak narzędzia sumy kontrolnej %1</translation>
    </message>
    <message>
        <source>cannot read the stamped work file %1 (%2)</source>
        <translation>nie można odczytać pliku roboczego z sumą kontrolną %1 (%2)</translation>
    </message>
    <message>
        <source>the checksum tool left the work file %1 with %2 bytes instead of %3</source>
        <translation>narzędzie sumy kontrolnej pozostawiło plik roboczy %1 o rozmiarze %2 B zamiast %3 B</translation>
    </message>
    <message>
        <source>the checksum tool wrote a wrong stamp into the work file %1</source>
        <translation>narzędzie sumy kontrolnej zapisało błędną sumę kontrolną w pliku roboczym %1</translation>
    </message>
    <message>
        <source>the checksum tool stamped nothing</source>
        <translation>narzędzie sumy kontrolnej niczego nie zapisało</translation>
    </message>
    <message>
        <source>another program changed it while it was being saved, so the stamped result was not written</source>
        <translation>inny program zmienił go w trakcie zapisywania, więc wynik z sumą kontrolną nie został zapisany</translation>
    </message>
    <message>
        <source>A copy of it as it was before this Save is %1.</source>
        <translation>Jego kopia sprzed tego zapisu to %1.</translation>
    </message>
    <message>
        <source>A copy of it as it was before the first Save of this session is %1.</source>
        <translation>Jego kopia sprzed pierwszego zapisu w tej sesji to %1.</translation>
    </message>
</context>
<context>
    <name>velmora::SaveDocument</name>
    <message>
        <source>No such file or directory</source>
        <translation>Nie ma takiego pliku ani katalogu</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>odczyt nie powiódł się</translation>
    </message>
    <message>
        <source>another program kept changing it while it was read</source>
        <translation>inny program zmieniał go w trakcie odczytu</translation>
    </message>
    <message>
        <source>another program changed its length while it was read</source>
        <translation>inny program zmienił jego długość w trakcie odczytu</translation>
    </message>
    <message>
        <source>it holds %1 bytes, far more than a file of its kind (at most %2)</source>
        <translation>ma rozmiar %1 B, znacznie większy niż plik tego rodzaju (najwyżej %2 B)</translation>
    </message>
</context>
<context>
    <name>velmora::SaveFolders</name>
    <message>
        <source>its OPTION.bin cannot be read: %1</source>
        <translation>nie można odczytać jego OPTION.bin: %1</translation>
    </message>
    <message>
        <source>a name in its path is not UTF-8 text (its odd bytes show as \x): rename that folder to open it here</source>
        <translation>nazwa w jego ścieżce nie jest tekstem UTF-8 (obce bajty widać jako \x): zmień nazwę tego folderu, aby go tu otworzyć</translation>
    </message>
    <message>
        <source>it is not a folder, or it is gone</source>
        <translation>to nie jest folder albo już nie istnieje</translation>
    </message>
    <message>
        <source>no save folder was found in it</source>
        <translation>nie znaleziono w nim folderu zapisów</translation>
    </message>
</context>
<context>
    <name>velmora::SaveKinds</name>
    <message>
        <source>option file</source>
        <translation>plik opcji</translation>
    </message>
    <message>
        <source>Save OPTION.bin</source>
        <translation>Zapisano OPTION.bin</translation>
    </message>
    <message>
        <source>Master League save</source>
        <translation>zapis Master League</translation>
    </message>
    <message>
        <source>Save ML.bin</source>
        <translation>Zapisano ML.bin</translation>
    </message>
    <message>
        <source>Become a Legend save</source>
        <translation>zapis trybu Zostań legendą</translation>
    </message>
    <message>
        <source>Save BL.bin</source>
        <translation>Zapisano BL.bin</translation>
    </message>
</context>
<context>
    <name>velmora::SaveProgress</name>
    <message>
        <source>Saving %1...</source>
        <translation>Zapisywanie %1...</translation>
    </message>
    <message>
        <source>Saving %1: stamping run %2 of %3...</source>
        <translation>Zapisywanie %1: przebieg zapisu sumy kontrolnej %2 z %3...</translation>
    </message>
    <message>
        <source>
The window closes when the Save is done.</source>
        <translation>
Okno zamknie się po zakończeniu zapisu.</translation>
    </message>
    <message>
        <source>Saving %1: waiting for another Save (%2) to finish...</source>
        <translation>Zapisywanie %1: czekam na zakończenie innego zapisu (%2)...</translation>
    </message>
</context>
<context>
    <name>velmora::SaveRunner</name>
    <message>
        <source>Saved to %1</source>
        <translation>Zapisano plik %1</translation>
    </message>
    <message>
        <source>%1 was saved.</source>
        <translation>Plik %1 został zapisany.</translation>
    </message>
</context>
<context>
    <name>velmora::StoredSettings</name>
    <message>
        <source>another Velmora or velmora-cli kept changing the settings for %1 seconds; try again</source>
        <translation>inny Velmora lub velmora-cli zmieniał ustawienia przez %1 s; spróbuj ponownie</translation>
    </message>
    <message>
        <source>it is not a regular file of yours, so it cannot be the settings&apos; lock; remove it</source>
        <translation>nie jest Twoim zwykłym plikiem, więc nie może być blokadą ustawień; usuń go</translation>
    </message>
    <message>
        <source>it holds %1 bytes, far more than settings ever do</source>
        <translation>ma rozmiar %1 B, znacznie większy niż jakikolwiek plik ustawień</translation>
    </message>
    <message>
        <source>what was written did not stay in it</source>
        <translation>zapisana treść nie została w nim zachowana</translation>
    </message>
    <message>
        <source>the registry refused it</source>
        <translation>rejestr odmówił zapisu</translation>
    </message>
    <message>
        <source>the new settings could not be written beside it</source>
        <translation>nie można zapisać nowych ustawień obok niego</translation>
    </message>
</context>
<context>
    <name>velmora::WineServer</name>
    <message>
        <source>%1 lies in the Wine prefix %2, where a program is running, most likely the game: the game may write over this edit when it next saves.</source>
        <translation>%1 leży w prefiksie Wine %2, w którym działa program, najpewniej gra: gra może nadpisać tę zmianę, gdy następnym razem zapisze stan.</translation>
    </message>
</context>
<context>
    <name>velmora::WorkFolderLock</name>
    <message>
        <source>the work folder&apos;s lock %1 is %2, which cannot be a lock; remove it and save again</source>
        <translation>blokada folderu roboczego %1 to %2 i nie może służyć jako blokada; usuń ją i zapisz ponownie</translation>
    </message>
    <message>
        <source>the work folder&apos;s lock %1 cannot be opened (%2); remove it and save again</source>
        <translation>nie można otworzyć blokady folderu roboczego %1 (%2); usuń ją i zapisz ponownie</translation>
    </message>
    <message>
        <source>the work folder %1 cannot be written (%2)</source>
        <translation>nie można zapisywać w folderze roboczym %1 (%2)</translation>
    </message>
    <message>
        <source>the work folder&apos;s lock %1 cannot be taken (%2)</source>
        <translation>nie można założyć blokady folderu roboczego %1 (%2)</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>dowiązanie symboliczne</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>urządzenie</translation>
    </message>
    <message>
        <source>a file with another name as well (a hard link)</source>
        <translation>plik, który ma też inną nazwę (dowiązanie twarde)</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>potok nazwany</translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation>coś innego niż zwykły plik</translation>
    </message>
    <message>
        <source>another user&apos;s file</source>
        <translation>plik innego użytkownika</translation>
    </message>
    <message>
        <source>another Save</source>
        <translation>inny zapis</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>proces %1</translation>
    </message>
    <message>
        <source>%1, process %2</source>
        <translation>%1, proces %2</translation>
    </message>
    <message>
        <source>the work folder %1 cannot be made (%2)</source>
        <translation>nie można utworzyć folderu roboczego %1 (%2)</translation>
    </message>
    <message>
        <source>another Save (%1) still used the work folder %2 after %3 seconds</source>
        <translation>inny zapis (%1) nadal używał folderu roboczego %2 po %3 s</translation>
    </message>
</context>
</TS>
