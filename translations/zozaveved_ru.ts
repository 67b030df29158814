<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>DesignGallery</name>
    <message>
        <source>Choose Design</source>
        <translation>Выбор оформления</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Бумага:</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>US Letter</translation>
    </message>
    <message>
        <source>Wording:</source>
        <translation>Текст:</translation>
    </message>
</context>
<context>
    <name>DetailTable</name>
    <message>
        <source>Bride&apos;s Name:</source>
        <translation>Имя невесты:</translation>
    </message>
    <message>
        <source>the bride&apos;s name</source>
        <translation>имя невесты</translation>
    </message>
    <message>
        <source>Groom&apos;s Name:</source>
        <translation>Имя жениха:</translation>
    </message>
    <message>
        <source>the groom&apos;s name</source>
        <translation>имя жениха</translation>
    </message>
    <message>
        <source>Bride&apos;s Parent:</source>
        <translation>Родители невесты:</translation>
    </message>
    <message>
        <source>the bride&apos;s parents</source>
        <translation>родители невесты</translation>
    </message>
    <message>
        <source>Groom&apos;s Parent:</source>
        <translation>Родители жениха:</translation>
    </message>
    <message>
        <source>the groom&apos;s parents</source>
        <translation>родители жениха</translation>
    </message>
    <message>
        <source>Wedding Date:</source>
        <translation>Дата свадьбы:</translation>
    </message>
    <message>
        <source>the wedding date</source>
        <translation>дата свадьбы</translation>
    </message>
    <message>
        <source>Wedding Year:</source>
        <translation>Год свадьбы:</translation>
    </message>
    <message>
        <source>the wedding year</source>
        <translation>год свадьбы</translation>
    </message>
    <message>
        <source>Wedding Time:</source>
        <translation>Время:</translation>
    </message>
    <message>
        <source>the wedding time</source>
        <translation>время свадьбы</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Место:</translation>
    </message>
    <message>
        <source>the wedding location</source>
        <translation>место свадьбы</translation>
    </message>
</context>
<context>
    <name>Envelopes</name>
    <message>
        <source>A7 (7¼ × 5¼ in)</source>
        <translation>A7 (7¼ × 5¼ дюйма)</translation>
    </message>
    <message>
        <source>C5 (229 × 162 mm)</source>
        <translation>C5 (229 × 162 мм)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Start Creating Template</source>
        <translation>Создать приглашение</translation>
    </message>
    <message>
        <source>Clear/Reset Data</source>
        <translation>Очистить данные</translation>
    </message>
    <message>
        <source>Load Sample/Example Data</source>
        <translation>Загрузить пример</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Имена</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Your details are kept in this window but will not be there the next time the program starts.</source>
        <translation>Ваши данные остаются в этом окне, но при следующем запуске программы их не будет.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Word Files (*.doc)</source>
        <translation>Файлы Word (*.doc)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Масштаб:</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Save Results To Word File</source>
        <translation>Сохранить в файл Word</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Назад</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>Are you sure you wish to overwrite %1 ?</source>
        <translation>Вы действительно хотите перезаписать %1?</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Печать...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Сохранить как PDF...</translation>
    </message>
    <message>
        <source>Choose Design...</source>
        <translation>Выбрать оформление...</translation>
    </message>
    <message>
        <source>Envelopes and Reply Cards...</source>
        <translation>Конверты и карточки для ответа...</translation>
    </message>
</context>
<context>
    <name>IsInstalled</name>
    <message>
        <source>A normal instance of LibreOffice Writer could not be created.</source>
        <translation>Не удалось обычным образом запустить LibreOffice Writer.</translation>
    </message>
    <message>
        <source>1. Please make sure LibreOffice Writer is installed on this computer (on Debian: sudo apt install libreoffice-writer-nogui).</source>
        <translation>1. Убедитесь, что LibreOffice Writer установлен на этом компьютере (в Debian: sudo apt install libreoffice-writer-nogui).</translation>
    </message>
    <message>
        <source>2. Please open LibreOffice Writer normally and make sure a blank document opens immediately without any interrupting window (such as a document recovery window).</source>
        <translation>2. Откройте LibreOffice Writer обычным образом и убедитесь, что сразу открывается пустой документ без мешающих окон (например, окна восстановления документов).</translation>
    </message>
    <message>
        <source>3. Please make sure that when you double-click on a DOC or DOCX file that LibreOffice Writer opens normally without any interrupting messages.</source>
        <translation>3. Убедитесь, что по двойному щелчку на файле DOC или DOCX LibreOffice Writer открывается обычным образом, без мешающих сообщений.</translation>
    </message>
    <message>
        <source>4. LibreOffice is looked for in /usr/lib/libreoffice/program and the other usual folders. For an office installed elsewhere, set ZOZAVEVED_OFFICE_DIR to its program folder.</source>
        <translation>4. LibreOffice ищется в /usr/lib/libreoffice/program и других обычных папках. Если он установлен в другом месте, укажите его папку program в ZOZAVEVED_OFFICE_DIR.</translation>
    </message>
