<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>velmora::BackupListModel</name>
    <message>
        <source>%1
Cannot be restored: %2.</source>
        <translation>%1
Non ripristinabile: %2.</translation>
    </message>
    <message>
        <source>(not recorded)</source>
        <translation>(non registrata)</translation>
    </message>
    <message>
        <source>%1 (unusable)</source>
        <translation>%1 (inutilizzabile)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Creato</translation>
    </message>
    <message>
        <source>Size (bytes)</source>
        <translation>Dimensione (byte)</translation>
    </message>
</context>
<context>
    <name>velmora::Backups</name>
    <message>
        <source>it holds %1 bytes, a save of its kind at least %2</source>
        <translation>contiene %1 byte, mentre un salvataggio del suo tipo ne contiene almeno %2</translation>
    </message>
    <message>
        <source>it holds %1 bytes, far more than a save</source>
        <translation>contiene %1 byte, molti più di un salvataggio</translation>
    </message>
    <message>
        <source>Cannot restore the backup %1: %2.
%3 was not changed.</source>
        <translation>Impossibile ripristinare il backup %1: %2.
%3 non è stato modificato.</translation>
    </message>
    <message>
        <source>Cannot back up %1 before restoring it: %2.
It was not changed.</source>
        <translation>Impossibile eseguire il backup di %1 prima di ripristinarlo: %2.
Il file non è stato modificato.</translation>
    </message>
    <message>
        <source>Cannot restore %1: %2.
It was not changed.</source>
        <translation>Impossibile ripristinare %1: %2.
Il file non è stato modificato.</translation>
    </message>
    <message>
        <source>Restoring %1 failed part-way: %2.
It may be damaged; as it was before the restore, it is in %3.</source>
        <translation>Il ripristino di %1 si è interrotto a metà: %2.
Il file potrebbe essere danneggiato; la sua versione precedente al ripristino si trova in %3.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>cannot create the backup folder %1</source>
        <translation>impossibile creare la cartella dei backup %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>cannot copy it to %1: %2</source>
        <translation>impossibile copiarlo in %1: %2</translation>
    </message>
</context>
<context>
    <name>velmora::Cards</name>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>non è un JSON valido (%1 al byte %2)</translation>
    </message>
    <message>
        <source>it is a %1, not a %2</source>
        <translation>è un %1, non un %2</translation>
    </message>
    <message>
        <source>it is not a Velmora card</source>
        <translation>non è un profilo Velmora</translation>
    </message>
    <message>
        <source>it is of version %1; this Velmora reads version %2</source>
        <translation>è della versione %1; questa versione di Velmora legge la versione %2</translation>
    </message>
    <message>
        <source>its field %1 holds no number</source>
        <translation>il campo %1 non contiene un numero</translation>
    </message>
    <message>
        <source>it exists and is not a regular file</source>
        <translation>esiste ma non è un file normale</translation>
    </message>
    <message>
        <source>player card</source>
        <translation>profilo giocatore</translation>
    </message>
    <message>
        <source>options card</source>
        <translation>profilo opzioni</translation>
    </message>
    <message>
        <source>Master League card</source>
        <translation>profilo Master League</translation>
    </message>
    <message>
        <source>it holds none of the fields of a %1</source>
        <translation>non contiene nessuno dei campi di un %1</translation>
    </message>
    <message>
        <source>its name is no text</source>
        <translation>il suo nome non è un testo</translation>
    </message>
</context>
<context>
    <name>velmora::ChangesWindow</name>
    <message>
        <source>&amp;Revert Field</source>
        <translation>&amp;Ripristina campo</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>Nessuna modifica non salvata</translation>
    </message>
    <message>
        <source>Unsaved changes on the %1 tab: %2</source>
        <translation>Modifiche non salvate della scheda %1: %2</translation>
    </message>
    <message>
        <source>saved %1</source>
        <translation>salvato %1</translation>
    </message>
    <message>
        <source>now %1</source>
        <translation>ora %1</translation>
    </message>
    <message>
        <source>%1 tab</source>
        <translation>Scheda %1</translation>
    </message>
    <message>
        <source>Unsaved changes of each tab, as its Save will write them:</source>
        <translation>Modifiche non salvate di ogni scheda, come le scriverà il suo salvataggio:</translation>
    </message>
</context>
<context>
    <name>velmora::CodeList</name>
    <message>
        <source>Direct Negotiating</source>
        <translation>Trattativa diretta</translation>
    </message>
    <message>
        <source>Instruct Scout</source>
        <translation>Tramite scout</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamico</translation>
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
        <translation>Dollaro</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Sterline</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Novizio</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>Dilettante</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professionista</translation>
    </message>
    <message>
        <source>Top Player</source>
        <translation>Fuoriclasse</translation>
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
        <translation>viso %1</translation>
    </message>
    <message>
        <source>hair %1</source>
        <translation>capelli %1</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 non esiste</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>selezionata</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>non selezionata</translation>
    </message>
    <message>
        <source>partly unlocked</source>
        <translation>sbloccata in parte</translation>
    </message>
</context>
<context>
    <name>velmora::FileRefusal</name>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is far larger than a file of its kind</source>
        <translation>è molto più grande di un file del suo tipo</translation>
    </message>
    <message>
        <source>it was refused</source>
        <translation>è stato rifiutato</translation>
    </message>
