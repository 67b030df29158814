<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>DesignGallery</name>
    <message>
        <source>Choose Design</source>
        <translation>Elegir diseño</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papel:</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>Carta (EE. UU.)</translation>
    </message>
    <message>
        <source>Wording:</source>
        <translation>Texto:</translation>
    </message>
</context>
<context>
    <name>DetailTable</name>
    <message>
        <source>Bride&apos;s Name:</source>
        <translation>Nombre de la novia:</translation>
    </message>
    <message>
        <source>the bride&apos;s name</source>
        <translation>el nombre de la novia</translation>
    </message>
    <message>
        <source>Groom&apos;s Name:</source>
        <translation>Nombre del novio:</translation>
    </message>
    <message>
        <source>the groom&apos;s name</source>
        <translation>el nombre del novio</translation>
    </message>
    <message>
        <source>Bride&apos;s Parent:</source>
        <translation>Padres de la novia:</translation>
    </message>
    <message>
        <source>the bride&apos;s parents</source>
        <translation>los padres de la novia</translation>
    </message>
    <message>
        <source>Groom&apos;s Parent:</source>
        <translation>Padres del novio:</translation>
    </message>
    <message>
        <source>the groom&apos;s parents</source>
        <translation>los padres del novio</translation>
    </message>
    <message>
        <source>Wedding Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>the wedding date</source>
        <translation>la fecha de la boda</translation>
    </message>
    <message>
        <source>Wedding Year:</source>
        <translation>Año:</translation>
    </message>
    <message>
        <source>the wedding year</source>
        <translation>el año de la boda</translation>
    </message>
    <message>
        <source>Wedding Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>the wedding time</source>
        <translation>la hora de la boda</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Lugar:</translation>
    </message>
    <message>
        <source>the wedding location</source>
        <translation>el lugar de la boda</translation>
    </message>
</context>
<context>
    <name>Envelopes</name>
    <message>
        <source>A7 (7¼ × 5¼ in)</source>
        <translation>A7 (7¼ × 5¼ pulg.)</translation>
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
        <translation>Crear la invitación</translation>
    </message>
    <message>
        <source>Clear/Reset Data</source>
        <translation>Borrar los datos</translation>
    </message>
    <message>
        <source>Load Sample/Example Data</source>
        <translation>Cargar datos de ejemplo</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Your details are kept in this window but will not be there the next time the program starts.</source>
        <translation>Sus datos se conservan en esta ventana, pero no estarán la próxima vez que se inicie el programa.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Word Files (*.doc)</source>
        <translation>Archivos de Word (*.doc)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Save Results To Word File</source>
        <translation>Guardar como archivo de Word</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Atrás</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Are you sure you wish to overwrite %1 ?</source>
        <translation>¿Seguro que desea sobrescribir %1?</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Hecho.</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Guardar como PDF...</translation>
    </message>
    <message>
        <source>Choose Design...</source>
        <translation>Elegir diseño...</translation>
    </message>
    <message>
        <source>Envelopes and Reply Cards...</source>
        <translation>Sobres y tarjetas de respuesta...</translation>
    </message>
</context>
<context>
    <name>IsInstalled</name>
    <message>
        <source>A normal instance of LibreOffice Writer could not be created.</source>
        <translation>No se pudo iniciar LibreOffice Writer con normalidad.</translation>
    </message>
    <message>
        <source>1. Please make sure LibreOffice Writer is installed on this computer (on Debian: sudo apt install libreoffice-writer-nogui).</source>
        <translation>1. Asegúrese de que LibreOffice Writer está instalado en este equipo (en Debian: sudo apt install libreoffice-writer-nogui).</translation>
    </message>
    <message>
        <source>2. Please open LibreOffice Writer normally and make sure a blank document opens immediately without any interrupting window (such as a document recovery window).</source>
        <translation>2. Abra LibreOffice Writer con normalidad y asegúrese de que se abre enseguida un documento en blanco, sin ninguna ventana que lo interrumpa (como la de recuperación de documentos).</translation>
    </message>
    <message>
        <source>3. Please make sure that when you double-click on a DOC or DOCX file that LibreOffice Writer opens normally without any interrupting messages.</source>
        <translation>3. Asegúrese de que, al hacer doble clic en un archivo DOC o DOCX, LibreOffice Writer se abre con normalidad y sin mensajes que lo interrumpan.</translation>
    </message>
    <message>
        <source>4. LibreOffice is looked for in /usr/lib/libreoffice/program and the other usual folders. For an office installed elsewhere, set ZOZAVEVED_OFFICE_DIR to its program folder.</source>
        <translation>4. LibreOffice se busca en /usr/lib/libreoffice/program y en las demás carpetas habituales. Si está instalado en otro lugar, defina ZOZAVEVED_OFFICE_DIR con su carpeta program.</translation>
    </message>
