<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DesignGallery</name>
    <message>
        <source>Choose Design</source>
        <translation>Design wählen</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papier:</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>US Letter</translation>
    </message>
    <message>
        <source>Wording:</source>
        <translation>Wortlaut:</translation>
    </message>
</context>
<context>
    <name>DetailTable</name>
    <message>
        <source>Bride&apos;s Name:</source>
        <translation>Name der Braut:</translation>
    </message>
    <message>
        <source>the bride&apos;s name</source>
        <translation>der Name der Braut</translation>
    </message>
    <message>
        <source>Groom&apos;s Name:</source>
        <translation>Name des Bräutigams:</translation>
    </message>
    <message>
        <source>the groom&apos;s name</source>
        <translation>der Name des Bräutigams</translation>
    </message>
    <message>
        <source>Bride&apos;s Parent:</source>
        <translation>Eltern der Braut:</translation>
    </message>
    <message>
        <source>the bride&apos;s parents</source>
        <translation>die Eltern der Braut</translation>
    </message>
    <message>
        <source>Groom&apos;s Parent:</source>
        <translation>Eltern des Bräutigams:</translation>
    </message>
    <message>
        <source>the groom&apos;s parents</source>
        <translation>die Eltern des Bräutigams</translation>
    </message>
    <message>
        <source>Wedding Date:</source>
        <translation>Hochzeitsdatum:</translation>
    </message>
    <message>
        <source>the wedding date</source>
        <translation>das Datum der Hochzeit</translation>
    </message>
    <message>
        <source>Wedding Year:</source>
        <translation>Hochzeitsjahr:</translation>
    </message>
    <message>
        <source>the wedding year</source>
        <translation>das Jahr der Hochzeit</translation>
    </message>
    <message>
        <source>Wedding Time:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>the wedding time</source>
        <translation>die Uhrzeit der Hochzeit</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>the wedding location</source>
        <translation>der Ort der Hochzeit</translation>
    </message>
</context>
<context>
    <name>Envelopes</name>
    <message>
        <source>A7 (7¼ × 5¼ in)</source>
        <translation>A7 (7¼ × 5¼ Zoll)</translation>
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
        <translation>Einladung erstellen</translation>
    </message>
    <message>
        <source>Clear/Reset Data</source>
        <translation>Daten löschen</translation>
    </message>
    <message>
        <source>Load Sample/Example Data</source>
        <translation>Beispieldaten laden</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Ablauf</translation>
    </message>
    <message>
        <source>Your details are kept in this window but will not be there the next time the program starts.</source>
        <translation>Ihre Angaben bleiben in diesem Fenster, sind beim nächsten Start des Programms aber nicht mehr da.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Word Files (*.doc)</source>
        <translation>Word-Dateien (*.doc)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Save Results To Word File</source>
        <translation>Als Word-Datei speichern</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Zurück</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Are you sure you wish to overwrite %1 ?</source>
        <translation>Soll %1 wirklich überschrieben werden?</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Als PDF speichern...</translation>
    </message>
    <message>
        <source>Choose Design...</source>
        <translation>Design wählen...</translation>
    </message>
    <message>
        <source>Envelopes and Reply Cards...</source>
        <translation>Umschläge und Antwortkarten...</translation>
    </message>
</context>
<context>
    <name>IsInstalled</name>
    <message>
        <source>A normal instance of LibreOffice Writer could not be created.</source>
        <translation>LibreOffice Writer konnte nicht wie gewohnt gestartet werden.</translation>
    </message>
    <message>
        <source>1. Please make sure LibreOffice Writer is installed on this computer (on Debian: sudo apt install libreoffice-writer-nogui).</source>
        <translation>1. Bitte prüfen Sie, ob LibreOffice Writer auf diesem Computer installiert ist (unter Debian: sudo apt install libreoffice-writer-nogui).</translation>
    </message>
    <message>
        <source>2. Please open LibreOffice Writer normally and make sure a blank document opens immediately without any interrupting window (such as a document recovery window).</source>
        <translation>2. Bitte öffnen Sie LibreOffice Writer wie gewohnt und prüfen Sie, ob sofort ein leeres Dokument erscheint, ohne störendes Fenster (etwa zur Dokumentwiederherstellung).</translation>
    </message>
    <message>
        <source>3. Please make sure that when you double-click on a DOC or DOCX file that LibreOffice Writer opens normally without any interrupting messages.</source>
        <translation>3. Bitte prüfen Sie, ob sich LibreOffice Writer bei einem Doppelklick auf eine DOC- oder DOCX-Datei ohne störende Meldungen öffnet.</translation>
    </message>
    <message>
        <source>4. LibreOffice is looked for in /usr/lib/libreoffice/program and the other usual folders. For an office installed elsewhere, set ZOZAVEVED_OFFICE_DIR to its program folder.</source>
        <translation>4. LibreOffice wird in /usr/lib/libreoffice/program und den anderen üblichen Ordnern gesucht. Für ein anderswo installiertes Office setzen Sie ZOZAVEVED_OFFICE_DIR auf dessen program-Ordner.</translation>
    </message>