</context>
<context>
    <name>velmora::FolderOfferDialog</name>
    <message>
        <source>edit data</source>
        <translation>dati di modifica</translation>
    </message>
    <message>
        <source>options only</source>
        <translation>solo opzioni</translation>
    </message>
    <message>
        <source>Save Folders</source>
        <translation>Cartelle di salvataggio</translation>
    </message>
    <message>
        <source>Looking for the game&apos;s save folders on this computer...</source>
        <translation>Ricerca delle cartelle di salvataggio del gioco su questo computer...</translation>
    </message>
    <message>
        <source>Save folders found</source>
        <translation>Cartelle di salvataggio trovate</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Salvataggi</translation>
    </message>
    <message>
        <source>Last changed</source>
        <translation>Ultima modifica</translation>
    </message>
    <message>
        <source>No save folder was found on this computer. Choose Browse to look for it yourself.</source>
        <translation>Su questo computer non è stata trovata alcuna cartella di salvataggio. Scegli Sfoglia per cercarla tu stesso.</translation>
    </message>
    <message>
        <source>The game&apos;s save folders on this computer, best first. Choose the one to edit.</source>
        <translation>Le cartelle di salvataggio del gioco su questo computer, dalla più adatta. Scegli quella da modificare.</translation>
    </message>
    <message>
        <source>Master League: %1</source>
        <translation>Master League: %1</translation>
    </message>
    <message>
        <source>Become a Legend: %1</source>
        <translation>Diventa una leggenda: %1</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Wine %1</source>
        <translation>Wine %1</translation>
    </message>
    <message>
        <source>Wine prefix %1</source>
        <translation>Prefisso Wine %1</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Cannot be opened: %1</source>
        <translation>Non si può aprire: %1</translation>
    </message>
    <message>
        <source>Added by you</source>
        <translation>Aggiunta da te</translation>
    </message>
    <message>
        <source>Add a Folder to the Search</source>
        <translation>Aggiungi una cartella alla ricerca</translation>
    </message>
    <message>
        <source>&amp;Use Folder</source>
        <translation>&amp;Usa cartella</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Sfoglia...</translation>
    </message>
    <message>
        <source>&amp;Add Folder...</source>
        <translation>&amp;Aggiungi cartella...</translation>
    </message>
    <message>
        <source>&amp;Remove Folder</source>
        <translation>&amp;Rimuovi cartella</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnulla</translation>
    </message>
</context>
<context>
    <name>velmora::InstructionWindow</name>
    <message>
        <source>At first starting we are clicking in </source>
        <translation>Al primo avvio fai clic su </translation>
    </message>
    <message>
        <source>Menu&gt;&gt;&gt;Browse Folder</source>
        <translation>Menu&gt;&gt;&gt;Sfoglia cartella</translation>
    </message>
    <message>
        <source>we are choosing our folder with save of the game </source>
        <translation>e scegli la cartella con i salvataggi del gioco </translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Esempio:</translation>
    </message>
    <message>
        <source>C:\Documents and Settings\xxx\Moje dokumenty\Orlanda Soft\Golazo Pitch 6\save</source>
        <translation>C:\Documents and Settings\xxx\Documenti\Orlanda Soft\Golazo Pitch 6\save</translation>
    </message>
    <message>
        <source>Next we are choosing</source>
        <translation>Poi scegli</translation>
    </message>
    <message>
        <source>in the bookmark Master League</source>
        <translation>nella scheda Master League</translation>
    </message>
    <message>
        <source>save from own masterleague</source>
        <translation>il salvataggio della tua Master League</translation>
    </message>
    <message>
        <source>we are dealing by analogy with the mode become and of legends </source>
        <translation>e procedi allo stesso modo per la modalità Diventa una leggenda </translation>
    </message>
    <message>
        <source>Edit bin will embark automatically after demonstrating the correct folder</source>
        <translation>Edit.bin viene caricato automaticamente dopo che hai indicato la cartella corretta</translation>
    </message>
    <message>
        <source>The program is giving to the possibility :</source>
        <translation>Il programma permette di modificare:</translation>
    </message>
    <message>
        <source>-Option.bin</source>
        <translation>-Option.bin</translation>
    </message>
    <message>
        <source>-Unclock Extra-Content</source>
        <translation>-Sblocco contenuti extra</translation>
    </message>
    <message>
        <source>-General Setting Game(Match Level,Match Time) + Speed Game Level</source>
        <translation>-Opzioni generali di gioco (Difficoltà, Durata gara) + Velocità di gioco</translation>
    </message>
    <message>
        <source>Master League:</source>
        <translation>Master League:</translation>
    </message>
    <message>
        <source>General Setting (Match Level,Match time)</source>
        <translation>Opzioni generali (Difficoltà, Durata gara)</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Denaro</translation>
    </message>
    <message>
        <source>Master League Setting</source>
        <translation>Opzioni Master League</translation>
    </message>
    <message>
        <source>-Classic Players</source>
        <translation>-Giocatori classici</translation>
    </message>
    <message>
        <source>-Player Development</source>
        <translation>-Sviluppo giocatori</translation>
    </message>
    <message>
        <source>-Currency Unit</source>
        <translation>-Valuta</translation>
    </message>
    <message>
        <source>-Reset Prevention</source>
        <translation>-Blocco reset</translation>
    </message>
    <message>
        <source>-Transfer Fraquency</source>
        <translation>-Frequenza trasferimenti</translation>
    </message>
    <message>
        <source>Become a Legend:</source>
        <translation>Diventa una leggenda:</translation>
    </message>
    <message>
        <source>-Relink Face and Hair  (behind the help import face to Edit.bin)</source>
        <translation>-Collega viso e capelli  (importando il viso da Edit.bin)</translation>
    </message>
    <message>
        <source>-Edit Abilities Player</source>
        <translation>-Modifica abilità del giocatore</translation>
    </message>
    <message>
        <source>Velmora %1 </source>
        <translation>Velmora %1 </translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>-Negotiation</source>
        <translation>-Trattative</translation>
    </message>
</context>
<context>
    <name>velmora::LauncherConfigs</name>
    <message>
        <source>it is not JSON (%1 at byte %2)</source>
        <translation>non è JSON (%1 al byte %2)</translation>
    </message>
    <message>
        <source>it holds no JSON object</source>
        <translation>non contiene alcun oggetto JSON</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>non è testo UTF-8</translation>
    </message>
    <message>
        <source>line %1 is not a setting</source>
        <translation>la riga %1 non è un&apos;impostazione</translation>
    </message>
    <message>
        <source>line %1: the prefix&apos;s quotes do not close</source>
        <translation>riga %1: le virgolette del prefisso non si chiudono</translation>
    </message>
