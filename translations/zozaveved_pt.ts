<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>DesignGallery</name>
    <message>
        <source>Choose Design</source>
        <translation>Escolher modelo</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papel:</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>Carta (EUA)</translation>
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
        <translation>Nome da noiva:</translation>
    </message>
    <message>
        <source>the bride&apos;s name</source>
        <translation>o nome da noiva</translation>
    </message>
    <message>
        <source>Groom&apos;s Name:</source>
        <translation>Nome do noivo:</translation>
    </message>
    <message>
        <source>the groom&apos;s name</source>
        <translation>o nome do noivo</translation>
    </message>
    <message>
        <source>Bride&apos;s Parent:</source>
        <translation>Pais da noiva:</translation>
    </message>
    <message>
        <source>the bride&apos;s parents</source>
        <translation>os pais da noiva</translation>
    </message>
    <message>
        <source>Groom&apos;s Parent:</source>
        <translation>Pais do noivo:</translation>
    </message>
    <message>
        <source>the groom&apos;s parents</source>
        <translation>os pais do noivo</translation>
    </message>
    <message>
        <source>Wedding Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>the wedding date</source>
        <translation>a data do casamento</translation>
    </message>
    <message>
        <source>Wedding Year:</source>
        <translation>Ano:</translation>
    </message>
    <message>
        <source>the wedding year</source>
        <translation>o ano do casamento</translation>
    </message>
    <message>
        <source>Wedding Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>the wedding time</source>
        <translation>a hora do casamento</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Local:</translation>
    </message>
    <message>
        <source>the wedding location</source>
        <translation>o local do casamento</translation>
    </message>
</context>
<context>
    <name>Envelopes</name>
    <message>
        <source>A7 (7¼ × 5¼ in)</source>
        <translation>A7 (7¼ × 5¼ pol.)</translation>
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
        <translation>Criar o convite</translation>
    </message>
    <message>
        <source>Clear/Reset Data</source>
        <translation>Limpar os dados</translation>
    </message>
    <message>
        <source>Load Sample/Example Data</source>
        <translation>Carregar dados de exemplo</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nomes</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Your details are kept in this window but will not be there the next time the program starts.</source>
        <translation>Os seus dados ficam nesta janela, mas não estarão lá da próxima vez que o programa iniciar.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Word Files (*.doc)</source>
        <translation>Ficheiros do Word (*.doc)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Ficheiros PDF (*.pdf)</translation>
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
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Save Results To Word File</source>
        <translation>Guardar como ficheiro do Word</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Voltar</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar ficheiro</translation>
    </message>
    <message>
        <source>Are you sure you wish to overwrite %1 ?</source>
        <translation>Tem a certeza de que quer substituir %1?</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Concluído.</translation>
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
        <translation>Escolher modelo...</translation>
    </message>
    <message>
        <source>Envelopes and Reply Cards...</source>
        <translation>Envelopes e cartões de resposta...</translation>
    </message>
</context>
<context>
    <name>IsInstalled</name>
    <message>
        <source>A normal instance of LibreOffice Writer could not be created.</source>
        <translation>Não foi possível iniciar o LibreOffice Writer normalmente.</translation>
    </message>
    <message>
        <source>1. Please make sure LibreOffice Writer is installed on this computer (on Debian: sudo apt install libreoffice-writer-nogui).</source>
        <translation>1. Confirme que o LibreOffice Writer está instalado neste computador (no Debian: sudo apt install libreoffice-writer-nogui).</translation>
    </message>
    <message>
        <source>2. Please open LibreOffice Writer normally and make sure a blank document opens immediately without any interrupting window (such as a document recovery window).</source>
        <translation>2. Abra o LibreOffice Writer normalmente e confirme que abre logo um documento em branco, sem nenhuma janela a interromper (como a de recuperação de documentos).</translation>
    </message>
    <message>
        <source>3. Please make sure that when you double-click on a DOC or DOCX file that LibreOffice Writer opens normally without any interrupting messages.</source>
        <translation>3. Confirme que, ao fazer duplo clique num ficheiro DOC ou DOCX, o LibreOffice Writer abre normalmente, sem mensagens a interromper.</translation>
    </message>
    <message>
        <source>4. LibreOffice is looked for in /usr/lib/libreoffice/program and the other usual folders. For an office installed elsewhere, set ZOZAVEVED_OFFICE_DIR to its program folder.</source>
        <translation>4. O LibreOffice é procurado em /usr/lib/libreoffice/program e nas outras pastas habituais. Se estiver instalado noutro sítio, defina ZOZAVEVED_OFFICE_DIR com a sua pasta program.</translation>
    </message>