</context>
<context>
    <name>MakeOptions</name>
    <message>
        <source>Start from the example wedding; the detail options override it.</source>
        <translation>Mit der Beispielhochzeit beginnen; die Angaben-Optionen ersetzen deren Werte.</translation>
    </message>
    <message>
        <source>The document to write (Word 97-2003).</source>
        <translation>Das zu schreibende Dokument (Word 97-2003).</translation>
    </message>
    <message>
        <source>Also write a picture of the page (.png or .bmp).</source>
        <translation>Auch ein Bild der Seite schreiben (.png oder .bmp).</translation>
    </message>
    <message>
        <source>Write the invitation as a PDF for printing (with -o, both are written).</source>
        <translation>Die Einladung als PDF zum Drucken schreiben (mit -o werden beide geschrieben).</translation>
    </message>
    <message>
        <source>The language of the card&apos;s own words: en (English, the default), es, fr, de, it, pt, ru.</source>
        <translation>Die Sprache der festen Texte der Karte: en (Englisch, Standard), es, fr, de, it, pt, ru.</translation>
    </message>
    <message>
        <source>Make one invitation for each row of the CSV file.</source>
        <translation>Eine Einladung für jede Zeile der CSV-Datei erstellen.</translation>
    </message>
    <message>
        <source>Batch: where invitation-001.doc, invitation-002.doc ... go.</source>
        <translation>Stapel: wohin invitation-001.doc, invitation-002.doc ... kommen.</translation>
    </message>
    <message>
        <source>Batch: also write invitation-001.png ...</source>
        <translation>Stapel: auch invitation-001.png ... schreiben</translation>
    </message>
    <message>
        <source>Batch: also write invitation-001.pdf ...</source>
        <translation>Stapel: auch invitation-001.pdf ... schreiben</translation>
    </message>
    <message>
        <source>Batch: also write one PDF with every invitation as a page, in row order.</source>
        <translation>Stapel: auch ein PDF mit jeder Einladung als Seite schreiben, in der Reihenfolge der Zeilen.</translation>
    </message>
    <message>
        <source>Batch: worker processes, each with an office of its own (default: one a processor core).</source>
        <translation>Stapel: Arbeitsprozesse, jeder mit eigener Office-Instanz (Standard: einer je Prozessorkern).</translation>
    </message>
    <message>
        <source>The guest list (CSV) that the envelopes and reply cards are made for.</source>
        <translation>Die Gästeliste (CSV), für die Umschläge und Antwortkarten gemacht werden.</translation>
    </message>
    <message>
        <source>Write an envelope for each guest, a page each, in list order.</source>
        <translation>Für jeden Gast einen Umschlag schreiben, je eine Seite, in der Reihenfolge der Liste.</translation>
    </message>
    <message>
        <source>Write the reply cards, four a sheet: one for each guest, or four blank ones without --guests (.doc or .pdf).</source>
        <translation>Die Antwortkarten schreiben, vier je Blatt: eine je Gast, ohne --guests vier leere (.doc oder .pdf).</translation>
    </message>
    <message>
        <source>Print the return address on the envelopes&apos; flap: this page, once for each envelope, instead of on the front.</source>
        <translation>Die Absenderadresse auf die Umschlagklappe drucken: diese Seite, einmal je Umschlag, statt auf die Vorderseite.</translation>
    </message>
    <message>
        <source>The couple&apos;s return address; its lines as line breaks, as \n, or the option given once a line.</source>
        <translation>Die Absenderadresse des Paares; ihre Zeilen als Zeilenumbrüche, als \n oder die Option einmal je Zeile.</translation>
    </message>
    <message>
        <source>The date replies are asked for by.</source>
        <translation>Das Datum, bis zu dem um Antwort gebeten wird.</translation>
    </message>
    <message>
        <source>The envelope: a7 (7.25 x 5.25 in) or c5 (229 x 162 mm); default: a7 with letter paper, c5 with a4.</source>
        <translation>Der Umschlag: a7 (7,25 x 5,25 in) oder c5 (229 x 162 mm); Standard: a7 bei letter, c5 bei a4.</translation>
    </message>
    <message>
        <source>The card&apos;s design (see --list-designs; default: classic).</source>
        <translation>Das Design der Karte (siehe --list-designs; Standard: classic).</translation>
    </message>
    <message>
        <source>The sheet the two cards are printed on: letter or a4 (default: the locale&apos;s).</source>
        <translation>Das Blatt, auf das die zwei Karten gedruckt werden: letter oder a4 (Standard: das des Gebietsschemas).</translation>
    </message>
    <message>
        <source>List the designs and end.</source>
        <translation>Die Designs auflisten und beenden.</translation>
    </message>
    <message>
        <source>Fills the wedding invitation template and saves it as a Word 97-2003 document
or a PDF; makes a whole batch from a CSV file, or the envelopes and reply cards
of a guest list.</source>
        <translation>Füllt die Vorlage der Hochzeitseinladung aus und speichert sie als