</context>
<context>
    <name>velmora::MainWindow</name>
    <message>
        <source>Database Velmora version %1 </source>
        <translation>Database Velmora versione %1 </translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Apri...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Browse Folder</source>
        <translation>Sfoglia cartella</translation>
    </message>
    <message>
        <source>Restore Backup...</source>
        <translation>Ripristina backup...</translation>
    </message>
    <message>
        <source>Export %1...</source>
        <translation>Esporta %1...</translation>
    </message>
    <message>
        <source>Import %1...</source>
        <translation>Importa %1...</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Master League</source>
        <translation>Master League</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Ripristina versione salvata</translation>
    </message>
    <message>
        <source>Cannot use the settings file %1.
The stored locations are not read, and none is stored until it is a regular file again.</source>
        <translation>Impossibile usare il file delle impostazioni %1.
I percorsi memorizzati non vengono letti e non ne viene memorizzato nessuno finché non torna a essere un file normale.</translation>
    </message>
    <message>
        <source>Put the backup of %1 made %2 back in its place?

The save as it is now is backed up first.</source>
        <translation>Rimettere al suo posto il backup di %1 creato il %2?

Prima viene eseguito un backup del salvataggio nel suo stato attuale.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>%1 was restored from %2.</source>
        <translation>%1 è stato ripristinato da %2.</translation>
    </message>
    <message>
        <source>Database Velmora version %1
Copyright (c) Kordavin Tools. Free to use; no warranty.</source>
        <translation>Database Velmora versione %1
Copyright (c) Kordavin Tools. Uso gratuito; nessuna garanzia.</translation>
    </message>
    <message>
        <source>Unsaved changes:%1

Save them before closing?</source>
        <translation>Modifiche non salvate:%1

