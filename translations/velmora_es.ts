<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>velmora::BackupListModel</name>
    <message>
        <source>%1
Cannot be restored: %2.</source>
        <translation>%1
No se puede restaurar: %2.</translation>
    </message>
    <message>
        <source>(not recorded)</source>
        <translation>(no registrada)</translation>
    </message>
    <message>
        <source>%1 (unusable)</source>
        <translation>%1 (inutilizable)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Creada</translation>
    </message>
    <message>
        <source>Size (bytes)</source>
        <translation>Tamaño (bytes)</translation>
    </message>
</context>
<context>
    <name>velmora::Backups</name>
    <message>
        <source>it holds %1 bytes, a save of its kind at least %2</source>
        <translation>tiene %1 bytes, y una partida guardada de su tipo tiene al menos %2</translation>
    </message>
    <message>
        <source>it holds %1 bytes, far more than a save</source>
        <translation>tiene %1 bytes, muchos más que cualquier partida guardada</translation>
    </message>
    <message>
        <source>Cannot restore the backup %1: %2.
%3 was not changed.</source>
        <translation>No se puede restaurar la copia de seguridad %1: %2.
%3 no se ha modificado.</translation>
    </message>
    <message>
        <source>Cannot back up %1 before restoring it: %2.
It was not changed.</source>
        <translation>No se puede hacer una copia de seguridad de %1 antes de restaurarlo: %2.
No se ha modificado.</translation>
    </message>
    <message>
        <source>Cannot restore %1: %2.
It was not changed.</source>
        <translation>No se puede restaurar %1: %2.
No se ha modificado.</translation>
    </message>
    <message>
        <source>Restoring %1 failed part-way: %2.
It may be damaged; as it was before the restore, it is in %3.</source>
        <translation>La restauración de %1 se interrumpió a medias: %2.
Puede estar dañado; tal como estaba antes de la restauración, está en %3.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>cannot create the backup folder %1</source>
        <translation>no se puede crear la carpeta de copias de seguridad %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>cannot copy it to %1: %2</source>
        <translation>no se puede copiar en %1: %2</translation>
    </message>
</context>
<context>
    <name>velmora::Cards</name>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>no es un JSON válido (%1 en el byte %2)</translation>
    </message>
    <message>
        <source>it is a %1, not a %2</source>
        <translation>es una %1, no una %2</translation>
    </message>
    <message>
        <source>it is not a Velmora card</source>
        <translation>no es una ficha de Velmora</translation>
    </message>
    <message>
        <source>it is of version %1; this Velmora reads version %2</source>
        <translation>es de la versión %1; este Velmora lee la versión %2</translation>
    </message>
    <message>
        <source>its field %1 holds no number</source>
        <translation>su campo %1 no contiene ningún número</translation>
    </message>
    <message>
        <source>it exists and is not a regular file</source>
        <translation>existe y no es un archivo normal</translation>
    </message>
    <message>
        <source>player card</source>
        <translation>ficha de jugador</translation>
    </message>
    <message>
        <source>options card</source>
        <translation>ficha de opciones</translation>
    </message>
    <message>
        <source>Master League card</source>
        <translation>ficha de la Liga Master</translation>
    </message>
    <message>
        <source>it holds none of the fields of a %1</source>
        <translation>no contiene ninguno de los campos de una %1</translation>
    </message>
    <message>
        <source>its name is no text</source>
        <translation>su nombre no es texto</translation>
    </message>
</context>
<context>
    <name>velmora::ChangesWindow</name>
    <message>
        <source>&amp;Revert Field</source>
        <translation>&amp;Revertir campo</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>No hay cambios sin guardar</translation>
    </message>
    <message>
        <source>Unsaved changes on the %1 tab: %2</source>
        <translation>Cambios sin guardar de la pestaña %1: %2</translation>
    </message>
    <message>
        <source>saved %1</source>
        <translation>guardado %1</translation>
    </message>
    <message>
        <source>now %1</source>
        <translation>ahora %1</translation>
    </message>
    <message>
        <source>%1 tab</source>
        <translation>Pestaña %1</translation>
    </message>
    <message>
        <source>Unsaved changes of each tab, as its Save will write them:</source>
        <translation>Cambios sin guardar de cada pestaña, tal como los escribirá su Guardar:</translation>
    </message>
</context>
<context>
    <name>velmora::CodeList</name>
    <message>
        <source>Direct Negotiating</source>
        <translation>Negociación directa</translation>
    </message>
    <message>
        <source>Instruct Scout</source>
        <translation>Mediante ojeador</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinámica</translation>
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
        <translation>Dólar</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Libra</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Novato</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesional</translation>
    </message>
    <message>
        <source>Top Player</source>
        <translation>Estrella</translation>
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
        <translation>cara %1</translation>
    </message>
    <message>
        <source>hair %1</source>
        <translation>pelo %1</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 no existe</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>marcada</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>sin marcar</translation>
    </message>
    <message>
        <source>partly unlocked</source>
        <translation>desbloqueada en parte</translation>
    </message>
</context>
<context>
    <name>velmora::FileRefusal</name>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is far larger than a file of its kind</source>
        <translation>es mucho más grande que un archivo de su tipo</translation>
    </message>
    <message>
        <source>it was refused</source>
        <translation>se ha rechazado</translation>
    </message>
