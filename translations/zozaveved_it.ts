<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>DesignGallery</name>
    <message>
        <source>Choose Design</source>
        <translation>Scegli il modello</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Carta:</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>Lettera USA</translation>
    </message>
    <message>
        <source>Wording:</source>
        <translation>Testo:</translation>
    </message>
</context>
<context>
    <name>DetailTable</name>
    <message>
        <source>Bride&apos;s Name:</source>
        <translation>Nome della sposa:</translation>
    </message>
    <message>
        <source>the bride&apos;s name</source>
        <translation>il nome della sposa</translation>
    </message>
    <message>
        <source>Groom&apos;s Name:</source>
        <translation>Nome dello sposo:</translation>
    </message>
    <message>
        <source>the groom&apos;s name</source>
        <translation>il nome dello sposo</translation>
    </message>
    <message>
        <source>Bride&apos;s Parent:</source>
        <translation>Genitori della sposa:</translation>
    </message>
    <message>
        <source>the bride&apos;s parents</source>
        <translation>i genitori della sposa</translation>
    </message>
    <message>
        <source>Groom&apos;s Parent:</source>
        <translation>Genitori dello sposo:</translation>
    </message>
    <message>
        <source>the groom&apos;s parents</source>
        <translation>i genitori dello sposo</translation>
    </message>
    <message>
        <source>Wedding Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>the wedding date</source>
        <translation>la data del matrimonio</translation>
    </message>
    <message>
        <source>Wedding Year:</source>
        <translation>Anno:</translation>
    </message>
    <message>
        <source>the wedding year</source>
        <translation>l’anno del matrimonio</translation>
    </message>
    <message>
        <source>Wedding Time:</source>
        <translation>Ora:</translation>
    </message>
    <message>
        <source>the wedding time</source>
        <translation>l’ora del matrimonio</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Luogo:</translation>
    </message>
    <message>
        <source>the wedding location</source>
        <translation>il luogo del matrimonio</translation>
    </message>
</context>
<context>
    <name>Envelopes</name>
    <message>
        <source>A7 (7¼ × 5¼ in)</source>
        <translation>A7 (7¼ × 5¼ pollici)</translation>
    </message>
    <message>
        <source>C5 (229 × 162 mm)</source>
        <translation>C5 (229 × 162 mm)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Start Creating Template</source>
        <translation>Crea l’invito</translation>
    </message>
    <message>
        <source>Clear/Reset Data</source>
        <translation>Cancella i dati</translation>
    </message>
    <message>
        <source>Load Sample/Example Data</source>
        <translation>Carica i dati di esempio</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nomi</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Your details are kept in this window but will not be there the next time the program starts.</source>
        <translation>I tuoi dati restano in questa finestra, ma non ci saranno al prossimo avvio del programma.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Word Files (*.doc)</source>
        <translation>File di Word (*.doc)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Save Results To Word File</source>
        <translation>Salva come file di Word</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Indietro</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>Are you sure you wish to overwrite %1 ?</source>
        <translation>Vuoi davvero sovrascrivere %1?</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fatto.</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Stampa...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Salva come PDF...</translation>
    </message>
    <message>
        <source>Choose Design...</source>
        <translation>Scegli il modello...</translation>
    </message>
    <message>
        <source>Envelopes and Reply Cards...</source>
        <translation>Buste e cartoncini di risposta...</translation>
    </message>