Salvarle prima di chiudere?</translation>
    </message>
    <message>
        <source>OPTION</source>
        <translation>OPZIONI</translation>
    </message>
    <message>
        <source>Extra-Content</source>
        <translation>Contenuti extra</translation>
    </message>
    <message>
        <source> Hairstyles</source>
        <translation> Acconciature</translation>
    </message>
    <message>
        <source> Balls</source>
        <translation> Palloni</translation>
    </message>
    <message>
        <source> Stadium Part</source>
        <translation> Parti stadio</translation>
    </message>
    <message>
        <source> Mode Expansion Kits</source>
        <translation> Espansioni modalità</translation>
    </message>
    <message>
        <source> Wallpapers</source>
        <translation> Sfondi</translation>
    </message>
    <message>
        <source> Team</source>
        <translation> Squadre</translation>
    </message>
    <message>
        <source> Player</source>
        <translation> Giocatori</translation>
    </message>
    <message>
        <source> Sounds</source>
        <translation> Suoni</translation>
    </message>
    <message>
        <source>GP Point</source>
        <translation>Punti GP</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Match Level</source>
        <translation>Difficoltà</translation>
    </message>
    <message>
        <source>Match Time</source>
        <translation>Durata gara</translation>
    </message>
    <message>
        <source>SpeedBox</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Speed Game Level</source>
        <translation>Velocità di gioco</translation>
    </message>
    <message>
        <source>General Setting</source>
        <translation>Opzioni generali</translation>
    </message>
    <message>
        <source>Match Level :</source>
        <translation>Difficoltà:</translation>
    </message>
    <message>
        <source>Match Time :</source>
        <translation>Durata gara:</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Denaro</translation>
    </message>
    <message>
        <source>Master League Setting</source>
        <translation>Opzioni Master League</translation>
    </message>
    <message>
        <source>Negotiation :</source>
        <translation>Trattativa:</translation>
    </message>
    <message>
        <source>Classic Players :</source>
        <translation>Giocatori classici:</translation>
    </message>
    <message>
        <source>Player Development :</source>
        <translation>Sviluppo giocatori:</translation>
    </message>
    <message>
        <source>Currency Unit :</source>
        <translation>Valuta:</translation>
    </message>
    <message>
        <source>Reset Prevention :</source>
        <translation>Blocco reset:</translation>
    </message>
    <message>
        <source>Transfer Fraquency :</source>
        <translation>Frequenza trasferimenti:</translation>
    </message>
    <message>
        <source>Open ML</source>
        <translation>Apri ML</translation>
    </message>
    <message>
        <source>Become a Legend</source>
        <translation>Diventa una leggenda</translation>
    </message>
    <message>
        <source>Face &amp; Hair Relink</source>
        <translation>Viso e capelli</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valori</translation>
    </message>
    <message>
        <source>Relink</source>
        <translation>Collega</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>ShirtName</source>
        <translation>Nome sulla maglia</translation>
    </message>
    <message>
        <source>Save Ball</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Abilities</source>
        <translation>Abilità</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Attacco</translation>
    </message>
    <message>
        <source>Defence</source>
        <translation>Difesa</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Equilibrio</translation>
    </message>
    <message>
        <source>Stamina</source>
        <translation>Resistenza</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Accelerazione</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Reattività</translation>
    </message>
    <message>
        <source>Agility</source>
        <translation>Agilità</translation>
    </message>
    <message>
        <source>Dribble Accuracy</source>
        <translation>Precisione dribbling</translation>
    </message>
    <message>
        <source>Dribble Speed</source>
        <translation>Velocità dribbling</translation>
    </message>
    <message>
        <source>Short Pass Accuracy</source>
        <translation>Precisione passaggi</translation>
    </message>
    <message>
        <source>Short Pass Speed</source>
        <translation>Velocità passaggi</translation>
    </message>
    <message>
        <source>Long Pass Accuracy</source>
        <translation>Precisione lanci</translation>
    </message>
    <message>
        <source>Long Pass Speed</source>
        <translation>Velocità lanci</translation>
    </message>
    <message>
        <source>Shot Accuracy</source>
        <translation>Precisione tiro</translation>
    </message>
    <message>
        <source>Shot Power</source>
        <translation>Potenza tiro</translation>
    </message>
    <message>
        <source>Shot Technique</source>
        <translation>Tecnica tiro</translation>
    </message>
    <message>
        <source>Free Kick Accuracy</source>
        <translation>Precisione punizioni</translation>
    </message>
    <message>
        <source>Curving/Swerve</source>
        <translation>Effetto</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Colpo di testa</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Salto</translation>
    </message>
    <message>
        <source>Technique</source>
        <translation>Tecnica</translation>
    </message>
    <message>
        <source>Aggresion</source>
        <translation>Aggressività</translation>
    </message>
    <message>
        <source>Tenacity</source>
        <translation>Tenacia</translation>
    </message>
    <message>
        <source>Goalkeeper Skills</source>
        <translation>Abilità portiere</translation>
    </message>
    <message>
        <source>TeamWork</source>
        <translation>Gioco di squadra</translation>
    </message>
    <message>
        <source>Open BL</source>
        <translation>Apri BL</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>Cartella di salvataggio</translation>
    </message>
    <message>
        <source>The folder that holds OPTION.bin</source>
        <translation>La cartella che contiene OPTION.bin</translation>
    </message>
    <message>
        <source>Hairstyles</source>
        <translation>Acconciature</translation>
    </message>
    <message>
        <source>Balls</source>
        <translation>Palloni</translation>
    </message>
    <message>
        <source>Stadium Part</source>
        <translation>Parti stadio</translation>
    </message>
    <message>
        <source>Mode Expansion Kits</source>
        <translation>Espansioni modalità</translation>
    </message>
    <message>
        <source>Wallpapers</source>
        <translation>Sfondi</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Squadre</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Suoni</translation>
    </message>
    <message>
        <source>Option file</source>
        <translation>File delle opzioni</translation>
    </message>
    <message>
        <source>OPTION.bin in the save folder</source>
        <translation>OPTION.bin nella cartella di salvataggio</translation>
    </message>
    <message>
        <source>Save the option file</source>
        <translation>Salva il file delle opzioni</translation>
    </message>
    <message>
        <source>Master League Match Level</source>
        <translation>Difficoltà partite Master League</translation>
    </message>
    <message>
        <source>Master League Match Time</source>
        <translation>Durata gara Master League</translation>
    </message>
    <message>
        <source>Negotiation</source>
        <translation>Trattativa</translation>
    </message>
    <message>
        <source>Classic Players</source>
        <translation>Giocatori classici</translation>
    </message>
    <message>
        <source>Player Development</source>
        <translation>Sviluppo giocatori</translation>
    </message>
    <message>
        <source>Currency Unit</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Reset Prevention</source>
        <translation>Blocco reset</translation>
    </message>
    <message>
        <source>Transfer Frequency</source>
        <translation>Frequenza trasferimenti</translation>
    </message>
    <message>
        <source>Save the Master League save</source>
        <translation>Salva il file Master League</translation>
    </message>
    <message>
        <source>Master League save file</source>
        <translation>File di salvataggio Master League</translation>
    </message>
    <message>
        <source>Open a Master League save</source>
        <translation>Apri un salvataggio Master League</translation>
    </message>
    <message>
        <source>Player ID</source>
        <translation>ID giocatore</translation>
    </message>
    <message>
        <source>The legend&apos;s player number in the edit data</source>
        <translation>Il numero di giocatore della leggenda nei dati di modifica</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Viso</translation>
    </message>
    <message>
        <source>Hair</source>
        <translation>Capelli</translation>
    </message>
    <message>
        <source>Take the face and hair of another player</source>
        <translation>Prendi viso e capelli da un altro giocatore</translation>
    </message>
    <message>
        <source>Accept Name</source>
        <translation>Applica nome</translation>
    </message>
    <message>
        <source>Shirt Name</source>
        <translation>Nome sulla maglia</translation>
    </message>
    <message>
        <source>Accept Shirt Name</source>
        <translation>Applica nome sulla maglia</translation>
    </message>
    <message>
        <source>Save the Become a Legend save</source>
        <translation>Salva il file Diventa una leggenda</translation>
    </message>
    <message>
        <source>Aggression</source>
        <translation>Aggressività</translation>
    </message>
    <message>
        <source>Become a Legend save file</source>
        <translation>File di salvataggio Diventa una leggenda</translation>
    </message>
    <message>
        <source>Open a Become a Legend save</source>
        <translation>Apri un salvataggio Diventa una leggenda</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Velmora shows the new language from its next start.</source>
        <translation>Velmora userà la nuova lingua dal prossimo avvio.</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Cambia...</translation>
    </message>
    <message>
        <source>Save them before opening another save folder?</source>
        <translation>Salvarle prima di aprire un&apos;altra cartella di salvataggio?</translation>
    </message>
    <message>
        <source>Save them before restoring a backup of it?</source>
        <translation>Salvarle prima di ripristinarne un backup?</translation>
    </message>
    <message>
        <source>Show Changes</source>
        <translation>Mostra modifiche</translation>
    </message>
    <message>
        <source>
    %1 tab: %2
        (%3)</source>
        <translation>
    Scheda %1: %2
        (%3)</translation>
    </message>
    <message>
        <source>Transfer Fraquency</source>
        <translation>Frequenza trasferimenti</translation>
    </message>
    <message>
        <source>%1 (unsaved)</source>
        <translation>%1 (non salvato)</translation>
    </message>
</context>
<context>
    <name>velmora::NoFilePanel</name>
    <message>
        <source>Open %1</source>
        <translation>Apri %1</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>Impossibile leggere: %1</translation>
    </message>