</context>
<context>
    <name>MakeOptions</name>
    <message>
        <source>Start from the example wedding; the detail options override it.</source>
        <translation>Partir de la boda de ejemplo; las opciones de datos la modifican.</translation>
    </message>
    <message>
        <source>The document to write (Word 97-2003).</source>
        <translation>El documento que se escribe (Word 97-2003).</translation>
    </message>
    <message>
        <source>Also write a picture of the page (.png or .bmp).</source>
        <translation>Escribir también una imagen de la página (.png o .bmp).</translation>
    </message>
    <message>
        <source>Write the invitation as a PDF for printing (with -o, both are written).</source>
        <translation>Escribir la invitación como PDF para imprimir (con -o se escriben ambos).</translation>
    </message>
    <message>
        <source>The language of the card&apos;s own words: en (English, the default), es, fr, de, it, pt, ru.</source>
        <translation>El idioma de los textos fijos de la tarjeta: en (inglés, por defecto), es, fr, de, it, pt, ru.</translation>
    </message>
    <message>
        <source>Make one invitation for each row of the CSV file.</source>
        <translation>Crear una invitación por cada fila del archivo CSV.</translation>
    </message>
    <message>
        <source>Batch: where invitation-001.doc, invitation-002.doc ... go.</source>
        <translation>Lote: dónde van invitation-001.doc, invitation-002.doc ...</translation>
    </message>
    <message>
        <source>Batch: also write invitation-001.png ...</source>
        <translation>Lote: escribir también invitation-001.png ...</translation>
    </message>
    <message>
        <source>Batch: also write invitation-001.pdf ...</source>
        <translation>Lote: escribir también invitation-001.pdf ...</translation>
    </message>
    <message>
        <source>Batch: also write one PDF with every invitation as a page, in row order.</source>
        <translation>Lote: escribir también un PDF con cada invitación como una página, en el orden de las filas.</translation>
    </message>
    <message>
        <source>Batch: worker processes, each with an office of its own (default: one a processor core).</source>
        <translation>Lote: procesos de trabajo, cada uno con su propia oficina (por defecto: uno por núcleo del procesador).</translation>
    </message>
    <message>
        <source>The guest list (CSV) that the envelopes and reply cards are made for.</source>
        <translation>La lista de invitados (CSV) para la que se hacen los sobres y las tarjetas de respuesta.</translation>
    </message>
    <message>
        <source>Write an envelope for each guest, a page each, in list order.</source>
        <translation>Escribe un sobre por invitado, una página cada uno, en el orden de la lista.</translation>
    </message>
    <message>
        <source>Write the reply cards, four a sheet: one for each guest, or four blank ones without --guests (.doc or .pdf).</source>
        <translation>Escribe las tarjetas de respuesta, cuatro por hoja: una por invitado, o cuatro en blanco sin --guests (.doc o .pdf).</translation>
    </message>
    <message>
        <source>Print the return address on the envelopes&apos; flap: this page, once for each envelope, instead of on the front.</source>
        <translation>Imprime el remite en la solapa de los sobres: esta página, una vez por sobre, en lugar de en el frente.</translation>
    </message>
    <message>
        <source>The couple&apos;s return address; its lines as line breaks, as \n, or the option given once a line.</source>
        <translation>El remite de la pareja; sus líneas como saltos de línea, como \n o la opción una vez por línea.</translation>
    </message>
    <message>
        <source>The date replies are asked for by.</source>
        <translation>La fecha límite para responder.</translation>
    </message>
    <message>
        <source>The envelope: a7 (7.25 x 5.25 in) or c5 (229 x 162 mm); default: a7 with letter paper, c5 with a4.</source>
        <translation>El sobre: a7 (7,25 x 5,25 in) o c5 (229 x 162 mm); por defecto: a7 con papel letter, c5 con a4.</translation>
    </message>
    <message>
        <source>The card&apos;s design (see --list-designs; default: classic).</source>
        <translation>El diseño de la tarjeta (véase --list-designs; por defecto: classic).</translation>
    </message>
    <message>
        <source>The sheet the two cards are printed on: letter or a4 (default: the locale&apos;s).</source>
        <translation>La hoja en la que se imprimen las dos tarjetas: letter o a4 (por defecto: la de la configuración regional).</translation>
    </message>
    <message>
        <source>List the designs and end.</source>
        <translation>Lista los diseños y termina.</translation>
    </message>
    <message>
        <source>Fills the wedding invitation template and saves it as a Word 97-2003 document
or a PDF; makes a whole batch from a CSV file, or the envelopes and reply cards
of a guest list.</source>
        <translation>Rellena la plantilla de la invitación de boda y la guarda como documento de
Word 97-2003 o PDF; hace un lote entero desde un archivo CSV, o los sobres y
las tarjetas de respuesta de una lista de invitados.</translation>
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
Una invitación necesita -o o --pdf, o ambos. Un dato que no se da queda vacío,
y un dato vacío elimina su frase. Cada TEXTO se usa exactamente como se
escribe.

