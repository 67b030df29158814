#include "windows/details/Form1.h"

#include "base/ApplicationTitle.h"
#include "base/Failure.h"
#include "base/Files.h"
#include "base/GuardedProcedure.h"
#include "base/HomePage.h"
#include "base/MessageBoxes.h"
#include "base/ProgramEnd.h"
#include "base/ProgramFiles.h"
#include "base/Settings.h"
#include "base/Twips.h"
#include "core/invitation/DetailTable.h"
#include "core/invitation/DetailText.h"
#include "core/invitation/WeddingDetails.h"
#include "windows/common/HoverPointer.h"
#include "windows/common/Skin.h"
#include "windows/common/WindowLook.h"
#include "windows/details/DetailValidator.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <limits>

Form1::Form1()
    : QWidget(nullptr, WindowLook::FixedWindow),
      mPointer(new HoverPointer(*this))
{
    setObjectName("Form1");
    setFont(WindowLook::arialBold(9));
    setFixedSize(Twips::toPixels(8040), Twips::toPixels(5985));
    WindowLook::paintWhite(*this);

    PushButton1 = WindowLook::pushButton(this, QCoreApplication::translate("Form1", "Start Creating Template"), Twips::rect(120, 120, 7800, 400));
    PushButton2 = WindowLook::pushButton(this, QCoreApplication::translate("Form1", "Clear/Reset Data"), Twips::rect(120, 630, 3840, 405));
    PushButton3 = WindowLook::pushButton(this, QCoreApplication::translate("Form1", "Load Sample/Example Data"), Twips::rect(4080, 630, 3840, 405));

    Frame1 = new QGroupBox(QCoreApplication::translate("Form1", "Names"), this);
    Frame1->setGeometry(Twips::rect(120, 1125, 7800, 2355));
    Frame2 = new QGroupBox(QCoreApplication::translate("Form1", "Schedule"), this);
    Frame2->setGeometry(Twips::rect(120, 3540, 7800, 2310));
    for (QGroupBox* frame : {Frame1, Frame2})
        WindowLook::paintWhite(*frame);

    // The details table lists the fields as the frames show them, four rows a frame.
    QLineEdit** named[] = {&txtBridesName,  &txtGroomsName,  &txtBridesParent, &txtGroomsParent,
                           &txtWeddingDate, &txtWeddingYear, &txtWeddingTime,  &txtWeddingLocation};
    const QList<Detail>& table = DetailTable::inWindowOrder();
    for (int i = 0; i < DetailTable::Count; ++i)
        *named[i] = addField(i < 4 ? Frame1 : Frame2, i % 4, QCoreApplication::translate("DetailTable", table[i].label), table[i].key);

    // The Schedule frame is entered at the location and left at the year.
    const QList<QWidget*> tabOrder = {txtBridesName,  txtGroomsName,   txtBridesParent,
                                      txtGroomsParent, txtWeddingLocation, txtWeddingTime,
                                      txtWeddingDate,  txtWeddingYear,  PushButton1,
                                      PushButton2,     PushButton3};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    for (QPushButton* button : {PushButton1, PushButton2, PushButton3})
        mPointer->addButton(*button);
    for (QWidget* area : std::initializer_list<QWidget*>{this, Frame1, Frame2})
        mPointer->addArrowArea(*area);

    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Click(); });
    connect(PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Click(); });
    connect(PushButton3, &QPushButton::clicked, this, [this] { PushButton3_Click(); });
}

QLineEdit* Form1::addField(QGroupBox* frame, int row, const QString& label, const QString& key)
{
    const int top = 270 + row * 495;
    auto* field = new QLineEdit(frame);
    field->setObjectName(key);
    // Any length the store holds (a line edit would cut at 32,767), no control characters.
    field->setMaxLength(std::numeric_limits<int>::max());
    field->setValidator(new DetailValidator(field));
    field->setGeometry(Twips::rect(1620, top, 5910, 375));
    auto* caption = new QLabel(label, frame);
    caption->move(Twips::toPixels(180), Twips::toPixels(top + 75));
    caption->adjustSize();
    // The room between the caption's left edge and its field.
    WindowLook::fitCaption(*caption, field->x() - caption->x());
    if (caption->wordWrap())
        caption->move(caption->x(), field->y() + (field->height() - caption->height()) / 2);

    field->installEventFilter(this);
    mPointer->addArrowArea(*field);
    connect(field, &QLineEdit::textChanged, this, [this, key](const QString& text) {
        try {
            Settings::WriteSetting(key, text);
        } catch (const Failure& failure) {
            // Said once: a store that cannot be written fails at every keystroke. Said after
            // the keystroke, so that the key lands in the field and the box takes no other.
            if (!mStoreFailureShown) {
                mStoreFailureShown = true;
                QTimer::singleShot(0, this, [description = failure.description()] {
                    MessageBoxes::show(description + "\n\n"
                                       + QCoreApplication::translate("Form1", "Your details are kept in this window but "
                                                                              "will not be there the next time the "
                                                                              "program starts."));
                });
            }
        }
    });
    return field;
}