</context>
<context>
    <name>velmora::FolderOfferDialog</name>
    <message>
        <source>edit data</source>
        <translation>datos de edición</translation>
    </message>
    <message>
        <source>options only</source>
        <translation>solo opciones</translation>
    </message>
    <message>
        <source>Save Folders</source>
        <translation>Carpetas de partidas guardadas</translation>
    </message>
    <message>
        <source>Looking for the game&apos;s save folders on this computer...</source>
        <translation>Buscando en este equipo las carpetas de partidas guardadas del juego...</translation>
    </message>
    <message>
        <source>Save folders found</source>
        <translation>Carpetas de partidas guardadas encontradas</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Last changed</source>
        <translation>Última modificación</translation>
    </message>
    <message>
        <source>No save folder was found on this computer. Choose Browse to look for it yourself.</source>
        <translation>No se ha encontrado ninguna carpeta de partidas guardadas en este equipo. Elija Examinar para buscarla usted mismo.</translation>
    </message>
    <message>
        <source>The game&apos;s save folders on this computer, best first. Choose the one to edit.</source>
        <translation>Las carpetas de partidas guardadas del juego en este equipo, de la más adecuada a la menos. Elija la que quiera editar.</translation>
    </message>
    <message>
        <source>Master League: %1</source>
        <translation>Liga Master: %1</translation>
    </message>
    <message>
        <source>Become a Legend: %1</source>
        <translation>Ser una leyenda: %1</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Wine %1</source>
        <translation>Wine %1</translation>
    </message>
    <message>
        <source>Wine prefix %1</source>
        <translation>Prefijo de Wine %1</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Cannot be opened: %1</source>
        <translation>No se puede abrir: %1</translation>
    </message>
    <message>
        <source>Added by you</source>
        <translation>Añadida por usted</translation>
    </message>
    <message>
        <source>Add a Folder to the Search</source>
        <translation>Añadir una carpeta a la búsqueda</translation>
    </message>
    <message>
        <source>&amp;Use Folder</source>
        <translation>&amp;Usar carpeta</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>&amp;Add Folder...</source>
        <translation>&amp;Añadir carpeta...</translation>
    </message>
    <message>
        <source>&amp;Remove Folder</source>
        <translation>&amp;Quitar carpeta</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>velmora::InstructionWindow</name>
    <message>
        <source>At first starting we are clicking in </source>
        <translation>La primera vez que inicie el programa, haga clic en </translation>
    </message>
    <message>
        <source>Menu&gt;&gt;&gt;Browse Folder</source>
        <translation>Menú&gt;&gt;&gt;Examinar carpeta</translation>
    </message>
    <message>
        <source>we are choosing our folder with save of the game </source>
        <translation>y elija la carpeta donde el juego guarda las partidas </translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Ejemplo:</translation>
    </message>
    <message>
        <source>C:\Documents and Settings\xxx\Moje dokumenty\Orlanda Soft\Golazo Pitch 6\save</source>
        <translation>C:\Documents and Settings\xxx\Mis documentos\Orlanda Soft\Golazo Pitch 6\save</translation>
    </message>
    <message>
        <source>Next we are choosing</source>
        <translation>A continuación, elija</translation>
    </message>
    <message>
        <source>in the bookmark Master League</source>
        <translation>en la pestaña Liga Master</translation>
    </message>
    <message>
        <source>save from own masterleague</source>
        <translation>la partida guardada de su Liga Master</translation>
    </message>
    <message>
        <source>we are dealing by analogy with the mode become and of legends </source>
        <translation>Proceda del mismo modo con el modo Ser una leyenda </translation>
    </message>
    <message>
        <source>Edit bin will embark automatically after demonstrating the correct folder</source>
        <translation>Edit.bin se cargará automáticamente en cuanto indique la carpeta correcta</translation>
    </message>
    <message>
        <source>The program is giving to the possibility :</source>
        <translation>El programa permite:</translation>
    </message>
    <message>
        <source>-Option.bin</source>
        <translation>-Option.bin</translation>
    </message>
    <message>
        <source>-Unclock Extra-Content</source>
        <translation>-Desbloquear contenido extra</translation>
    </message>
    <message>
        <source>-General Setting Game(Match Level,Match Time) + Speed Game Level</source>
        <translation>-Ajustes generales del juego (dificultad, duración) + velocidad del juego</translation>
    </message>
    <message>
        <source>Master League:</source>
        <translation>Liga Master:</translation>
    </message>
    <message>
        <source>General Setting (Match Level,Match time)</source>
        <translation>Ajustes generales (dificultad, duración)</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinero</translation>
    </message>
    <message>
        <source>Master League Setting</source>
        <translation>Ajustes de la Liga Master</translation>
    </message>
    <message>
        <source>-Classic Players</source>
        <translation>-Jugadores clásicos</translation>
    </message>
    <message>
        <source>-Player Development</source>
        <translation>-Evolución de jugadores</translation>
    </message>
    <message>
        <source>-Currency Unit</source>
        <translation>-Moneda</translation>
    </message>
    <message>
        <source>-Reset Prevention</source>
        <translation>-Evitar reinicios</translation>
    </message>
    <message>
        <source>-Transfer Fraquency</source>
        <translation>-Frecuencia de traspasos</translation>
    </message>
    <message>
        <source>Become a Legend:</source>
        <translation>Ser una leyenda:</translation>
    </message>
    <message>
        <source>-Relink Face and Hair  (behind the help import face to Edit.bin)</source>
        <translation>-Enlazar cara y pelo (importando la cara con ayuda de Edit.bin)</translation>
    </message>
    <message>
        <source>-Edit Abilities Player</source>
        <translation>-Editar las habilidades del jugador</translation>
    </message>
    <message>
        <source>Velmora %1 </source>
        <translation>Velmora %1 </translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>-Negotiation</source>
        <translation>-Negociación</translation>
    </message>
</context>
<context>
    <name>velmora::LauncherConfigs</name>
    <message>
        <source>it is not JSON (%1 at byte %2)</source>
        <translation>no es JSON (%1 en el byte %2)</translation>
    </message>
    <message>
        <source>it holds no JSON object</source>
        <translation>no contiene ningún objeto JSON</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>no es texto UTF-8</translation>
    </message>
    <message>
        <source>line %1 is not a setting</source>
        <translation>la línea %1 no es un ajuste</translation>
    </message>
    <message>
        <source>line %1: the prefix&apos;s quotes do not close</source>
        <translation>línea %1: las comillas del prefijo no se cierran</translation>
    </message>