</context>
<context>
    <name>velmora::OutsideChangeBar</name>
    <message>
        <source>Dismiss</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>velmora::Platform</name>
    <message>
        <source>This choice is not kept for the next start: the settings cannot be stored.
%1: %2.</source>
        <translation>Questa scelta non verrà conservata per il prossimo avvio: impossibile memorizzare le impostazioni.
%1: %2.</translation>
    </message>
</context>
<context>
    <name>velmora::QtPlatform</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>velmora::RecordTab</name>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Impossibile aprire %1: %2.</translation>
    </message>
    <message>
        <source>%1 is shorter than a %2: it holds %3 bytes, a %2 holds at least %4 bytes.
The values past its end show as 0, and it cannot be saved.</source>
        <translation>%1 è più corto di un %2: contiene %3 byte, mentre un %2 ne contiene almeno %4.
I valori oltre la fine del file appaiono come 0 e non è possibile salvarlo.</translation>
    </message>
    <message>
        <source>Nothing to export: no %1 has been opened.</source>
        <translation>Niente da esportare: non è stato aperto alcun %1.</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>Esporta %1</translation>
    </message>
    <message>
        <source>Velmora cards (*%1)</source>
        <translation>Profili Velmora (*%1)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Impossibile scrivere %1: %2.</translation>
    </message>
    <message>
        <source>Open a %1 first: a %2 changes the open one.</source>
        <translation>Apri prima un %1: un %2 modifica quello aperto.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Importa %1</translation>
    </message>
    <message>
        <source>Velmora cards (*%1);;All Files (*)</source>
        <extracomment>A file filter: descriptions with their patterns in brackets, apart by ;;. Keep the patterns and the ;;.</extracomment>
        <translation>Profili Velmora (*%1);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Cannot import %1: %2.
Nothing was changed.</source>
        <translation>Impossibile importare %1: %2.
Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Open BL</source>
        <translation>Apri BL</translation>
    </message>
    <message>
        <source>Not File BL.bin</source>
        <translation>BL.bin non trovato</translation>
    </message>
    <message>
        <source>Open ML</source>
        <translation>Apri ML</translation>
    </message>
    <message>
        <source>Not File ML.bin

The chosen Master League save does not exist.</source>
        <translation>ML.bin non trovato

Il salvataggio Master League scelto non esiste.</translation>
    </message>
    <message>
        <source>Not File OPTION.bin</source>
        <translation>OPTION.bin non trovato</translation>
    </message>
    <message>
        <source>BL0x.bin (*.bin)|*.bin| All Files (*.*)|*.*</source>
        <extracomment>A file filter: descriptions and patterns take turns, apart by |. Keep the patterns and the |.</extracomment>
        <translation>BL0x.bin (*.bin)|*.bin| Tutti i file (*.*)|*.*</translation>
    </message>
    <message>
        <source>ML0x.bin (*.bin)|*.bin| All Files (*.*)|*.*</source>
        <extracomment>A file filter: descriptions and patterns take turns, apart by |. Keep the patterns and the |.</extracomment>
        <translation>ML0x.bin (*.bin)|*.bin| Tutti i file (*.*)|*.*</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>No Become a Legend save is open.</source>
        <translation>Nessun salvataggio di Diventa una leggenda è aperto.</translation>
    </message>
    <message>
        <source>Become a Legend saves in the save folder:</source>
        <translation>Salvataggi di Diventa una leggenda nella cartella di salvataggio:</translation>
    </message>
    <message>
        <source>The save folder holds no Become a Legend save. Choose one with Open BL below.</source>
        <translation>La cartella di salvataggio non contiene salvataggi di Diventa una leggenda. Sceglierne uno con Apri BL qui sotto.</translation>
    </message>
    <message>
        <source>No Master League save is open.</source>
        <translation>Nessun salvataggio della Master League è aperto.</translation>
    </message>
    <message>
        <source>Master League saves in the save folder:</source>
        <translation>Salvataggi della Master League nella cartella di salvataggio:</translation>
    </message>
    <message>
        <source>The save folder holds no Master League save. Choose one with Open ML below.</source>
        <translation>La cartella di salvataggio non contiene salvataggi della Master League. Sceglierne uno con Apri ML qui sotto.</translation>
    </message>
    <message>
        <source>Save them before opening another file?</source>
        <translation>Salvarle prima di aprire un altro file?</translation>
    </message>
    <message>
        <source>Drop them and revert to the saved file?</source>
        <translation>Scartarle e tornare al file salvato?</translation>
    </message>
    <message>
        <source>%1 was deleted or moved away (noticed at %2). A Save will not write it.</source>
        <translation>%1 è stato eliminato o spostato (notato alle %2). Il salvataggio non lo scriverà.</translation>
    </message>
    <message>
        <source>%1 is no longer a file (noticed at %2). It is not read, and a Save will not write into it.</source>
        <translation>%1 non è più un file (notato alle %2). Non viene letto, e il salvataggio non vi scriverà.</translation>
    </message>
    <message>
        <source>%1 now holds %3 bytes, far more than a save (noticed at %2). It is not read, and a Save will not write into it.</source>
        <translation>%1 ora contiene %3 byte, molto più di un salvataggio (notato alle %2). Non viene letto, e il salvataggio non vi scriverà.</translation>
    </message>
    <message>
        <source>%1 cannot be read now (noticed at %2): %3.</source>
        <translation>%1 ora non si può leggere (notato alle %2): %3.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Ricarica</translation>
    </message>
    <message>
        <source>Another program changed %1 at %2. Your unsaved changes are not in it.</source>
        <translation>Un altro programma ha modificato %1 alle %2. Le tue modifiche non salvate non sono nel file.</translation>
    </message>
    <message>
        <source>&amp;Keep My Changes</source>
        <translation>Man&amp;tieni le mie modifiche</translation>
    </message>
    <message>
        <source>%1 was replaced at %2 by another program, after your Save: your edits are no longer in it.</source>
        <translation>%1 è stato sostituito alle %2 da un altro programma, dopo il tuo salvataggio: le tue modifiche non ci sono più.</translation>
    </message>
    <message>
        <source>&amp;Put My Version Back</source>
        <translation>Rimetti la mia &amp;versione</translation>
    </message>
    <message>
        <source>Another program changed %1 at %2. The tab shows it as it is now.</source>
        <translation>Un altro programma ha modificato %1 alle %2. La scheda lo mostra com&apos;è ora.</translation>
    </message>
    <message>
        <source>Drop them and load the file as the other program left it?</source>
        <translation>Scartarle e caricare il file come l&apos;ha lasciato l&apos;altro programma?</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.