</context>
<context>
    <name>IsInstalled</name>
    <message>
        <source>A normal instance of LibreOffice Writer could not be created.</source>
        <translation>Non è stato possibile avviare normalmente LibreOffice Writer.</translation>
    </message>
    <message>
        <source>1. Please make sure LibreOffice Writer is installed on this computer (on Debian: sudo apt install libreoffice-writer-nogui).</source>
        <translation>1. Verifica che LibreOffice Writer sia installato su questo computer (su Debian: sudo apt install libreoffice-writer-nogui).</translation>
    </message>
    <message>
        <source>2. Please open LibreOffice Writer normally and make sure a blank document opens immediately without any interrupting window (such as a document recovery window).</source>
        <translation>2. Apri LibreOffice Writer normalmente e verifica che si apra subito un documento vuoto, senza finestre che lo interrompano (come il ripristino dei documenti).</translation>
    </message>
    <message>
        <source>3. Please make sure that when you double-click on a DOC or DOCX file that LibreOffice Writer opens normally without any interrupting messages.</source>
        <translation>3. Verifica che, con un doppio clic su un file DOC o DOCX, LibreOffice Writer si apra normalmente senza messaggi che lo interrompano.</translation>
    </message>
    <message>
        <source>4. LibreOffice is looked for in /usr/lib/libreoffice/program and the other usual folders. For an office installed elsewhere, set ZOZAVEVED_OFFICE_DIR to its program folder.</source>
        <translation>4. LibreOffice è cercato in /usr/lib/libreoffice/program e nelle altre cartelle consuete. Se è installato altrove, imposta ZOZAVEVED_OFFICE_DIR sulla sua cartella program.</translation>
    </message>
</context>
<context>
    <name>MakeOptions</name>
    <message>
        <source>Start from the example wedding; the detail options override it.</source>
        <translation>Parti dal matrimonio di esempio; le opzioni dei dati lo modificano.</translation>
    </message>
    <message>
        <source>The document to write (Word 97-2003).</source>
        <translation>Il documento da scrivere (Word 97-2003).</translation>
    </message>
    <message>
        <source>Also write a picture of the page (.png or .bmp).</source>
        <translation>Scrivi anche un’immagine della pagina (.png o .bmp).</translation>
    </message>
    <message>
        <source>Write the invitation as a PDF for printing (with -o, both are written).</source>
        <translation>Scrivi l’invito come PDF da stampare (con -o si scrivono entrambi).</translation>
    </message>
    <message>
        <source>The language of the card&apos;s own words: en (English, the default), es, fr, de, it, pt, ru.</source>
        <translation>La lingua dei testi fissi del biglietto: en (inglese, predefinita), es, fr, de, it, pt, ru.</translation>
    </message>
    <message>
        <source>Make one invitation for each row of the CSV file.</source>
        <translation>Crea un invito per ogni riga del file CSV.</translation>
    </message>
    <message>
        <source>Batch: where invitation-001.doc, invitation-002.doc ... go.</source>
        <translation>Lotto: dove vanno invitation-001.doc, invitation-002.doc ...</translation>
    </message>
    <message>
        <source>Batch: also write invitation-001.png ...</source>
        <translation>Lotto: scrivi anche invitation-001.png ...</translation>
    </message>
    <message>
        <source>Batch: also write invitation-001.pdf ...</source>
        <translation>Lotto: scrivi anche invitation-001.pdf ...</translation>
    </message>
    <message>
        <source>Batch: also write one PDF with every invitation as a page, in row order.</source>
        <translation>Lotto: scrivi anche un PDF con ogni invito come pagina, nell’ordine delle righe.</translation>
    </message>
    <message>
        <source>Batch: worker processes, each with an office of its own (default: one a processor core).</source>
        <translation>Lotto: processi di lavoro, ognuno con il proprio office (predefinito: uno per core del processore).</translation>
    </message>
    <message>
        <source>The guest list (CSV) that the envelopes and reply cards are made for.</source>
        <translation>L&apos;elenco degli invitati (CSV) per cui si fanno le buste e i biglietti di risposta.</translation>
    </message>
    <message>
        <source>Write an envelope for each guest, a page each, in list order.</source>
        <translation>Scrive una busta per ogni invitato, una pagina ciascuna, nell&apos;ordine dell&apos;elenco.</translation>
    </message>
    <message>
        <source>Write the reply cards, four a sheet: one for each guest, or four blank ones without --guests (.doc or .pdf).</source>
        <translation>Scrive i biglietti di risposta, quattro per foglio: uno per invitato, o quattro vuoti senza --guests (.doc o .pdf).</translation>
    </message>
    <message>
        <source>Print the return address on the envelopes&apos; flap: this page, once for each envelope, instead of on the front.</source>
        <translation>Stampa l&apos;indirizzo del mittente sul lembo delle buste: questa pagina, una volta per busta, invece che sul fronte.</translation>
    </message>
    <message>
        <source>The couple&apos;s return address; its lines as line breaks, as \n, or the option given once a line.</source>
        <translation>L&apos;indirizzo del mittente della coppia; le righe come a capo, come \n o l&apos;opzione ripetuta una volta per riga.</translation>
    </message>
    <message>
        <source>The date replies are asked for by.</source>
        <translation>La data entro cui si chiede la risposta.</translation>
    </message>
    <message>
        <source>The envelope: a7 (7.25 x 5.25 in) or c5 (229 x 162 mm); default: a7 with letter paper, c5 with a4.</source>
        <translation>La busta: a7 (7,25 x 5,25 in) o c5 (229 x 162 mm); predefinita: a7 con carta letter, c5 con a4.</translation>
    </message>
    <message>
        <source>The card&apos;s design (see --list-designs; default: classic).</source>
        <translation>Lo stile del biglietto (vedi --list-designs; predefinito: classic).</translation>
    </message>
    <message>
        <source>The sheet the two cards are printed on: letter or a4 (default: the locale&apos;s).</source>
        <translation>Il foglio su cui si stampano i due biglietti: letter o a4 (predefinito: quello delle impostazioni locali).</translation>
    </message>
    <message>
        <source>List the designs and end.</source>
        <translation>Elenca gli stili ed esce.</translation>
    </message>
    <message>
        <source>Fills the wedding invitation template and saves it as a Word 97-2003 document