</context>
<context>
    <name>velmora::MainWindow</name>
    <message>
        <source>Database Velmora version %1 </source>
        <translation>Base de datos Velmora, versión %1 </translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Browse Folder</source>
        <translation>Examinar carpeta</translation>
    </message>
    <message>
        <source>Restore Backup...</source>
        <translation>Restaurar copia de seguridad...</translation>
    </message>
    <message>
        <source>Export %1...</source>
        <translation>Exportar %1...</translation>
    </message>
    <message>
        <source>Import %1...</source>
        <translation>Importar %1...</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Master League</source>
        <translation>Liga Master</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Derechos de autor</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Volver a la versión guardada</translation>
    </message>
    <message>
        <source>Cannot use the settings file %1.
The stored locations are not read, and none is stored until it is a regular file again.</source>
        <translation>No se puede usar el archivo de configuración %1.
No se leen las ubicaciones guardadas y no se guardará ninguna hasta que vuelva a ser un archivo normal.</translation>
    </message>
    <message>
        <source>Put the backup of %1 made %2 back in its place?

The save as it is now is backed up first.</source>
        <translation>¿Devolver a su lugar la copia de seguridad de %1 creada el %2?

Antes se hará una copia de seguridad de la partida guardada tal como está ahora.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>%1 was restored from %2.</source>
        <translation>%1 se ha restaurado desde %2.</translation>
    </message>
    <message>
        <source>Database Velmora version %1
Copyright (c) Kordavin Tools. Free to use; no warranty.</source>
        <translation>Base de datos Velmora, versión %1
Copyright (c) Kordavin Tools. Uso libre; sin garantía.</translation>
    </message>
    <message>
        <source>Unsaved changes:%1

Save them before closing?</source>
        <translation>Cambios sin guardar:%1