</context>
<context>
    <name>MakeOptions</name>
    <message>
        <source>Start from the example wedding; the detail options override it.</source>
        <translation>Начать с примера свадьбы; параметры данных его изменяют.</translation>
    </message>
    <message>
        <source>The document to write (Word 97-2003).</source>
        <translation>Записываемый документ (Word 97-2003).</translation>
    </message>
    <message>
        <source>Also write a picture of the page (.png or .bmp).</source>
        <translation>Записать также изображение страницы (.png или .bmp).</translation>
    </message>
    <message>
        <source>Write the invitation as a PDF for printing (with -o, both are written).</source>
        <translation>Записать приглашение в PDF для печати (с -o записываются оба).</translation>
    </message>
    <message>
        <source>The language of the card&apos;s own words: en (English, the default), es, fr, de, it, pt, ru.</source>
        <translation>Язык постоянных текстов открытки: en (английский, по умолчанию), es, fr, de, it, pt, ru.</translation>
    </message>
    <message>
        <source>Make one invitation for each row of the CSV file.</source>
        <translation>Создать приглашение для каждой строки файла CSV.</translation>
    </message>
    <message>
        <source>Batch: where invitation-001.doc, invitation-002.doc ... go.</source>
        <translation>Пакет: куда записываются invitation-001.doc, invitation-002.doc ...</translation>
    </message>
    <message>
        <source>Batch: also write invitation-001.png ...</source>
        <translation>Пакет: записать также invitation-001.png ...</translation>
    </message>
    <message>
        <source>Batch: also write invitation-001.pdf ...</source>
        <translation>Пакет: записать также invitation-001.pdf ...</translation>
    </message>
    <message>
        <source>Batch: also write one PDF with every invitation as a page, in row order.</source>
        <translation>Пакет: записать также один PDF со всеми приглашениями, по странице на каждое, в порядке строк.</translation>
    </message>
    <message>
        <source>Batch: worker processes, each with an office of its own (default: one a processor core).</source>
        <translation>Пакет: рабочие процессы, каждый со своим офисом (по умолчанию: по одному на ядро процессора).</translation>
    </message>
    <message>
        <source>The guest list (CSV) that the envelopes and reply cards are made for.</source>
        <translation>Список гостей (CSV), для которого делаются конверты и карточки ответа.</translation>
    </message>
    <message>
        <source>Write an envelope for each guest, a page each, in list order.</source>
        <translation>Записать конверт для каждого гостя, по странице на конверт, в порядке списка.</translation>
    </message>
    <message>
        <source>Write the reply cards, four a sheet: one for each guest, or four blank ones without --guests (.doc or .pdf).</source>
        <translation>Записать карточки ответа, по четыре на листе: по одной на гостя или четыре пустые без --guests (.doc или .pdf).</translation>
    </message>
    <message>
        <source>Print the return address on the envelopes&apos; flap: this page, once for each envelope, instead of on the front.</source>
        <translation>Печатать обратный адрес на клапане конвертов: эта страница, по разу на конверт, вместо лицевой стороны.</translation>
    </message>
    <message>
        <source>The couple&apos;s return address; its lines as line breaks, as \n, or the option given once a line.</source>
        <translation>Обратный адрес пары; строки — переводами строки, как \n или опцией по разу на строку.</translation>
    </message>
    <message>
        <source>The date replies are asked for by.</source>
        <translation>Дата, до которой просят ответить.</translation>
    </message>
    <message>
        <source>The envelope: a7 (7.25 x 5.25 in) or c5 (229 x 162 mm); default: a7 with letter paper, c5 with a4.</source>
        <translation>Конверт: a7 (7,25 x 5,25 дюйма) или c5 (229 x 162 мм); по умолчанию a7 при бумаге letter, c5 при a4.</translation>
    </message>
    <message>
        <source>The card&apos;s design (see --list-designs; default: classic).</source>
        <translation>Оформление открытки (см. --list-designs; по умолчанию classic).</translation>
    </message>
    <message>
        <source>The sheet the two cards are printed on: letter or a4 (default: the locale&apos;s).</source>
        <translation>Лист, на котором печатаются две открытки: letter или a4 (по умолчанию — по региональным настройкам).</translation>
    </message>
    <message>
        <source>List the designs and end.</source>
        <translation>Перечислить варианты оформления и завершить.</translation>
    </message>
    <message>
        <source>Fills the wedding invitation template and saves it as a Word 97-2003 document
or a PDF; makes a whole batch from a CSV file, or the envelopes and reply cards
of a guest list.</source>
        <translation>Заполняет шаблон свадебного приглашения и сохраняет его как документ
Word 97-2003 или PDF; делает целую партию из файла CSV или конверты
и карточки для ответа по списку гостей.</translation>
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
Для одного приглашения нужен -o или --pdf, или оба. Не указанное значение
пусто, а пустое значение убирает свою фразу. Каждый TEXT используется ровно
так, как набран.

