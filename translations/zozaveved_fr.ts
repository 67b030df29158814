<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>DesignGallery</name>
    <message>
        <source>Choose Design</source>
        <translation>Choisir le modèle</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papier :</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>Lettre US</translation>
    </message>
    <message>
        <source>Wording:</source>
        <translation>Texte :</translation>
    </message>
</context>
<context>
    <name>DetailTable</name>
    <message>
        <source>Bride&apos;s Name:</source>
        <translation>Nom de la mariée :</translation>
    </message>
    <message>
        <source>the bride&apos;s name</source>
        <translation>le nom de la mariée</translation>
    </message>
    <message>
        <source>Groom&apos;s Name:</source>
        <translation>Nom du marié :</translation>
    </message>
    <message>
        <source>the groom&apos;s name</source>
        <translation>le nom du marié</translation>
    </message>
    <message>
        <source>Bride&apos;s Parent:</source>
        <translation>Parents de la mariée :</translation>
    </message>
    <message>
        <source>the bride&apos;s parents</source>
        <translation>les parents de la mariée</translation>
    </message>
    <message>
        <source>Groom&apos;s Parent:</source>
        <translation>Parents du marié :</translation>
    </message>
    <message>
        <source>the groom&apos;s parents</source>
        <translation>les parents du marié</translation>
    </message>
    <message>
        <source>Wedding Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>the wedding date</source>
        <translation>la date du mariage</translation>
    </message>
    <message>
        <source>Wedding Year:</source>
        <translation>Année :</translation>
    </message>
    <message>
        <source>the wedding year</source>
        <translation>l’année du mariage</translation>
    </message>
    <message>
        <source>Wedding Time:</source>
        <translation>Heure :</translation>
    </message>
    <message>
        <source>the wedding time</source>
        <translation>l’heure du mariage</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Lieu :</translation>
    </message>
    <message>
        <source>the wedding location</source>
        <translation>le lieu du mariage</translation>
    </message>
</context>
<context>
    <name>Envelopes</name>
    <message>
        <source>A7 (7¼ × 5¼ in)</source>
        <translation>A7 (7¼ × 5¼ po)</translation>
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
        <translation>Créer l’invitation</translation>
    </message>
    <message>
        <source>Clear/Reset Data</source>
        <translation>Effacer les données</translation>
    </message>
    <message>
        <source>Load Sample/Example Data</source>
        <translation>Charger l’exemple</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Your details are kept in this window but will not be there the next time the program starts.</source>
        <translation>Vos informations restent dans cette fenêtre, mais ne seront plus là au prochain démarrage du programme.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Word Files (*.doc)</source>
        <translation>Fichiers Word (*.doc)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom :</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Save Results To Word File</source>
        <translation>Enregistrer en fichier Word</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Retour</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Are you sure you wish to overwrite %1 ?</source>
        <translation>Voulez-vous vraiment remplacer %1 ?</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Enregistrer en PDF...</translation>
    </message>
    <message>
        <source>Choose Design...</source>
        <translation>Choisir le modèle...</translation>
    </message>
    <message>
        <source>Envelopes and Reply Cards...</source>
        <translation>Enveloppes et cartes-réponse...</translation>
    </message>
</context>
<context>
    <name>IsInstalled</name>
    <message>
        <source>A normal instance of LibreOffice Writer could not be created.</source>
        <translation>LibreOffice Writer n’a pas pu être lancé normalement.</translation>
    </message>
    <message>
        <source>1. Please make sure LibreOffice Writer is installed on this computer (on Debian: sudo apt install libreoffice-writer-nogui).</source>
        <translation>1. Vérifiez que LibreOffice Writer est installé sur cet ordinateur (sous Debian : sudo apt install libreoffice-writer-nogui).</translation>
    </message>
    <message>
        <source>2. Please open LibreOffice Writer normally and make sure a blank document opens immediately without any interrupting window (such as a document recovery window).</source>
        <translation>2. Ouvrez LibreOffice Writer normalement et vérifiez qu’un document vierge s’ouvre aussitôt, sans fenêtre qui l’interrompe (comme la récupération de documents).</translation>
    </message>
    <message>
        <source>3. Please make sure that when you double-click on a DOC or DOCX file that LibreOffice Writer opens normally without any interrupting messages.</source>
        <translation>3. Vérifiez qu’un double-clic sur un fichier DOC ou DOCX ouvre LibreOffice Writer normalement, sans message qui l’interrompe.</translation>
    </message>
    <message>
        <source>4. LibreOffice is looked for in /usr/lib/libreoffice/program and the other usual folders. For an office installed elsewhere, set ZOZAVEVED_OFFICE_DIR to its program folder.</source>
        <translation>4. LibreOffice est cherché dans /usr/lib/libreoffice/program et les autres dossiers habituels. S’il est installé ailleurs, donnez à ZOZAVEVED_OFFICE_DIR le chemin de son dossier program.</translation>
    </message>