¿Guardarlos antes de cerrar?</translation>
    </message>
    <message>
        <source>OPTION</source>
        <translation>OPCIONES</translation>
    </message>
    <message>
        <source>Extra-Content</source>
        <translation>Contenido extra</translation>
    </message>
    <message>
        <source> Hairstyles</source>
        <translation> Peinados</translation>
    </message>
    <message>
        <source> Balls</source>
        <translation> Balones</translation>
    </message>
    <message>
        <source> Stadium Part</source>
        <translation> Partes de estadio</translation>
    </message>
    <message>
        <source> Mode Expansion Kits</source>
        <translation> Ampliaciones</translation>
    </message>
    <message>
        <source> Wallpapers</source>
        <translation> Fondos</translation>
    </message>
    <message>
        <source> Team</source>
        <translation> Equipo</translation>
    </message>
    <message>
        <source> Player</source>
        <translation> Jugador</translation>
    </message>
    <message>
        <source> Sounds</source>
        <translation> Sonidos</translation>
    </message>
    <message>
        <source>GP Point</source>
        <translation>Puntos GP</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Match Level</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Match Time</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>SpeedBox</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Speed Game Level</source>
        <translation>Velocidad del juego</translation>
    </message>
    <message>
        <source>General Setting</source>
        <translation>Ajustes generales</translation>
    </message>
    <message>
        <source>Match Level :</source>
        <translation>Dificultad:</translation>
    </message>
    <message>
        <source>Match Time :</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinero</translation>
    </message>
    <message>
        <source>Master League Setting</source>
        <translation>Ajustes de la Liga Master</translation>
    </message>
    <message>
        <source>Negotiation :</source>
        <translation>Negociación:</translation>
    </message>
    <message>
        <source>Classic Players :</source>
        <translation>Jugadores clásicos:</translation>
    </message>
    <message>
        <source>Player Development :</source>
        <translation>Evolución de jugadores:</translation>
    </message>
    <message>
        <source>Currency Unit :</source>
        <translation>Moneda:</translation>
    </message>
    <message>
        <source>Reset Prevention :</source>
        <translation>Evitar reinicios:</translation>
    </message>
    <message>
        <source>Transfer Fraquency :</source>
        <translation>Frecuencia de traspasos:</translation>
    </message>
    <message>
        <source>Open ML</source>
        <translation>Abrir ML</translation>
    </message>
    <message>
        <source>Become a Legend</source>
        <translation>Ser una leyenda</translation>
    </message>
    <message>
        <source>Face &amp; Hair Relink</source>
        <translation>Enlazar cara y pelo</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Relink</source>
        <translation>Enlazar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>ShirtName</source>
        <translation>Nombre en la camiseta</translation>
    </message>
    <message>
        <source>Save Ball</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Abilities</source>
        <translation>Habilidades</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Ataque</translation>
    </message>
    <message>
        <source>Defence</source>
        <translation>Defensa</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Equilibrio</translation>
    </message>
    <message>
        <source>Stamina</source>
        <translation>Aguante</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rapidez</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Aceleración</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Reacción</translation>
    </message>
    <message>
        <source>Agility</source>
        <translation>Agilidad</translation>
    </message>
    <message>
        <source>Dribble Accuracy</source>
        <translation>Precisión de regate</translation>
    </message>
    <message>
        <source>Dribble Speed</source>
        <translation>Rapidez de regate</translation>
    </message>
    <message>
        <source>Short Pass Accuracy</source>
        <translation>Precisión pase corto</translation>
    </message>
    <message>
        <source>Short Pass Speed</source>
        <translation>Rapidez pase corto</translation>
    </message>
    <message>
        <source>Long Pass Accuracy</source>
        <translation>Precisión pase largo</translation>
    </message>
    <message>
        <source>Long Pass Speed</source>
        <translation>Rapidez pase largo</translation>
    </message>
    <message>
        <source>Shot Accuracy</source>
        <translation>Precisión de tiro</translation>
    </message>
    <message>
        <source>Shot Power</source>
        <translation>Fuerza de tiro</translation>
    </message>
    <message>
        <source>Shot Technique</source>
        <translation>Técnica de tiro</translation>
    </message>
    <message>
        <source>Free Kick Accuracy</source>
        <translation>Precisión en faltas</translation>
    </message>
    <message>
        <source>Curving/Swerve</source>
        <translation>Efecto</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Cabeceo</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Salto</translation>
    </message>
    <message>
        <source>Technique</source>
        <translation>Técnica</translation>
    </message>
    <message>
        <source>Aggresion</source>
        <translation>Agresividad</translation>
    </message>
    <message>
        <source>Tenacity</source>
        <translation>Tenacidad</translation>
    </message>
    <message>
        <source>Goalkeeper Skills</source>
        <translation>Portero</translation>
    </message>
    <message>
        <source>TeamWork</source>
        <translation>Cooperación</translation>
    </message>
    <message>
        <source>Open BL</source>
        <translation>Abrir BL</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>Carpeta de partidas guardadas</translation>
    </message>
    <message>
        <source>The folder that holds OPTION.bin</source>
        <translation>La carpeta que contiene OPTION.bin</translation>
    </message>
    <message>
        <source>Hairstyles</source>
        <translation>Peinados</translation>
    </message>
    <message>
        <source>Balls</source>
        <translation>Balones</translation>
    </message>
    <message>
        <source>Stadium Part</source>
        <translation>Partes de estadio</translation>
    </message>
    <message>
        <source>Mode Expansion Kits</source>
        <translation>Ampliaciones de modos</translation>
    </message>
    <message>
        <source>Wallpapers</source>
        <translation>Fondos de pantalla</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>Option file</source>
        <translation>Archivo de opciones</translation>
    </message>
    <message>
        <source>OPTION.bin in the save folder</source>
        <translation>OPTION.bin en la carpeta de partidas guardadas</translation>
    </message>
    <message>
        <source>Save the option file</source>
        <translation>Guardar el archivo de opciones</translation>
    </message>
    <message>
        <source>Master League Match Level</source>
        <translation>Dificultad de la Liga Master</translation>
    </message>
    <message>
        <source>Master League Match Time</source>
        <translation>Duración de los partidos de la Liga Master</translation>
    </message>
    <message>
        <source>Negotiation</source>
        <translation>Negociación</translation>
    </message>
    <message>
        <source>Classic Players</source>
        <translation>Jugadores clásicos</translation>
    </message>
    <message>
        <source>Player Development</source>
        <translation>Evolución de jugadores</translation>
    </message>
    <message>
        <source>Currency Unit</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Reset Prevention</source>
        <translation>Evitar reinicios</translation>
    </message>
    <message>
        <source>Transfer Frequency</source>
        <translation>Frecuencia de traspasos</translation>
    </message>
    <message>
        <source>Save the Master League save</source>
        <translation>Guardar la partida de la Liga Master</translation>
    </message>
    <message>
        <source>Master League save file</source>
        <translation>Archivo de la partida de la Liga Master</translation>
    </message>
    <message>
        <source>Open a Master League save</source>
        <translation>Abrir una partida de la Liga Master</translation>
    </message>
    <message>
        <source>Player ID</source>
        <translation>ID de jugador</translation>
    </message>
    <message>
        <source>The legend&apos;s player number in the edit data</source>
        <translation>El número de jugador de la leyenda en los datos de edición</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Cara</translation>
    </message>
    <message>
        <source>Hair</source>
        <translation>Pelo</translation>
    </message>
    <message>
        <source>Take the face and hair of another player</source>
        <translation>Tomar la cara y el pelo de otro jugador</translation>
    </message>
    <message>
        <source>Accept Name</source>
        <translation>Aceptar nombre</translation>
    </message>
    <message>
        <source>Shirt Name</source>
        <translation>Nombre en la camiseta</translation>
    </message>
    <message>
        <source>Accept Shirt Name</source>
        <translation>Aceptar nombre en la camiseta</translation>
    </message>
    <message>
        <source>Save the Become a Legend save</source>
        <translation>Guardar la partida de Ser una leyenda</translation>
    </message>
    <message>
        <source>Aggression</source>
        <translation>Agresividad</translation>
    </message>
    <message>
        <source>Become a Legend save file</source>
        <translation>Archivo de la partida de Ser una leyenda</translation>
    </message>
    <message>
        <source>Open a Become a Legend save</source>
        <translation>Abrir una partida de Ser una leyenda</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Velmora shows the new language from its next start.</source>
        <translation>Velmora mostrará el nuevo idioma la próxima vez que se inicie.</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Cambiar...</translation>
    </message>
    <message>
        <source>Save them before opening another save folder?</source>
        <translation>¿Guardarlos antes de abrir otra carpeta de partidas guardadas?</translation>
    </message>
    <message>
        <source>Save them before restoring a backup of it?</source>
        <translation>¿Guardarlos antes de restaurar una copia de seguridad?</translation>
    </message>
    <message>
        <source>Show Changes</source>
        <translation>Mostrar cambios</translation>
    </message>
    <message>
        <source>
    %1 tab: %2
        (%3)</source>
        <translation>
    Pestaña %1: %2
        (%3)</translation>
    </message>
    <message>
        <source>Transfer Fraquency</source>
        <translation>Frecuencia de traspasos</translation>
    </message>
    <message>
        <source>%1 (unsaved)</source>
        <translation>%1 (sin guardar)</translation>
    </message>
</context>
<context>
    <name>velmora::NoFilePanel</name>
    <message>
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>No se puede leer: %1</translation>
    </message>
</context>
<context>
    <name>velmora::OutsideChangeBar</name>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>velmora::Platform</name>
    <message>
        <source>This choice is not kept for the next start: the settings cannot be stored.