Your changes are kept as they were.</source>
        <translation>Impossibile leggere %1: %2.
Le tue modifiche restano come erano.</translation>
    </message>
    <message>
        <source>Your changes are applied to %1 as the other program left it. They are not saved yet.</source>
        <translation>Le tue modifiche sono applicate a %1 come l&apos;ha lasciato l&apos;altro programma. Non sono ancora salvate.</translation>
    </message>
    <message>
        <source>The other program changed %1 too: your values are kept.</source>
        <translation>L&apos;altro programma ha modificato anche %1: restano i tuoi valori.</translation>
    </message>
    <message>
        <source>Cannot put your version of %1 back: %2.
Nothing was written.</source>
        <translation>Impossibile rimettere la tua versione di %1: %2.
Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Your version of %1 is back in place. What the other program wrote is kept as the backup %2.</source>
        <translation>La tua versione di %1 è di nuovo al suo posto. Ciò che ha scritto l&apos;altro programma resta come backup %2.</translation>
    </message>
    <message>
        <source>Another program changed
%1
at %2, after it was opened here. Apply your changes to the file as it is now? What the other program changed stays.</source>
        <translation>Un altro programma ha modificato
%1
alle %2, dopo che è stato aperto qui. Applicare le tue modifiche al file com&apos;è ora? Ciò che ha modificato l&apos;altro programma resta.</translation>
    </message>
    <message>
        <source>&amp;Apply my changes to the file as it is now</source>
        <translation>&amp;Applica le mie modifiche al file com&apos;è ora</translation>
    </message>
    <message>
        <source>The %1 tab has unsaved changes to
%2
(%3)
%4</source>
        <translation>La scheda %1 ha modifiche non salvate a
%2
(%3)
%4</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>the fields a question names</comment>
        <translation>
            <numerusform>%1 e %n altro</numerusform>
            <numerusform>%1 e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Another program cut %1 to %3 bytes at %2, shorter than a save. It is not read, and a Save will not write into it.</source>
        <translation>Un altro programma ha ridotto %1 a %3 byte alle %2, meno di un salvataggio. Non viene letto, e il salvataggio non vi scriverà.</translation>
    </message>
    <message>
        <source>Another program changed other fields of %1 at %2, after your Save; your edits are still in it. The tab shows it as it is now.</source>
        <translation>Un altro programma ha modificato altri campi di %1 alle %2, dopo il tuo salvataggio; le tue modifiche ci sono ancora. La scheda lo mostra com&apos;è ora.</translation>
    </message>
    <message>
        <source>%1 is imported. It holds nothing for these fields, which are left as they were: %2.</source>
        <translation>%1 è stato importato. Non contiene nulla per questi campi, che restano come erano: %2.</translation>
    </message>
</context>
<context>
    <name>velmora::RelinkWindow</name>
    <message>
        <source>Relink Form</source>
        <translation>Collega viso e capelli</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>Import Face - </source>
        <translation>Importa viso - </translation>
    </message>
    <message>
        <source>Find player:</source>
        <translation>Cerca giocatore:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Not File Edit.bin</source>
        <translation>Edit.bin non trovato</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>The players of the edit data</source>
        <translation>I giocatori dei dati di modifica</translation>
    </message>
    <message>
        <source>Player ID</source>
        <translation>ID giocatore</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Viso</translation>
    </message>
    <message>
        <source>Hair</source>
        <translation>Capelli</translation>
    </message>
    <message>
        <source>Find player</source>
        <translation>Cerca giocatore</translation>
    </message>
    <message>
        <source>Give the legend this player&apos;s face and hair</source>
        <translation>Dai alla leggenda viso e capelli di questo giocatore</translation>
    </message>
    <message>
        <source>Edit data</source>
        <translation>Dati di modifica</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importa</translation>
    </message>
</context>
<context>
    <name>velmora::ReplaceRefusal</name>
    <message>
        <source>another program changed it meanwhile; its version stays</source>
        <translation>un altro programma lo ha modificato nel frattempo; la sua versione resta</translation>
    </message>
</context>
<context>
    <name>velmora::RestoreWindow</name>
    <message>
        <source>Restore Backup</source>
        <translation>Ripristina backup</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>nome file</translation>
    </message>
    <message>
        <source>No backup has been made yet: %1 does not exist.</source>
        <translation>Non è stato ancora creato alcun backup: %1 non esiste.</translation>
    </message>
    <message>
        <source>Cannot show %1: no file manager opened it.</source>
        <translation>Impossibile mostrare %1: nessun gestore di file l&apos;ha aperta.</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Show Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>The backups of the three saves, newest first</source>
        <translation>I backup dei tre salvataggi, dal più recente</translation>
    </message>
    <message>
        <source>File name filter</source>
        <translation>Filtro nome file</translation>
    </message>
    <message>
        <source>Backup folder</source>
        <translation>Cartella dei backup</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>In the backup</source>
        <translation>Nel backup</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>The same as the save now.</source>
        <translation>Uguale al salvataggio attuale.</translation>
    </message>
    <message>
        <source>Cannot compare: %1.</source>
        <translation>Impossibile confrontare: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n field(s) differ from the save now:</source>
        <translation>
            <numerusform>%n campo differisce dal salvataggio attuale:</numerusform>
            <numerusform>%n campi differiscono dal salvataggio attuale:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: in the backup %2, now %3</source>
        <translation>%1: nel backup %2, ora %3</translation>
    </message>
    <message>
        <source>The backup beside the save now</source>
        <translation>Il backup accanto al salvataggio attuale</translation>
    </message>
    <message>
        <source>Each field the chosen backup holds otherwise than the save now</source>
        <translation>Ogni campo che il backup scelto contiene diversamente dal salvataggio attuale</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>Show &amp;Folder</source>
        <translation>Apri &amp;cartella</translation>
    </message>