</context>
<context>
    <name>MakeOptions</name>
    <message>
        <source>Start from the example wedding; the detail options override it.</source>
        <translation>Partir do casamento de exemplo; as opções dos dados alteram-no.</translation>
    </message>
    <message>
        <source>The document to write (Word 97-2003).</source>
        <translation>O documento a escrever (Word 97-2003).</translation>
    </message>
    <message>
        <source>Also write a picture of the page (.png or .bmp).</source>
        <translation>Escrever também uma imagem da página (.png ou .bmp).</translation>
    </message>
    <message>
        <source>Write the invitation as a PDF for printing (with -o, both are written).</source>
        <translation>Escrever o convite como PDF para imprimir (com -o, são escritos ambos).</translation>
    </message>
    <message>
        <source>The language of the card&apos;s own words: en (English, the default), es, fr, de, it, pt, ru.</source>
        <translation>A língua dos textos fixos do cartão: en (inglês, predefinida), es, fr, de, it, pt, ru.</translation>
    </message>
    <message>
        <source>Make one invitation for each row of the CSV file.</source>
        <translation>Criar um convite para cada linha do ficheiro CSV.</translation>
    </message>
    <message>
        <source>Batch: where invitation-001.doc, invitation-002.doc ... go.</source>
        <translation>Lote: para onde vão invitation-001.doc, invitation-002.doc ...</translation>
    </message>
    <message>
        <source>Batch: also write invitation-001.png ...</source>
        <translation>Lote: escrever também invitation-001.png ...</translation>
    </message>
    <message>
        <source>Batch: also write invitation-001.pdf ...</source>
        <translation>Lote: escrever também invitation-001.pdf ...</translation>
    </message>
    <message>
        <source>Batch: also write one PDF with every invitation as a page, in row order.</source>
        <translation>Lote: escrever também um PDF com cada convite como página, pela ordem das linhas.</translation>
    </message>
    <message>
        <source>Batch: worker processes, each with an office of its own (default: one a processor core).</source>
        <translation>Lote: processos de trabalho, cada um com o seu próprio office (predefinição: um por núcleo).</translation>
    </message>
    <message>
        <source>The guest list (CSV) that the envelopes and reply cards are made for.</source>
        <translation>A lista de convidados (CSV) para a qual se fazem os envelopes e os cartões de resposta.</translation>
    </message>
    <message>
        <source>Write an envelope for each guest, a page each, in list order.</source>
        <translation>Escreve um envelope por convidado, uma página cada, na ordem da lista.</translation>
    </message>
    <message>
        <source>Write the reply cards, four a sheet: one for each guest, or four blank ones without --guests (.doc or .pdf).</source>
        <translation>Escreve os cartões de resposta, quatro por folha: um por convidado, ou quatro em branco sem --guests (.doc ou .pdf).</translation>
    </message>
    <message>
        <source>Print the return address on the envelopes&apos; flap: this page, once for each envelope, instead of on the front.</source>
        <translation>Imprime o remetente na aba dos envelopes: esta página, uma vez por envelope, em vez de na frente.</translation>
    </message>
    <message>
        <source>The couple&apos;s return address; its lines as line breaks, as \n, or the option given once a line.</source>
        <translation>O remetente do casal; as linhas como quebras de linha, como \n ou a opção dada uma vez por linha.</translation>
    </message>
    <message>
        <source>The date replies are asked for by.</source>
        <translation>A data até à qual se pede a resposta.</translation>
    </message>
    <message>
        <source>The envelope: a7 (7.25 x 5.25 in) or c5 (229 x 162 mm); default: a7 with letter paper, c5 with a4.</source>
        <translation>O envelope: a7 (7,25 x 5,25 in) ou c5 (229 x 162 mm); por omissão: a7 com papel letter, c5 com a4.</translation>
    </message>
    <message>
        <source>The card&apos;s design (see --list-designs; default: classic).</source>
        <translation>O design do cartão (ver --list-designs; por omissão: classic).</translation>
    </message>
    <message>
        <source>The sheet the two cards are printed on: letter or a4 (default: the locale&apos;s).</source>
        <translation>A folha em que se imprimem os dois cartões: letter ou a4 (por omissão: a da região).</translation>
    </message>
    <message>
        <source>List the designs and end.</source>
        <translation>Lista os designs e termina.</translation>
    </message>
    <message>
        <source>Fills the wedding invitation template and saves it as a Word 97-2003 document
or a PDF; makes a whole batch from a CSV file, or the envelopes and reply cards
of a guest list.</source>
        <translation>Preenche o modelo do convite de casamento e guarda-o como documento
Word 97-2003 ou PDF; faz um lote inteiro a partir de um ficheiro CSV, ou os
envelopes e os cartões de resposta de uma lista de convidados.</translation>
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
Um convite precisa de -o ou --pdf, ou de ambos. Um dado não indicado fica
vazio, e um dado vazio retira a sua frase. Cada TEXT é usado exatamente como
foi escrito.