void Form1::setActions(std::function<void()> generate, std::function<void()> checkOffice)
{
    mGenerate = std::move(generate);
    mCheckOffice = std::move(checkOffice);
}

QList<QLineEdit*> Form1::fields() const
{
    return {txtBridesName,  txtGroomsName,  txtBridesParent, txtGroomsParent,
            txtWeddingDate, txtWeddingYear, txtWeddingTime,  txtWeddingLocation};
}

WeddingDetails Form1::details() const
{
    WeddingDetails shown;
    // A field takes no control character; the office never gets one either way.
    for (QLineEdit* field : fields())
        shown.set(field->objectName(), DetailText::cleaned(field->text()));
    return shown;
}

void Form1::Form_Load()
{
    GuardedProcedure load("Form1.Form_Load");
    load.run(102, [&] { Skin::ApplySkin(*this); });
    load.run(104, [&] {
        setWindowTitle("Zozaveved");
        setWindowIcon(QIcon(":/zozaveved/icon.png"));
        Title::SetApplicationTitle();
    });
    const QString cursorFile = ProgramFiles::HandCursorFile();
    if (load.test(106, [&] { return Files::FileExists(cursorFile); }))
        load.run(108, [&] { mPointer->loadCustom(cursorFile); });
    load.run(110, [] { HomePage::MaybeOpenHomePage(); });
    const std::pair<int, QLineEdit*> restore[] = {
        {128, txtBridesName},   {130, txtBridesParent}, {132, txtGroomsName},
        {134, txtGroomsParent}, {136, txtWeddingDate},  {138, txtWeddingYear},
        {140, txtWeddingLocation}, {142, txtWeddingTime}};
    for (const auto& [line, field] : restore)
        load.run(line, [field] { field->setText(Settings::ReadSetting(field->objectName(), "")); });
    load.run(144, [&] {
        if (mCheckOffice)
            mCheckOffice();
    });
}

void Form1::present()
{
    if (ProgramEnd::hasEnded())
        return;
    // Later showings keep the place the user moved the window to and the field the focus was in.
    const bool first = !mPresented;
    mPresented = true;
    if (first)
        WindowLook::centre(*this);
    show();
    activateWindow();
    if (first) {
        // The program enters the first field, as a user entering it would: its text is selected.
        txtBridesName->setFocus(Qt::OtherFocusReason);
        txtBridesName->selectAll();
    }
}

void Form1::PushButton1_Click()
{
    GuardedProcedure start("Form1.PushButton1_Click");
    bool busy = false;
    start.run(100, [&] { busy = mBusy; });
    if (busy)
        return;
    start.run(102, [&] { mBusy = true; });
    start.run(104, [&] { mPointer->set(HoverPointer::State::Busy); });
    start.run(106, [&] {
        if (mGenerate)
            mGenerate();
    });
    start.run(108, [&] { mPointer->set(HoverPointer::State::Arrow); });
    start.run(110, [&] { mBusy = false; });
}

void Form1::setFields(const QString& location, const QStringList& texts)
{
    GuardedProcedure set(location);
    const QList<QLineEdit*> all = fields();
    for (qsizetype i = 0; i < all.size(); ++i)
        set.run(100 + 2 * int(i), [&] { all[i]->setText(texts.value(i)); });
}

void Form1::PushButton2_Click()
{
    setFields("Form1.PushButton2_Click", QStringList(DetailTable::Count, QString()));
}

void Form1::PushButton3_Click()
{
    setFields("Form1.PushButton3_Click", WeddingDetails::sample().inWindowOrder());
}

void Form1::closeEvent(QCloseEvent* event)
{
    event->accept();
    EndProgram();
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // Only when the user enters the field. Coming back to the window or from a dialog
        // keeps the cursor where it was, so the next key does not replace the value.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason) {
            // After a click the press would place the cursor; selecting later keeps it whole.
            auto* field = static_cast<QLineEdit*>(watched);
            QTimer::singleShot(0, field, [field] { field->setSelection(0, int(field->text().size())); });
        }
    }
    return QWidget::eventFilter(watched, event);
}