</context>
<context>
    <name>MakeOptions</name>
    <message>
        <source>Start from the example wedding; the detail options override it.</source>
        <translation>Partir du mariage d’exemple ; les options des informations le modifient.</translation>
    </message>
    <message>
        <source>The document to write (Word 97-2003).</source>
        <translation>Le document à écrire (Word 97-2003).</translation>
    </message>
    <message>
        <source>Also write a picture of the page (.png or .bmp).</source>
        <translation>Écrire aussi une image de la page (.png ou .bmp).</translation>
    </message>
    <message>
        <source>Write the invitation as a PDF for printing (with -o, both are written).</source>
        <translation>Écrire l’invitation en PDF pour l’impression (avec -o, les deux sont écrits).</translation>
    </message>
    <message>
        <source>The language of the card&apos;s own words: en (English, the default), es, fr, de, it, pt, ru.</source>
        <translation>La langue des textes fixes de la carte : en (anglais, par défaut), es, fr, de, it, pt, ru.</translation>
    </message>
    <message>
        <source>Make one invitation for each row of the CSV file.</source>
        <translation>Créer une invitation pour chaque ligne du fichier CSV.</translation>
    </message>
    <message>
        <source>Batch: where invitation-001.doc, invitation-002.doc ... go.</source>
        <translation>Lot : où vont invitation-001.doc, invitation-002.doc ...</translation>
    </message>
    <message>
        <source>Batch: also write invitation-001.png ...</source>
        <translation>Lot : écrire aussi invitation-001.png ...</translation>
    </message>
    <message>
        <source>Batch: also write invitation-001.pdf ...</source>
        <translation>Lot : écrire aussi invitation-001.pdf ...</translation>
    </message>
    <message>
        <source>Batch: also write one PDF with every invitation as a page, in row order.</source>
        <translation>Lot : écrire aussi un PDF avec chaque invitation sur une page, dans l’ordre des lignes.</translation>
    </message>
    <message>
        <source>Batch: worker processes, each with an office of its own (default: one a processor core).</source>
        <translation>Lot : processus de travail, chacun avec sa propre suite bureautique (par défaut : un par cœur).</translation>
    </message>
    <message>
        <source>The guest list (CSV) that the envelopes and reply cards are made for.</source>
        <translation>La liste des invités (CSV) pour laquelle les enveloppes et les cartons-réponse sont faits.</translation>
    </message>
    <message>
        <source>Write an envelope for each guest, a page each, in list order.</source>
        <translation>Écrit une enveloppe par invité, une page chacune, dans l&apos;ordre de la liste.</translation>
    </message>
    <message>
        <source>Write the reply cards, four a sheet: one for each guest, or four blank ones without --guests (.doc or .pdf).</source>
        <translation>Écrit les cartons-réponse, quatre par feuille : un par invité, ou quatre vierges sans --guests (.doc ou .pdf).</translation>
    </message>
    <message>
        <source>Print the return address on the envelopes&apos; flap: this page, once for each envelope, instead of on the front.</source>
        <translation>Imprime l&apos;adresse de l&apos;expéditeur sur le rabat des enveloppes : cette page, une fois par enveloppe, au lieu du recto.</translation>
    </message>
    <message>
        <source>The couple&apos;s return address; its lines as line breaks, as \n, or the option given once a line.</source>
        <translation>L&apos;adresse d&apos;expéditeur du couple ; ses lignes en sauts de ligne, en \n ou l&apos;option donnée une fois par ligne.</translation>
    </message>
    <message>
        <source>The date replies are asked for by.</source>
        <translation>La date avant laquelle une réponse est souhaitée.</translation>
    </message>
    <message>
        <source>The envelope: a7 (7.25 x 5.25 in) or c5 (229 x 162 mm); default: a7 with letter paper, c5 with a4.</source>
        <translation>L&apos;enveloppe : a7 (7,25 x 5,25 in) ou c5 (229 x 162 mm) ; par défaut : a7 avec le papier letter, c5 avec a4.</translation>
    </message>
    <message>
        <source>The card&apos;s design (see --list-designs; default: classic).</source>
        <translation>Le modèle de la carte (voir --list-designs ; par défaut : classic).</translation>
    </message>
    <message>
        <source>The sheet the two cards are printed on: letter or a4 (default: the locale&apos;s).</source>
        <translation>La feuille sur laquelle les deux cartes sont imprimées : letter ou a4 (par défaut : celle des paramètres régionaux).</translation>
    </message>
    <message>
        <source>List the designs and end.</source>
        <translation>Liste les modèles et s&apos;arrête.</translation>
    </message>
    <message>
        <source>Fills the wedding invitation template and saves it as a Word 97-2003 document
or a PDF; makes a whole batch from a CSV file, or the envelopes and reply cards
of a guest list.</source>
        <translation>Remplit le modèle de faire-part de mariage et l’enregistre en document
Word 97-2003 ou en PDF ; fait toute une série depuis un fichier CSV, ou les
enveloppes et les cartes-réponse d’une liste d’invités.</translation>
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
Une invitation demande -o ou --pdf, ou les deux. Une information non donnée
est vide, et une information vide retire sa phrase. Chaque TEXT est utilisé
exactement tel qu’il est tapé.