O ficheiro de dados é CSV (RFC 4180, UTF-8) com uma linha de cabeçalho que
nomeia as oito colunas, por qualquer ordem:
%1.
Uma coluna opcional &quot;Wording&quot; dá o código da língua de cada linha.

Um ficheiro existente só é substituído quando a nova versão estiver completa.
Código de saída: 0 se todos os convites foram feitos, 1 se algo falhou,
2 se a linha de comandos está errada, 130 se um lote foi interrompido.
</translation>
    </message>
    <message>
        <source>
The designs: zozaveved-make --list-designs. Optional &quot;Design&quot; and &quot;Paper&quot;
columns give each row&apos;s design and paper.
</source>
        <translation>
Os designs: zozaveved-make --list-designs. As colunas opcionais &quot;Design&quot; e
&quot;Paper&quot; dão o design e o papel de cada linha.
</translation>
    </message>
</context>
<context>
    <name>StationeryDialog</name>
    <message>
        <source>Envelopes and Reply Cards</source>
        <translation>Envelopes e cartões de resposta</translation>
    </message>
    <message>
        <source>No guest list</source>
        <translation>Sem lista de convidados</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Escolher...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>the First of August</source>
        <translation>1 de agosto</translation>
    </message>
    <message>
        <source>Return address on the flap</source>
        <translation>Remetente na aba do envelope</translation>
    </message>
    <message>
        <source>Guest list:</source>
        <translation>Lista de convidados:</translation>
    </message>
    <message>
        <source>Return address:</source>
        <translation>Remetente:</translation>
    </message>
    <message>
        <source>Reply by:</source>
        <translation>Responder até:</translation>
    </message>
    <message>
        <source>Envelope:</source>
        <translation>Envelope:</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>Guardar em:</translation>
    </message>
    <message>
        <source>The first envelope:</source>
        <translation>O primeiro envelope:</translation>
    </message>
    <message>
        <source>The first reply card:</source>
        <translation>O primeiro cartão de resposta:</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Choose the Guest List</source>
        <translation>Escolher a lista de convidados</translation>
    </message>
    <message>
        <source>Guest lists (*.csv)</source>
        <translation>Listas de convidados (*.csv)</translation>
    </message>
    <message>
        <source>Save In</source>
        <translation>Guardar em</translation>
    </message>
    <message>
        <source>No guest list: blank reply cards, no envelopes.</source>
        <translation>Sem lista de convidados: cartões de resposta em branco, sem envelopes.</translation>
    </message>
    <message>
        <source>The guest list cannot be read.</source>
        <translation>Não é possível ler a lista de convidados.</translation>
    </message>
    <message>
        <source>1 guest</source>
        <translation>1 convidado</translation>
    </message>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>%n convidado</numerusform>
            <numerusform>%n convidados</numerusform>
        </translation>
    </message>
    <message>
        <source>No envelopes without a guest list.</source>
        <translation>Sem lista de convidados não há envelopes.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Please choose the folder to save in.</source>
        <translation>A pasta %1 não existe. Escolha a pasta onde guardar.</translation>
    </message>
    <message>
        <source>These files are already in %1:

%2

Are you sure you wish to replace them?</source>
        <translation>Estes ficheiros já estão em %1:

%2

Tem a certeza de que quer substituí-los?</translation>
    </message>
    <message>
        <source>Making the envelopes and reply cards...</source>
        <translation>A criar os envelopes e os cartões de resposta...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>1 reply card</source>
        <translation>1 cartão de resposta</translation>
    </message>
    <message numerus="yes">
        <source>%n reply cards</source>
        <translation>
            <numerusform>%n cartão de resposta</numerusform>
            <numerusform>%n cartões de resposta</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was saved in %2.</source>
        <translation>%1 foi guardado em %2.</translation>
    </message>
    <message>
        <source>%1 were saved in %2.</source>
        <translation>%1 foram guardados em %2.</translation>
    </message>
    <message>
        <source>1 envelope</source>
        <translation>1 envelope</translation>
    </message>
    <message numerus="yes">
        <source>%n envelopes</source>
        <translation>
            <numerusform>%n envelope</numerusform>
            <numerusform>%n envelopes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 were saved in %3.</source>
        <translation>%1 e %2 foram guardados em %3.</translation>
    </message>
</context>
<context>
    <name>WeddingInvitation</name>
    <message>
        <source>The details are too long to fit on the invitation. Please shorten: %1.</source>
        <translation>Os dados são demasiado longos para caber no convite. Encurte: %1.</translation>
    </message>
    <message>
        <source>%1 (about %2 characters fit)</source>
        <translation>%1 (cabem cerca de %2 caracteres)</translation>
    </message>
</context>
</TS>