%1: %2.</source>
        <translation>Esta elección no se conservará para el próximo inicio: no se puede guardar la configuración.
%1: %2.</translation>
    </message>
</context>
<context>
    <name>velmora::QtPlatform</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>velmora::RecordTab</name>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>No se puede abrir %1: %2.</translation>
    </message>
    <message>
        <source>%1 is shorter than a %2: it holds %3 bytes, a %2 holds at least %4 bytes.
The values past its end show as 0, and it cannot be saved.</source>
        <translation>%1 es más corto que un %2: tiene %3 bytes, y un %2 tiene al menos %4 bytes.
Los valores que quedan más allá de su final aparecen como 0 y no se puede guardar.</translation>
    </message>
    <message>
        <source>Nothing to export: no %1 has been opened.</source>
        <translation>Nada que exportar: no se ha abierto ningún %1.</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>Exportar %1</translation>
    </message>
    <message>
        <source>Velmora cards (*%1)</source>
        <translation>Fichas de Velmora (*%1)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>No se puede escribir %1: %2.</translation>
    </message>
    <message>
        <source>Open a %1 first: a %2 changes the open one.</source>
        <translation>Abra primero un %1: una %2 modifica el que esté abierto.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Importar %1</translation>
    </message>
    <message>
        <source>Velmora cards (*%1);;All Files (*)</source>
        <extracomment>A file filter: descriptions with their patterns in brackets, apart by ;;. Keep the patterns and the ;;.</extracomment>
        <translation>Fichas de Velmora (*%1);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Cannot import %1: %2.
Nothing was changed.</source>
        <translation>No se puede importar %1: %2.
No se ha modificado nada.</translation>
    </message>
    <message>
        <source>Open BL</source>
        <translation>Abrir BL</translation>
    </message>
    <message>
        <source>Not File BL.bin</source>
        <translation>No se encuentra el archivo BL.bin</translation>
    </message>
    <message>
        <source>Open ML</source>
        <translation>Abrir ML</translation>
    </message>
    <message>
        <source>Not File ML.bin

The chosen Master League save does not exist.</source>
        <translation>No se encuentra el archivo ML.bin

La partida de la Liga Master elegida no existe.</translation>
    </message>
    <message>
        <source>Not File OPTION.bin</source>
        <translation>No se encuentra el archivo OPTION.bin</translation>
    </message>
    <message>
        <source>BL0x.bin (*.bin)|*.bin| All Files (*.*)|*.*</source>
        <extracomment>A file filter: descriptions and patterns take turns, apart by |. Keep the patterns and the |.</extracomment>
        <translation>BL0x.bin (*.bin)|*.bin| Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>ML0x.bin (*.bin)|*.bin| All Files (*.*)|*.*</source>
        <extracomment>A file filter: descriptions and patterns take turns, apart by |. Keep the patterns and the |.</extracomment>
        <translation>ML0x.bin (*.bin)|*.bin| Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Revertir</translation>
    </message>
    <message>
        <source>No Become a Legend save is open.</source>
        <translation>No hay ninguna partida de Ser una leyenda abierta.</translation>
    </message>
    <message>
        <source>Become a Legend saves in the save folder:</source>
        <translation>Partidas de Ser una leyenda en la carpeta de partidas guardadas:</translation>
    </message>
    <message>
        <source>The save folder holds no Become a Legend save. Choose one with Open BL below.</source>
        <translation>La carpeta de partidas guardadas no contiene ninguna partida de Ser una leyenda. Elija una con Abrir BL, abajo.</translation>
    </message>
    <message>
        <source>No Master League save is open.</source>
        <translation>No hay ninguna partida de la Liga Master abierta.</translation>
    </message>
    <message>
        <source>Master League saves in the save folder:</source>
        <translation>Partidas de la Liga Master en la carpeta de partidas guardadas:</translation>
    </message>
    <message>
        <source>The save folder holds no Master League save. Choose one with Open ML below.</source>
        <translation>La carpeta de partidas guardadas no contiene ninguna partida de la Liga Master. Elija una con Abrir ML, abajo.</translation>
    </message>
    <message>
        <source>Save them before opening another file?</source>
        <translation>¿Guardarlos antes de abrir otro archivo?</translation>
    </message>
    <message>
        <source>Drop them and revert to the saved file?</source>
        <translation>¿Descartarlos y volver al archivo guardado?</translation>
    </message>
    <message>
        <source>%1 was deleted or moved away (noticed at %2). A Save will not write it.</source>
        <translation>%1 se ha borrado o movido (visto a las %2). Guardar no lo escribirá.</translation>
    </message>
    <message>
        <source>%1 is no longer a file (noticed at %2). It is not read, and a Save will not write into it.</source>
        <translation>%1 ya no es un archivo (visto a las %2). No se lee, y Guardar no escribirá en él.</translation>
    </message>
    <message>
        <source>%1 now holds %3 bytes, far more than a save (noticed at %2). It is not read, and a Save will not write into it.</source>
        <translation>%1 ocupa ahora %3 bytes, mucho más que una partida (visto a las %2). No se lee, y Guardar no escribirá en él.</translation>
    </message>
    <message>
        <source>%1 cannot be read now (noticed at %2): %3.</source>
        <translation>%1 no se puede leer ahora (visto a las %2): %3.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <source>Another program changed %1 at %2. Your unsaved changes are not in it.</source>
        <translation>Otro programa cambió %1 a las %2. Sus cambios sin guardar no están en él.</translation>
    </message>
    <message>
        <source>&amp;Keep My Changes</source>
        <translation>&amp;Conservar mis cambios</translation>
    </message>
    <message>
        <source>%1 was replaced at %2 by another program, after your Save: your edits are no longer in it.</source>
        <translation>Otro programa sustituyó %1 a las %2, después de que usted guardara: sus cambios ya no están en él.</translation>
    </message>
    <message>
        <source>&amp;Put My Version Back</source>
        <translation>&amp;Volver a poner mi versión</translation>
    </message>
    <message>
        <source>Another program changed %1 at %2. The tab shows it as it is now.</source>
        <translation>Otro programa cambió %1 a las %2. La pestaña lo muestra tal como está ahora.</translation>
    </message>
    <message>
        <source>Drop them and load the file as the other program left it?</source>
        <translation>¿Descartarlos y cargar el archivo tal como lo dejó el otro programa?</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.