Le fichier des informations est un CSV (RFC 4180, UTF-8) dont la ligne
d’en-tête nomme les huit colonnes, dans n’importe quel ordre :
%1.
Une colonne facultative &quot;Wording&quot; donne le code de langue de chaque ligne.

Un fichier existant n’est remplacé qu’une fois sa nouvelle version complète.
Code de sortie : 0 si toutes les invitations ont été faites, 1 en cas d’échec,
2 si la ligne de commande est fausse, 130 si un lot a été interrompu.
</translation>
    </message>
    <message>
        <source>
The designs: zozaveved-make --list-designs. Optional &quot;Design&quot; and &quot;Paper&quot;
columns give each row&apos;s design and paper.
</source>
        <translation>
Les modèles : zozaveved-make --list-designs. Des colonnes facultatives
&quot;Design&quot; et &quot;Paper&quot; donnent le modèle et le papier de chaque ligne.
</translation>
    </message>
</context>
<context>
    <name>StationeryDialog</name>
    <message>
        <source>Envelopes and Reply Cards</source>
        <translation>Enveloppes et cartes-réponse</translation>
    </message>
    <message>
        <source>No guest list</source>
        <translation>Aucune liste d’invités</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>the First of August</source>
        <translation>1er août</translation>
    </message>
    <message>
        <source>Return address on the flap</source>
        <translation>Adresse de l’expéditeur sur le rabat</translation>
    </message>
    <message>
        <source>Guest list:</source>
        <translation>Liste d’invités :</translation>
    </message>
    <message>
        <source>Return address:</source>
        <translation>Expéditeur :</translation>
    </message>
    <message>
        <source>Reply by:</source>
        <translation>Réponse avant le :</translation>
    </message>
    <message>
        <source>Envelope:</source>
        <translation>Enveloppe :</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>Enregistrer dans :</translation>
    </message>
    <message>
        <source>The first envelope:</source>
        <translation>La première enveloppe :</translation>
    </message>
    <message>
        <source>The first reply card:</source>
        <translation>La première carte-réponse :</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Choose the Guest List</source>
        <translation>Choisir la liste d’invités</translation>
    </message>
    <message>
        <source>Guest lists (*.csv)</source>
        <translation>Listes d’invités (*.csv)</translation>
    </message>
    <message>
        <source>Save In</source>
        <translation>Enregistrer dans</translation>
    </message>
    <message>
        <source>No guest list: blank reply cards, no envelopes.</source>
        <translation>Aucune liste d’invités : cartes-réponse vierges, sans enveloppes.</translation>
    </message>
    <message>
        <source>The guest list cannot be read.</source>
        <translation>La liste d’invités ne peut pas être lue.</translation>
    </message>
    <message>
        <source>1 guest</source>
        <translation>1 invité</translation>
    </message>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>%n invité</numerusform>
            <numerusform>%n invités</numerusform>
        </translation>
    </message>
    <message>
        <source>No envelopes without a guest list.</source>
        <translation>Sans liste d’invités, pas d’enveloppes.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Please choose the folder to save in.</source>
        <translation>Le dossier %1 n’existe pas. Veuillez choisir le dossier d’enregistrement.</translation>
    </message>
    <message>
        <source>These files are already in %1:

%2

Are you sure you wish to replace them?</source>
        <translation>Ces fichiers se trouvent déjà dans %1 :

%2

Voulez-vous vraiment les remplacer ?</translation>
    </message>
    <message>
        <source>Making the envelopes and reply cards...</source>
        <translation>Création des enveloppes et des cartes-réponse...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>1 reply card</source>
        <translation>1 carte-réponse</translation>
    </message>
    <message numerus="yes">
        <source>%n reply cards</source>
        <translation>
            <numerusform>%n carte-réponse</numerusform>
            <numerusform>%n cartes-réponse</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was saved in %2.</source>
        <translation>%1 a été enregistrée dans %2.</translation>
    </message>
    <message>
        <source>%1 were saved in %2.</source>
        <translation>%1 ont été enregistrées dans %2.</translation>
    </message>
    <message>
        <source>1 envelope</source>
        <translation>1 enveloppe</translation>
    </message>
    <message numerus="yes">
        <source>%n envelopes</source>
        <translation>
            <numerusform>%n enveloppe</numerusform>
            <numerusform>%n enveloppes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 were saved in %3.</source>
        <translation>%1 et %2 ont été enregistrées dans %3.</translation>
    </message>
</context>
<context>
    <name>WeddingInvitation</name>
    <message>
        <source>The details are too long to fit on the invitation. Please shorten: %1.</source>
        <translation>Les informations sont trop longues pour tenir sur l’invitation. Veuillez raccourcir : %1.</translation>
    </message>
    <message>
        <source>%1 (about %2 characters fit)</source>
        <translation>%1 (environ %2 caractères tiennent)</translation>
    </message>
</context>
</TS>