Word-97-2003-Dokument oder PDF; macht einen ganzen Stapel aus einer CSV-Datei
oder die Umschläge und Antwortkarten einer Gästeliste.</translation>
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
Eine Einladung braucht -o oder --pdf oder beides. Eine nicht angegebene
Angabe ist leer, und eine leere Angabe entfernt ihren Platzhalter. Jeder TEXT
wird genau so verwendet, wie er getippt ist.

Die Angabendatei ist CSV (RFC 4180, UTF-8) mit einer Kopfzeile, die die acht
Spalten in beliebiger Reihenfolge nennt:
%1.
Eine Spalte &quot;Wording&quot; kann je Zeile den Sprachcode angeben.

Eine vorhandene Datei wird erst ersetzt, wenn ihre neue Fassung vollständig
ist.
Rückgabewert: 0, wenn jede Einladung erstellt wurde, 1, wenn etwas fehlschlug,
2 bei falscher Befehlszeile, 130, wenn ein Stapel unterbrochen wurde.
</translation>
    </message>
    <message>
        <source>
The designs: zozaveved-make --list-designs. Optional &quot;Design&quot; and &quot;Paper&quot;
columns give each row&apos;s design and paper.
</source>
        <translation>
Die Designs: zozaveved-make --list-designs. Optionale Spalten &quot;Design&quot; und
&quot;Paper&quot; geben Design und Papier jeder Zeile an.
</translation>
    </message>
</context>
<context>
    <name>StationeryDialog</name>
    <message>
        <source>Envelopes and Reply Cards</source>
        <translation>Umschläge und Antwortkarten</translation>
    </message>
    <message>
        <source>No guest list</source>
        <translation>Keine Gästeliste</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>the First of August</source>
        <translation>1. August</translation>
    </message>
    <message>
        <source>Return address on the flap</source>
        <translation>Absender auf der Umschlagklappe</translation>
    </message>
    <message>
        <source>Guest list:</source>
        <translation>Gästeliste:</translation>
    </message>
    <message>
        <source>Return address:</source>
        <translation>Absender:</translation>
    </message>
    <message>
        <source>Reply by:</source>
        <translation>Antwort bis:</translation>
    </message>
    <message>
        <source>Envelope:</source>
        <translation>Umschlag:</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>Speichern in:</translation>
    </message>
    <message>
        <source>The first envelope:</source>
        <translation>Der erste Umschlag:</translation>
    </message>
    <message>
        <source>The first reply card:</source>
        <translation>Die erste Antwortkarte:</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Choose the Guest List</source>
        <translation>Gästeliste auswählen</translation>
    </message>
    <message>
        <source>Guest lists (*.csv)</source>
        <translation>Gästelisten (*.csv)</translation>
    </message>
    <message>
        <source>Save In</source>
        <translation>Speichern in</translation>
    </message>
    <message>
        <source>No guest list: blank reply cards, no envelopes.</source>
        <translation>Keine Gästeliste: leere Antwortkarten, keine Umschläge.</translation>
    </message>
    <message>
        <source>The guest list cannot be read.</source>
        <translation>Die Gästeliste kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>1 guest</source>
        <translation>1 Gast</translation>
    </message>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>%n Gast</numerusform>
            <numerusform>%n Gäste</numerusform>
        </translation>
    </message>
    <message>
        <source>No envelopes without a guest list.</source>
        <translation>Ohne Gästeliste gibt es keine Umschläge.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Please choose the folder to save in.</source>
        <translation>Der Ordner %1 existiert nicht. Bitte wählen Sie den Ordner, in dem gespeichert werden soll.</translation>
    </message>
    <message>
        <source>These files are already in %1:

%2

Are you sure you wish to replace them?</source>
        <translation>Diese Dateien befinden sich bereits in %1:

%2

Sollen sie wirklich ersetzt werden?</translation>
    </message>
    <message>
        <source>Making the envelopes and reply cards...</source>
        <translation>Umschläge und Antwortkarten werden erstellt...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>1 reply card</source>
        <translation>1 Antwortkarte</translation>
    </message>
    <message numerus="yes">
        <source>%n reply cards</source>
        <translation>
            <numerusform>%n Antwortkarte</numerusform>
            <numerusform>%n Antwortkarten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was saved in %2.</source>
        <translation>%1 wurde in %2 gespeichert.</translation>
    </message>
    <message>
        <source>%1 were saved in %2.</source>
        <translation>%1 wurden in %2 gespeichert.</translation>
    </message>
    <message>
        <source>1 envelope</source>
        <translation>1 Umschlag</translation>
    </message>
    <message numerus="yes">
        <source>%n envelopes</source>
        <translation>
            <numerusform>%n Umschlag</numerusform>
            <numerusform>%n Umschläge</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 were saved in %3.</source>
        <translation>%1 und %2 wurden in %3 gespeichert.</translation>
    </message>
</context>
<context>
    <name>WeddingInvitation</name>
    <message>
        <source>The details are too long to fit on the invitation. Please shorten: %1.</source>
        <translation>Die Angaben sind zu lang für die Einladung. Bitte kürzen Sie: %1.</translation>
    </message>
    <message>
        <source>%1 (about %2 characters fit)</source>
        <translation>%1 (etwa %2 Zeichen passen)</translation>
    </message>
</context>
</TS>