Your changes are kept as they were.</source>
        <translation>No se puede leer %1: %2.
Sus cambios se conservan como estaban.</translation>
    </message>
    <message>
        <source>Your changes are applied to %1 as the other program left it. They are not saved yet.</source>
        <translation>Sus cambios se han aplicado a %1 tal como lo dejó el otro programa. Aún no están guardados.</translation>
    </message>
    <message>
        <source>The other program changed %1 too: your values are kept.</source>
        <translation>El otro programa también cambió %1: se conservan sus valores.</translation>
    </message>
    <message>
        <source>Cannot put your version of %1 back: %2.
Nothing was written.</source>
        <translation>No se puede volver a poner su versión de %1: %2.
No se escribió nada.</translation>
    </message>
    <message>
        <source>Your version of %1 is back in place. What the other program wrote is kept as the backup %2.</source>
        <translation>Su versión de %1 vuelve a estar en su sitio. Lo que escribió el otro programa se conserva como copia de seguridad %2.</translation>
    </message>
    <message>
        <source>Another program changed
%1
at %2, after it was opened here. Apply your changes to the file as it is now? What the other program changed stays.</source>
        <translation>Otro programa cambió
%1
a las %2, después de abrirlo aquí. ¿Aplicar sus cambios al archivo tal como está ahora? Lo que cambió el otro programa se mantiene.</translation>
    </message>
    <message>
        <source>&amp;Apply my changes to the file as it is now</source>
        <translation>&amp;Aplicar mis cambios al archivo tal como está ahora</translation>
    </message>
    <message>
        <source>The %1 tab has unsaved changes to
%2
(%3)
%4</source>
        <translation>La pestaña %1 tiene cambios sin guardar en
%2
(%3)
%4</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>the fields a question names</comment>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Another program cut %1 to %3 bytes at %2, shorter than a save. It is not read, and a Save will not write into it.</source>
        <translation>Otro programa recortó %1 a %3 bytes a las %2, menos que una partida. No se lee, y Guardar no escribirá en él.</translation>
    </message>
    <message>
        <source>Another program changed other fields of %1 at %2, after your Save; your edits are still in it. The tab shows it as it is now.</source>
        <translation>Otro programa cambió otros campos de %1 a las %2, después de que usted guardara; sus cambios siguen en él. La pestaña lo muestra tal como está ahora.</translation>
    </message>
    <message>
        <source>%1 is imported. It holds nothing for these fields, which are left as they were: %2.</source>
        <translation>%1 se ha importado. No contiene nada para estos campos, que se quedan como estaban: %2.</translation>
    </message>
</context>
<context>
    <name>velmora::RelinkWindow</name>
    <message>
        <source>Relink Form</source>
        <translation>Enlazar cara y pelo</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>Import Face - </source>
        <translation>Importar cara - </translation>
    </message>
    <message>
        <source>Find player:</source>
        <translation>Buscar jugador:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Not File Edit.bin</source>
        <translation>Falta Edit.bin</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>The players of the edit data</source>
        <translation>Los jugadores de los datos de edición</translation>
    </message>
    <message>
        <source>Player ID</source>
        <translation>ID de jugador</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Cara</translation>
    </message>
    <message>
        <source>Hair</source>
        <translation>Pelo</translation>
    </message>
    <message>
        <source>Find player</source>
        <translation>Buscar jugador</translation>
    </message>
    <message>
        <source>Give the legend this player&apos;s face and hair</source>
        <translation>Dar a la leyenda la cara y el pelo de este jugador</translation>
    </message>
    <message>
        <source>Edit data</source>
        <translation>Datos de edición</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
</context>
<context>
    <name>velmora::ReplaceRefusal</name>
    <message>
        <source>another program changed it meanwhile; its version stays</source>
        <translation>otro programa lo modificó mientras tanto; su versión se conserva</translation>
    </message>
</context>
<context>
    <name>velmora::RestoreWindow</name>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurar copia de seguridad</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>nombre de archivo</translation>
    </message>
    <message>
        <source>No backup has been made yet: %1 does not exist.</source>
        <translation>Aún no se ha hecho ninguna copia de seguridad: %1 no existe.</translation>
    </message>
    <message>
        <source>Cannot show %1: no file manager opened it.</source>
        <translation>No se puede mostrar %1: ningún gestor de archivos lo ha abierto.</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Show Folder</source>
        <translation>Ver carpeta</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <source>The backups of the three saves, newest first</source>
        <translation>Las copias de seguridad de las tres partidas guardadas, de la más reciente a la más antigua</translation>
    </message>
    <message>
        <source>File name filter</source>
        <translation>Filtro por nombre de archivo</translation>
    </message>
    <message>
        <source>Backup folder</source>
        <translation>Carpeta de copias de seguridad</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>In the backup</source>
        <translation>En la copia de seguridad</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>The same as the save now.</source>
        <translation>Igual que la partida ahora.</translation>
    </message>
    <message>
        <source>Cannot compare: %1.</source>
        <translation>No se puede comparar: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n field(s) differ from the save now:</source>
        <translation>
            <numerusform>%n campo difiere de la partida ahora:</numerusform>
            <numerusform>%n campos difieren de la partida ahora:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: in the backup %2, now %3</source>
        <translation>%1: en la copia de seguridad %2, ahora %3</translation>
    </message>
    <message>
        <source>The backup beside the save now</source>
        <translation>La copia de seguridad junto a la partida actual</translation>
    </message>
    <message>
        <source>Each field the chosen backup holds otherwise than the save now</source>
        <translation>Cada campo que la copia de seguridad elegida guarda distinto de la partida actual</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Show &amp;Folder</source>
        <translation>&amp;Ver carpeta</translation>
    </message>