Файл данных — CSV (RFC 4180, UTF-8) со строкой заголовка, где в любом порядке
названы восемь столбцов:
%1.
Необязательный столбец &quot;Wording&quot; задаёт код языка каждой строки.

Существующий файл заменяется только после того, как его новая версия
записана полностью.
Код возврата: 0, если сделаны все приглашения, 1, если что-то не удалось,
2 при неверной командной строке, 130, если пакет был прерван.
</translation>
    </message>
    <message>
        <source>
The designs: zozaveved-make --list-designs. Optional &quot;Design&quot; and &quot;Paper&quot;
columns give each row&apos;s design and paper.
</source>
        <translation>
Варианты оформления: zozaveved-make --list-designs. Необязательные столбцы
&quot;Design&quot; и &quot;Paper&quot; задают оформление и бумагу каждой строки.
</translation>
    </message>
</context>
<context>
    <name>StationeryDialog</name>
    <message>
        <source>Envelopes and Reply Cards</source>
        <translation>Конверты и карточки для ответа</translation>
    </message>
    <message>
        <source>No guest list</source>
        <translation>Нет списка гостей</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Выбрать...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>the First of August</source>
        <translation>1 августа</translation>
    </message>
    <message>
        <source>Return address on the flap</source>
        <translation>Обратный адрес на клапане</translation>
    </message>
    <message>
        <source>Guest list:</source>
        <translation>Список гостей:</translation>
    </message>
    <message>
        <source>Return address:</source>
        <translation>Обратный адрес:</translation>
    </message>
    <message>
        <source>Reply by:</source>
        <translation>Ответить до:</translation>
    </message>
    <message>
        <source>Envelope:</source>
        <translation>Конверт:</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>Сохранить в:</translation>
    </message>
    <message>
        <source>The first envelope:</source>
        <translation>Первый конверт:</translation>
    </message>
    <message>
        <source>The first reply card:</source>
        <translation>Первая карточка для ответа:</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Choose the Guest List</source>
        <translation>Выберите список гостей</translation>
    </message>
    <message>
        <source>Guest lists (*.csv)</source>
        <translation>Списки гостей (*.csv)</translation>
    </message>
    <message>
        <source>Save In</source>
        <translation>Сохранить в</translation>
    </message>
    <message>
        <source>No guest list: blank reply cards, no envelopes.</source>
        <translation>Нет списка гостей: пустые карточки для ответа, без конвертов.</translation>
    </message>
    <message>
        <source>The guest list cannot be read.</source>
        <translation>Не удаётся прочитать список гостей.</translation>
    </message>
    <message>
        <source>1 guest</source>
        <translation>1 гость</translation>
    </message>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>%n гость</numerusform>
            <numerusform>%n гостя</numerusform>
            <numerusform>%n гостей</numerusform>
        </translation>
    </message>
    <message>
        <source>No envelopes without a guest list.</source>
        <translation>Без списка гостей конвертов нет.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Please choose the folder to save in.</source>
        <translation>Папка %1 не существует. Выберите папку для сохранения.</translation>
    </message>
    <message>
        <source>These files are already in %1:

%2

Are you sure you wish to replace them?</source>
        <translation>Эти файлы уже есть в папке %1:

%2

Вы действительно хотите их заменить?</translation>
    </message>
    <message>
        <source>Making the envelopes and reply cards...</source>
        <translation>Создание конвертов и карточек для ответа...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>1 reply card</source>
        <translation>1 карточка для ответа</translation>
    </message>
    <message numerus="yes">
        <source>%n reply cards</source>
        <translation>
            <numerusform>%n карточка для ответа</numerusform>
            <numerusform>%n карточки для ответа</numerusform>
            <numerusform>%n карточек для ответа</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was saved in %2.</source>
        <translation>%1 сохранена в папке %2.</translation>
    </message>
    <message>
        <source>%1 were saved in %2.</source>
        <translation>%1 сохранены в папке %2.</translation>
    </message>
    <message>
        <source>1 envelope</source>
        <translation>1 конверт</translation>
    </message>
    <message numerus="yes">
        <source>%n envelopes</source>
        <translation>
            <numerusform>%n конверт</numerusform>
            <numerusform>%n конверта</numerusform>
            <numerusform>%n конвертов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 were saved in %3.</source>
        <translation>%1 и %2 сохранены в папке %3.</translation>
    </message>
</context>
<context>
    <name>WeddingInvitation</name>
    <message>
        <source>The details are too long to fit on the invitation. Please shorten: %1.</source>
        <translation>Данные слишком длинные и не помещаются на приглашении. Сократите: %1.</translation>
    </message>
    <message>
        <source>%1 (about %2 characters fit)</source>
        <translation>%1 (помещается около %2 символов)</translation>
    </message>
</context>
</TS>