</context>
<context>
    <name>velmora::SaveCommand</name>
    <message>
        <source>the checksum tool %1 could not be started (%2)</source>
        <translation>impossibile avviare lo strumento di checksum %1 (%2)</translation>
    </message>
    <message>
        <source>the checksum tool did not finish within %1 seconds</source>
        <translation>lo strumento di checksum non ha terminato entro %1 secondi</translation>
    </message>
    <message>
        <source>the checksum tool crashed</source>
        <translation>lo strumento di checksum si è arrestato in modo anomalo</translation>
    </message>
    <message>
        <source>the checksum tool failed (exit status %1): %2</source>
        <translation>lo strumento di checksum non è riuscito (codice di uscita %1): %2</translation>
    </message>
    <message>
        <source>it holds %1 bytes, but a %2 holds at least %3 bytes</source>
        <translation>contiene %1 byte, ma un %2 ne contiene almeno %3</translation>
    </message>
    <message>
        <source>it is not the file that was opened on this tab; open it first</source>
        <translation>non è il file aperto in questa scheda; aprilo prima</translation>
    </message>
    <message>
        <source>another program has changed it since it was opened; open it again to edit what it holds now</source>
        <translation>un altro programma lo ha modificato dopo l&apos;apertura; riaprilo per modificarne il contenuto attuale</translation>
    </message>
    <message>
        <source>Nothing to save: no %1 has been opened.
%2 was not changed.</source>
        <translation>Niente da salvare: non è stato aperto alcun %1.
%2 non è stato modificato.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.
Nothing was written.</source>
        <translation>Impossibile salvare %1: %2.
Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Cannot back up %1: %2.
Nothing was written.</source>
        <translation>Impossibile eseguire il backup di %1: %2.
Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.
The file was not changed.</source>
        <translation>Impossibile salvare %1: %2.
Il file non è stato modificato.</translation>
    </message>
    <message>
        <source>%1: a later stamping run failed: %2.
The save keeps its earlier stamp.</source>
        <translation>%1: un passaggio successivo del checksum non è riuscito: %2.
Il salvataggio mantiene il checksum precedente.</translation>
    </message>
    <message>
        <source>There is no backup of it.</source>
        <translation>Non ne esiste alcun backup.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.
The file may be damaged. %3</source>
        <translation>Impossibile scrivere %1: %2.
Il file potrebbe essere danneggiato. %3</translation>
    </message>
    <message>
        <source>the file does not exist (any more)</source>
        <translation>il file non esiste (più)</translation>
    </message>
    <message>
        <source>cannot read the work file %1 (%2)</source>
        <translation>impossibile leggere il file di lavoro %1 (%2)</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>non può essere letto (%1)</translation>
    </message>
    <message>
        <source>cannot write the work file %1 (%2)</source>
        <translation>impossibile scrivere il file di lavoro %1 (%2)</translation>
    </message>
    <message>
        <source>cannot write %1 (%2)</source>
        <translation>impossibile scrivere %1 (%2)</translation>
    </message>
    <message>
        <source>the checksum tool %1 is missing</source>
        <translation>lo strumento di checksum %1 non è presente</translation>
    </message>
    <message>
        <source>cannot read the stamped work file %1 (%2)</source>
        <translation>impossibile leggere il file di lavoro con il checksum %1 (%2)</translation>
    </message>
    <message>
        <source>the checksum tool left the work file %1 with %2 bytes instead of %3</source>
        <translation>lo strumento di checksum ha lasciato il file di lavoro %1 con %2 byte invece di %3</translation>
    </message>
    <message>
        <source>the checksum tool wrote a wrong stamp into the work file %1</source>
        <translation>lo strumento di checksum ha scritto un checksum errato nel file di lavoro %1</translation>
    </message>
    <message>
        <source>the checksum tool stamped nothing</source>
        <translation>lo strumento di checksum non ha scritto alcun checksum</translation>
    </message>
    <message>
        <source>another program changed it while it was being saved, so the stamped result was not written</source>
        <translation>un altro programma lo ha modificato durante il salvataggio, quindi il risultato con il checksum non è stato scritto</translation>
    </message>
    <message>
        <source>A copy of it as it was before this Save is %1.</source>
        <translation>Una copia com&apos;era prima di questo salvataggio è %1.</translation>
    </message>
    <message>
        <source>A copy of it as it was before the first Save of this session is %1.</source>
        <translation>Una copia com&apos;era prima del primo salvataggio di questa sessione è %1.</translation>
    </message>
</context>
<context>
    <name>velmora::SaveDocument</name>
    <message>
        <source>No such file or directory</source>
        <translation>File o cartella inesistente</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>una lettura non è riuscita</translation>
    </message>
    <message>
        <source>another program kept changing it while it was read</source>
        <translation>un altro programma ha continuato a modificarlo durante la lettura</translation>
    </message>
    <message>
        <source>another program changed its length while it was read</source>
        <translation>un altro programma ne ha cambiato la lunghezza durante la lettura</translation>
    </message>
    <message>
        <source>it holds %1 bytes, far more than a file of its kind (at most %2)</source>
        <translation>contiene %1 byte, molti più di un file del suo tipo (al massimo %2)</translation>
    </message>