</context>
<context>
    <name>velmora::SaveCommand</name>
    <message>
        <source>the checksum tool %1 could not be started (%2)</source>
        <translation>no se pudo iniciar la herramienta de suma de comprobación %1 (%2)</translation>
    </message>
    <message>
        <source>the checksum tool did not finish within %1 seconds</source>
        <translation>la herramienta de suma de comprobación no terminó en %1 segundos</translation>
    </message>
    <message>
        <source>the checksum tool crashed</source>
        <translation>la herramienta de suma de comprobación se bloqueó</translation>
    </message>
    <message>
        <source>the checksum tool failed (exit status %1): %2</source>
        <translation>la herramienta de suma de comprobación falló (código de salida %1): %2</translation>
    </message>
    <message>
        <source>it holds %1 bytes, but a %2 holds at least %3 bytes</source>
        <translation>tiene %1 bytes, pero un %2 tiene al menos %3 bytes</translation>
    </message>
    <message>
        <source>it is not the file that was opened on this tab; open it first</source>
        <translation>no es el archivo que se abrió en esta pestaña; ábralo primero</translation>
    </message>
    <message>
        <source>another program has changed it since it was opened; open it again to edit what it holds now</source>
        <translation>otro programa lo ha modificado desde que se abrió; vuelva a abrirlo para editar su contenido actual</translation>
    </message>
    <message>
        <source>Nothing to save: no %1 has been opened.
%2 was not changed.</source>
        <translation>Nada que guardar: no se ha abierto ningún %1.
%2 no se ha modificado.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.
Nothing was written.</source>
        <translation>No se puede guardar %1: %2.
No se ha escrito nada.</translation>
    </message>
    <message>
        <source>Cannot back up %1: %2.
Nothing was written.</source>
        <translation>No se puede hacer una copia de seguridad de %1: %2.
No se ha escrito nada.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.
The file was not changed.</source>
        <translation>No se puede guardar %1: %2.
El archivo no se ha modificado.</translation>
    </message>
    <message>
        <source>%1: a later stamping run failed: %2.
The save keeps its earlier stamp.</source>
        <translation>%1: ha fallado una pasada posterior de la suma de comprobación: %2.
La partida guardada conserva su suma de comprobación anterior.</translation>
    </message>
    <message>
        <source>There is no backup of it.</source>
        <translation>No hay ninguna copia de seguridad del archivo.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.
The file may be damaged. %3</source>
        <translation>No se puede escribir %1: %2.
El archivo puede estar dañado. %3</translation>
    </message>
    <message>
        <source>the file does not exist (any more)</source>
        <translation>el archivo no existe (o ya no existe)</translation>
    </message>
    <message>
        <source>cannot read the work file %1 (%2)</source>
        <translation>no se puede leer el archivo de trabajo %1 (%2)</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
    <message>
        <source>cannot write the work file %1 (%2)</source>
        <translation>no se puede escribir el archivo de trabajo %1 (%2)</translation>
    </message>
    <message>
        <source>cannot write %1 (%2)</source>
        <translation>no se puede escribir %1 (%2)</translation>
    </message>
    <message>
        <source>the checksum tool %1 is missing</source>
        <translation>falta la herramienta de suma de comprobación %1</translation>
    </message>
    <message>
        <source>cannot read the stamped work file %1 (%2)</source>
        <translation>no se puede leer el archivo de trabajo con la suma de comprobación %1 (%2)</translation>
    </message>
    <message>
        <source>the checksum tool left the work file %1 with %2 bytes instead of %3</source>
        <translation>la herramienta de suma de comprobación dejó el archivo de trabajo %1 con %2 bytes en lugar de %3</translation>
    </message>
    <message>
        <source>the checksum tool wrote a wrong stamp into the work file %1</source>
        <translation>la herramienta de suma de comprobación escribió una suma de comprobación incorrecta en el archivo de trabajo %1</translation>
    </message>
    <message>
        <source>the checksum tool stamped nothing</source>
        <translation>la herramienta de suma de comprobación no escribió ninguna suma de comprobación</translation>
    </message>
    <message>
        <source>another program changed it while it was being saved, so the stamped result was not written</source>
        <translation>otro programa lo modificó mientras se guardaba, así que no se escribió el resultado con la suma de comprobación</translation>
    </message>
    <message>
        <source>A copy of it as it was before this Save is %1.</source>
        <translation>Una copia tal como estaba antes de este guardado es %1.</translation>
    </message>
    <message>
        <source>A copy of it as it was before the first Save of this session is %1.</source>
        <translation>Una copia tal como estaba antes del primer guardado de esta sesión es %1.</translation>
    </message>
</context>
<context>
    <name>velmora::SaveDocument</name>
    <message>
        <source>No such file or directory</source>
        <translation>No existe el archivo o directorio</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>ha fallado una lectura</translation>
    </message>
    <message>
        <source>another program kept changing it while it was read</source>
        <translation>otro programa no dejó de modificarlo mientras se leía</translation>
    </message>
    <message>
        <source>another program changed its length while it was read</source>
        <translation>otro programa cambió su tamaño mientras se leía</translation>
    </message>
    <message>
        <source>it holds %1 bytes, far more than a file of its kind (at most %2)</source>
        <translation>tiene %1 bytes, muchos más que un archivo de su tipo (como máximo %2)</translation>
    </message>