or a PDF; makes a whole batch from a CSV file, or the envelopes and reply cards
of a guest list.</source>
        <translation>Compila il modello dell’invito di nozze e lo salva come documento
Word 97-2003 o PDF; crea un’intera serie da un file CSV, oppure le buste e i
cartoncini di risposta di un elenco di invitati.</translation>
    </message>
    <message>
        <source>
One invitation needs -o or --pdf, or both. A detail that is not given is
empty, and an empty detail removes its phrase. Every TEXT is used exactly as
typed.

The details file is CSV (RFC 4180, UTF-8) with a header row naming the eight
columns, in any order:
%1.
An optional &quot;Wording&quot; column gives each row&apos;s language code.

An existing file is replaced only once its new version is complete.
Exit status: 0 when every invitation was made, 1 when something failed,
2 when the command line is wrong, 130 when a batch was interrupted.
</source>
        <translation>
Un invito richiede -o o --pdf, o entrambi. Un dato non indicato è vuoto, e un
dato vuoto toglie la sua frase. Ogni TEXT è usato esattamente come è scritto.

Il file dei dati è un CSV (RFC 4180, UTF-8) con una riga di intestazione che
nomina le otto colonne, in qualsiasi ordine:
%1.
Una colonna facoltativa &quot;Wording&quot; dà il codice della lingua di ogni riga.

Un file esistente è sostituito solo quando la nuova versione è completa.
Codice di uscita: 0 se ogni invito è stato creato, 1 se qualcosa non è
riuscito, 2 se la riga di comando è errata, 130 se un lotto è stato interrotto.
</translation>
    </message>
    <message>
        <source>
The designs: zozaveved-make --list-designs. Optional &quot;Design&quot; and &quot;Paper&quot;
columns give each row&apos;s design and paper.
</source>
        <translation>
Gli stili: zozaveved-make --list-designs. Le colonne facoltative &quot;Design&quot; e
&quot;Paper&quot; danno lo stile e la carta di ogni riga.
</translation>
    </message>