El archivo de datos es CSV (RFC 4180, UTF-8) con una fila de encabezado que
nombra las ocho columnas, en cualquier orden:
%1.
Una columna opcional &quot;Wording&quot; da el código de idioma de cada fila.

Un archivo existente solo se sustituye cuando su nueva versión está completa.
Código de salida: 0 si se hicieron todas las invitaciones, 1 si algo falló,
2 si la línea de órdenes es incorrecta, 130 si se interrumpió un lote.
</translation>
    </message>
    <message>
        <source>
The designs: zozaveved-make --list-designs. Optional &quot;Design&quot; and &quot;Paper&quot;
columns give each row&apos;s design and paper.
</source>
        <translation>
Los diseños: zozaveved-make --list-designs. Las columnas opcionales &quot;Design&quot;
y &quot;Paper&quot; dan el diseño y el papel de cada fila.
</translation>
    </message>
</context>
<context>
    <name>StationeryDialog</name>
    <message>
        <source>Envelopes and Reply Cards</source>
        <translation>Sobres y tarjetas de respuesta</translation>
    </message>
    <message>
        <source>No guest list</source>
        <translation>Sin lista de invitados</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Elegir...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>the First of August</source>
        <translation>1 de agosto</translation>
    </message>
    <message>
        <source>Return address on the flap</source>
        <translation>Remite en la solapa</translation>
    </message>
    <message>
        <source>Guest list:</source>
        <translation>Lista de invitados:</translation>
    </message>
    <message>
        <source>Return address:</source>
        <translation>Remite:</translation>
    </message>
    <message>
        <source>Reply by:</source>
        <translation>Responder antes del:</translation>
    </message>
    <message>
        <source>Envelope:</source>
        <translation>Sobre:</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>Guardar en:</translation>
    </message>
    <message>
        <source>The first envelope:</source>
        <translation>El primer sobre:</translation>
    </message>
    <message>
        <source>The first reply card:</source>
        <translation>La primera tarjeta de respuesta:</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Choose the Guest List</source>
        <translation>Elegir la lista de invitados</translation>
    </message>
    <message>
        <source>Guest lists (*.csv)</source>
        <translation>Listas de invitados (*.csv)</translation>
    </message>
    <message>
        <source>Save In</source>
        <translation>Guardar en</translation>
    </message>
    <message>
        <source>No guest list: blank reply cards, no envelopes.</source>
        <translation>Sin lista de invitados: tarjetas de respuesta en blanco, sin sobres.</translation>
    </message>
    <message>
        <source>The guest list cannot be read.</source>
        <translation>No se puede leer la lista de invitados.</translation>
    </message>
    <message>
        <source>1 guest</source>
        <translation>1 invitado</translation>
    </message>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>%n invitado</numerusform>
            <numerusform>%n invitados</numerusform>
        </translation>
    </message>
    <message>
        <source>No envelopes without a guest list.</source>
        <translation>Sin lista de invitados no hay sobres.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Please choose the folder to save in.</source>
        <translation>La carpeta %1 no existe. Elija la carpeta donde desea guardar.</translation>
    </message>
    <message>
        <source>These files are already in %1:

%2

Are you sure you wish to replace them?</source>
        <translation>Estos archivos ya están en %1:

%2

¿Seguro que desea reemplazarlos?</translation>
    </message>
    <message>
        <source>Making the envelopes and reply cards...</source>
        <translation>Creando los sobres y las tarjetas de respuesta...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>1 reply card</source>
        <translation>1 tarjeta de respuesta</translation>
    </message>
    <message numerus="yes">
        <source>%n reply cards</source>
        <translation>
            <numerusform>%n tarjeta de respuesta</numerusform>
            <numerusform>%n tarjetas de respuesta</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was saved in %2.</source>
        <translation>%1 se guardó en %2.</translation>
    </message>
    <message>
        <source>%1 were saved in %2.</source>
        <translation>%1 se guardaron en %2.</translation>
    </message>
    <message>
        <source>1 envelope</source>
        <translation>1 sobre</translation>
    </message>
    <message numerus="yes">
        <source>%n envelopes</source>
        <translation>
            <numerusform>%n sobre</numerusform>
            <numerusform>%n sobres</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 were saved in %3.</source>
        <translation>%1 y %2 se guardaron en %3.</translation>
    </message>
</context>
<context>
    <name>WeddingInvitation</name>
    <message>
        <source>The details are too long to fit on the invitation. Please shorten: %1.</source>
        <translation>Los datos son demasiado largos para la invitación. Acorte: %1.</translation>
    </message>
    <message>
        <source>%1 (about %2 characters fit)</source>
        <translation>%1 (caben unos %2 caracteres)</translation>
    </message>
</context>
</TS>