</context>
<context>
    <name>velmora::SaveFolders</name>
    <message>
        <source>its OPTION.bin cannot be read: %1</source>
        <translation>su OPTION.bin no se puede leer: %1</translation>
    </message>
    <message>
        <source>a name in its path is not UTF-8 text (its odd bytes show as \x): rename that folder to open it here</source>
        <translation>un nombre de su ruta no es texto UTF-8 (sus bytes extraños aparecen como \x): cambie el nombre de esa carpeta para abrirla aquí</translation>
    </message>
    <message>
        <source>it is not a folder, or it is gone</source>
        <translation>no es una carpeta, o ya no existe</translation>
    </message>
    <message>
        <source>no save folder was found in it</source>
        <translation>no se encontró en ella ninguna carpeta de partidas guardadas</translation>
    </message>
</context>
<context>
    <name>velmora::SaveKinds</name>
    <message>
        <source>option file</source>
        <translation>archivo de opciones</translation>
    </message>
    <message>
        <source>Save OPTION.bin</source>
        <translation>OPTION.bin guardado</translation>
    </message>
    <message>
        <source>Master League save</source>
        <translation>archivo de partida de la Liga Master</translation>
    </message>
    <message>
        <source>Save ML.bin</source>
        <translation>ML.bin guardado</translation>
    </message>
    <message>
        <source>Become a Legend save</source>
        <translation>archivo de partida de Ser una leyenda</translation>
    </message>
    <message>
        <source>Save BL.bin</source>
        <translation>BL.bin guardado</translation>
    </message>
</context>
<context>
    <name>velmora::SaveProgress</name>
    <message>
        <source>Saving %1...</source>
        <translation>Guardando %1...</translation>
    </message>
    <message>
        <source>Saving %1: stamping run %2 of %3...</source>
        <translation>Guardando %1: pasada %2 de %3 de la suma de comprobación...</translation>
    </message>
    <message>
        <source>
The window closes when the Save is done.</source>
        <translation>
La ventana se cerrará cuando termine el guardado.</translation>
    </message>
    <message>
        <source>Saving %1: waiting for another Save (%2) to finish...</source>
        <translation>Guardando %1: esperando a que termine otro guardado (%2)...</translation>
    </message>
</context>
<context>
    <name>velmora::SaveRunner</name>
    <message>
        <source>Saved to %1</source>
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <source>%1 was saved.</source>
        <translation>%1 se ha guardado.</translation>
    </message>
</context>
<context>
    <name>velmora::StoredSettings</name>
    <message>
        <source>another Velmora or velmora-cli kept changing the settings for %1 seconds; try again</source>
        <translation>otro Velmora o velmora-cli estuvo cambiando la configuración durante %1 segundos; inténtelo de nuevo</translation>
    </message>
    <message>
        <source>it is not a regular file of yours, so it cannot be the settings&apos; lock; remove it</source>
        <translation>no es un archivo normal suyo, así que no puede ser el bloqueo de la configuración; elimínelo</translation>
    </message>
    <message>
        <source>it holds %1 bytes, far more than settings ever do</source>
        <translation>tiene %1 bytes, muchos más de los que puede ocupar una configuración</translation>
    </message>
    <message>
        <source>what was written did not stay in it</source>
        <translation>lo escrito no se ha conservado en él</translation>
    </message>
    <message>
        <source>the registry refused it</source>
        <translation>el registro lo rechazó</translation>
    </message>
    <message>
        <source>the new settings could not be written beside it</source>
        <translation>no se pudo escribir la nueva configuración junto a él</translation>
    </message>
</context>
<context>
    <name>velmora::WineServer</name>
    <message>
        <source>%1 lies in the Wine prefix %2, where a program is running, most likely the game: the game may write over this edit when it next saves.</source>
        <translation>%1 está en el prefijo de Wine %2, donde se está ejecutando un programa, probablemente el juego: el juego puede sobrescribir este cambio la próxima vez que guarde.</translation>
    </message>
</context>
<context>
    <name>velmora::WorkFolderLock</name>
    <message>
        <source>the work folder&apos;s lock %1 is %2, which cannot be a lock; remove it and save again</source>
        <translation>el bloqueo %1 de la carpeta de trabajo es %2, que no puede servir de bloqueo; elimínelo y vuelva a guardar</translation>
    </message>
    <message>
        <source>the work folder&apos;s lock %1 cannot be opened (%2); remove it and save again</source>
        <translation>no se puede abrir el bloqueo %1 de la carpeta de trabajo (%2); elimínelo y vuelva a guardar</translation>
    </message>
    <message>
        <source>the work folder %1 cannot be written (%2)</source>
        <translation>no se puede escribir en la carpeta de trabajo %1 (%2)</translation>
    </message>
    <message>
        <source>the work folder&apos;s lock %1 cannot be taken (%2)</source>
        <translation>no se puede tomar el bloqueo %1 de la carpeta de trabajo (%2)</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un enlace simbólico</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a file with another name as well (a hard link)</source>
        <translation>un archivo que también tiene otro nombre (un enlace duro)</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una tubería con nombre</translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation>algo que no es un archivo normal</translation>
    </message>
    <message>
        <source>another user&apos;s file</source>
        <translation>un archivo de otro usuario</translation>
    </message>
    <message>
        <source>another Save</source>
        <translation>otro guardado</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>proceso %1</translation>
    </message>
    <message>
        <source>%1, process %2</source>
        <translation>%1, proceso %2</translation>
    </message>
    <message>
        <source>the work folder %1 cannot be made (%2)</source>
        <translation>no se puede crear la carpeta de trabajo %1 (%2)</translation>
    </message>
    <message>
        <source>another Save (%1) still used the work folder %2 after %3 seconds</source>
        <translation>otro guardado (%1) seguía usando la carpeta de trabajo %2 después de %3 segundos</translation>
    </message>
</context>
</TS>