</context>
<context>
    <name>velmora::SaveFolders</name>
    <message>
        <source>its OPTION.bin cannot be read: %1</source>
        <translation>il suo OPTION.bin non si può leggere: %1</translation>
    </message>
    <message>
        <source>a name in its path is not UTF-8 text (its odd bytes show as \x): rename that folder to open it here</source>
        <translation>un nome nel suo percorso non è testo UTF-8 (i byte estranei appaiono come \x): rinomina quella cartella per aprirla qui</translation>
    </message>
    <message>
        <source>it is not a folder, or it is gone</source>
        <translation>non è una cartella, o non esiste più</translation>
    </message>
    <message>
        <source>no save folder was found in it</source>
        <translation>non vi è stata trovata alcuna cartella di salvataggio</translation>
    </message>
</context>
<context>
    <name>velmora::SaveKinds</name>
    <message>
        <source>option file</source>
        <translation>file delle opzioni</translation>
    </message>
    <message>
        <source>Save OPTION.bin</source>
        <translation>OPTION.bin salvato</translation>
    </message>
    <message>
        <source>Master League save</source>
        <translation>salvataggio Master League</translation>
    </message>
    <message>
        <source>Save ML.bin</source>
        <translation>ML.bin salvato</translation>
    </message>
    <message>
        <source>Become a Legend save</source>
        <translation>salvataggio Diventa una leggenda</translation>
    </message>
    <message>
        <source>Save BL.bin</source>
        <translation>BL.bin salvato</translation>
    </message>
</context>
<context>
    <name>velmora::SaveProgress</name>
    <message>
        <source>Saving %1...</source>
        <translation>Salvataggio di %1...</translation>
    </message>
    <message>
        <source>Saving %1: stamping run %2 of %3...</source>
        <translation>Salvataggio di %1: passaggio checksum %2 di %3...</translation>
    </message>
    <message>
        <source>
The window closes when the Save is done.</source>
        <translation>
La finestra si chiuderà al termine del salvataggio.</translation>
    </message>
    <message>
        <source>Saving %1: waiting for another Save (%2) to finish...</source>
        <translation>Salvataggio di %1: in attesa che finisca un altro salvataggio (%2)...</translation>
    </message>
</context>
<context>
    <name>velmora::SaveRunner</name>
    <message>
        <source>Saved to %1</source>
        <translation>Salvato: %1</translation>
    </message>
    <message>
        <source>%1 was saved.</source>
        <translation>%1 è stato salvato.</translation>
    </message>
</context>
<context>
    <name>velmora::StoredSettings</name>
    <message>
        <source>another Velmora or velmora-cli kept changing the settings for %1 seconds; try again</source>
        <translation>un altro Velmora o velmora-cli ha continuato a modificare le impostazioni per %1 secondi; riprovare</translation>
    </message>
    <message>
        <source>it is not a regular file of yours, so it cannot be the settings&apos; lock; remove it</source>
        <translation>non è un file normale dell&apos;utente, quindi non può essere il blocco delle impostazioni; rimuoverlo</translation>
    </message>
    <message>
        <source>it holds %1 bytes, far more than settings ever do</source>
        <translation>contiene %1 byte, molti più di quanti ne occupino mai le impostazioni</translation>
    </message>
    <message>
        <source>what was written did not stay in it</source>
        <translation>quanto scritto non vi è rimasto</translation>
    </message>
    <message>
        <source>the registry refused it</source>
        <translation>il registro l&apos;ha rifiutato</translation>
    </message>
    <message>
        <source>the new settings could not be written beside it</source>
        <translation>impossibile scrivere le nuove impostazioni accanto ad esso</translation>
    </message>
</context>
<context>
    <name>velmora::WineServer</name>
    <message>
        <source>%1 lies in the Wine prefix %2, where a program is running, most likely the game: the game may write over this edit when it next saves.</source>
        <translation>%1 si trova nel prefisso Wine %2, dove è in esecuzione un programma, molto probabilmente il gioco: il gioco potrebbe sovrascrivere questa modifica al prossimo salvataggio.</translation>
    </message>
</context>
<context>
    <name>velmora::WorkFolderLock</name>
    <message>
        <source>the work folder&apos;s lock %1 is %2, which cannot be a lock; remove it and save again</source>
        <translation>il blocco %1 della cartella di lavoro è %2, che non può fare da blocco; rimuovilo e salva di nuovo</translation>
    </message>
    <message>
        <source>the work folder&apos;s lock %1 cannot be opened (%2); remove it and save again</source>
        <translation>impossibile aprire il blocco %1 della cartella di lavoro (%2); rimuovilo e salva di nuovo</translation>
    </message>
    <message>
        <source>the work folder %1 cannot be written (%2)</source>
        <translation>impossibile scrivere nella cartella di lavoro %1 (%2)</translation>
    </message>
    <message>
        <source>the work folder&apos;s lock %1 cannot be taken (%2)</source>
        <translation>impossibile prendere il blocco %1 della cartella di lavoro (%2)</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un collegamento simbolico</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a file with another name as well (a hard link)</source>
        <translation>un file che ha anche un altro nome (un collegamento fisico)</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una pipe con nome</translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation>qualcosa che non è un file normale</translation>
    </message>
    <message>
        <source>another user&apos;s file</source>
        <translation>un file di un altro utente</translation>
    </message>
    <message>
        <source>another Save</source>
        <translation>un altro salvataggio</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>processo %1</translation>
    </message>
    <message>
        <source>%1, process %2</source>
        <translation>%1, processo %2</translation>
    </message>
    <message>
        <source>the work folder %1 cannot be made (%2)</source>
        <translation>impossibile creare la cartella di lavoro %1 (%2)</translation>
    </message>
    <message>
        <source>another Save (%1) still used the work folder %2 after %3 seconds</source>
        <translation>un altro salvataggio (%1) usava ancora la cartella di lavoro %2 dopo %3 secondi</translation>
    </message>
</context>
</TS>