</context>
<context>
    <name>StationeryDialog</name>
    <message>
        <source>Envelopes and Reply Cards</source>
        <translation>Buste e cartoncini di risposta</translation>
    </message>
    <message>
        <source>No guest list</source>
        <translation>Nessun elenco degli invitati</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Scegli...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>the First of August</source>
        <translation>1° agosto</translation>
    </message>
    <message>
        <source>Return address on the flap</source>
        <translation>Mittente sul lembo della busta</translation>
    </message>
    <message>
        <source>Guest list:</source>
        <translation>Elenco degli invitati:</translation>
    </message>
    <message>
        <source>Return address:</source>
        <translation>Mittente:</translation>
    </message>
    <message>
        <source>Reply by:</source>
        <translation>Risposta entro il:</translation>
    </message>
    <message>
        <source>Envelope:</source>
        <translation>Busta:</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>Salva in:</translation>
    </message>
    <message>
        <source>The first envelope:</source>
        <translation>La prima busta:</translation>
    </message>
    <message>
        <source>The first reply card:</source>
        <translation>Il primo cartoncino di risposta:</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Choose the Guest List</source>
        <translation>Scegli l’elenco degli invitati</translation>
    </message>
    <message>
        <source>Guest lists (*.csv)</source>
        <translation>Elenchi degli invitati (*.csv)</translation>
    </message>
    <message>
        <source>Save In</source>
        <translation>Salva in</translation>
    </message>
    <message>
        <source>No guest list: blank reply cards, no envelopes.</source>
        <translation>Nessun elenco degli invitati: cartoncini di risposta vuoti, nessuna busta.</translation>
    </message>
    <message>
        <source>The guest list cannot be read.</source>
        <translation>Impossibile leggere l’elenco degli invitati.</translation>
    </message>
    <message>
        <source>1 guest</source>
        <translation>1 invitato</translation>
    </message>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>%n invitato</numerusform>
            <numerusform>%n invitati</numerusform>
        </translation>
    </message>
    <message>
        <source>No envelopes without a guest list.</source>
        <translation>Senza elenco degli invitati non ci sono buste.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Please choose the folder to save in.</source>
        <translation>La cartella %1 non esiste. Scegli la cartella in cui salvare.</translation>
    </message>
    <message>
        <source>These files are already in %1:

%2

Are you sure you wish to replace them?</source>
        <translation>Questi file sono già in %1:

%2

Vuoi davvero sostituirli?</translation>
    </message>
    <message>
        <source>Making the envelopes and reply cards...</source>
        <translation>Creazione delle buste e dei cartoncini di risposta...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>1 reply card</source>
        <translation>1 cartoncino di risposta</translation>
    </message>
    <message numerus="yes">
        <source>%n reply cards</source>
        <translation>
            <numerusform>%n cartoncino di risposta</numerusform>
            <numerusform>%n cartoncini di risposta</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was saved in %2.</source>
        <translation>%1 è stato salvato in %2.</translation>
    </message>
    <message>
        <source>%1 were saved in %2.</source>
        <translation>%1 sono stati salvati in %2.</translation>
    </message>
    <message>
        <source>1 envelope</source>
        <translation>1 busta</translation>
    </message>
    <message numerus="yes">
        <source>%n envelopes</source>
        <translation>
            <numerusform>%n busta</numerusform>
            <numerusform>%n buste</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 were saved in %3.</source>
        <translation>%1 e %2 sono stati salvati in %3.</translation>
    </message>
</context>
<context>
    <name>WeddingInvitation</name>
    <message>
        <source>The details are too long to fit on the invitation. Please shorten: %1.</source>
        <translation>I dati sono troppo lunghi per stare sull’invito. Accorcia: %1.</translation>
    </message>
    <message>
        <source>%1 (about %2 characters fit)</source>
        <translation>%1 (ci stanno circa %2 caratteri)</translation>
    </message>
</context>
</TS>
