/*
 * A dialog that collects the guest list, return address, reply-by date, envelope size, flap option
 * and target folder, previews the first envelope and reply card, and makes the stationery files.
 * Each change restarts a pause timer whose timeout rebuilds the order from the widgets and asks
 * the invitation actions for both pictures. Make checks the folder and existing files, stores the
 * reply details, asks the actions for a job and hands it to the StepRunner, whose finish callback
 * commits it and reports the counts. The guest list's state is set only by setGuestList, and
 * mMakingPictures keeps previews from overlapping each other or the job.
 */
#include "windows/preview/StationeryDialog.h"

#include "base/Failure.h"
#include "base/Files.h"
#include "base/MessageBoxes.h"
#include "core/invitation/Wording.h"
#include "core/stationery/Envelope.h"
#include "core/stationery/GuestList.h"
#include "core/stationery/ReplyDetails.h"
#include "core/stationery/StationeryJob.h"
#include "windows/common/StepRunner.h"
#include "windows/details/DetailValidator.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <exception>
#include <functional>

namespace {

// Room for an envelope or a reply card shown at about half its printed size.
const QSize PictureRoom(336, 244);
// Room for a path's last folders.
constexpr int PathWidth = 260;
// The pictures wait for a pause in typing.
constexpr int PicturePause = 400;

// The user's documents folder as the desktop names it (XDG_DOCUMENTS_DIR in user-dirs.dirs,
// otherwise ~/Documents), made when a fresh account has none yet; the home folder when it
// cannot be made, so that "Make" never starts in a folder that is not there.
QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const bool there = !documents.isEmpty() && (QFileInfo(documents).isDir() || QDir().mkpath(documents));
    return QDir::toNativeSeparators(there ? documents : QDir::homePath());
}

// What went wrong, in the words of a Failure; any other error is shown rather than ending the
// program.

QString noEnvelopes()
{
    // One text for the envelope label, set at once by setGuestList and again by makePictures.
    return QCoreApplication::translate("StationeryDialog", "No envelopes without a guest list.");
}

QLabel* pictureLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // The fixed size gives showPicture the same room every time, and the placeholder colour greys
    // the text shown in place of a picture.
    label->setFixedSize(PictureRoom);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

// The picture scaled into its room, sharp on the screen's pixels; without one, `instead`.
void showPicture(QLabel& label, const QImage& picture, qreal ratio, const QString& instead = {})
{
    // setText replaces any pixmap the label held, so a failed picture does not leave the previous
    // one showing.
    if (picture.isNull()) {
        label.setText(instead);
        return;
    }
    // A thin edge and a soft shadow, so that a white card stands out from the window.
    const int line = qMax(1, qRound(ratio));
    // Three lines are kept back, one for the frame on each side and one for the shadow's offset; a
    // 336 x 244 content rect at ratio 1 leaves 333 x 241.
    const QSize room = (QSizeF(label.contentsRect().size()) * ratio).toSize() - QSize(3 * line, 3 * line);
    // Pictures are only shrunk, keeping their shape; one that already fits is shown pixel for
    // pixel.
    const QImage scaled = picture.width() > room.width() || picture.height() > room.height()
                              ? picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                              : picture;
    QPixmap framed(scaled.size() + QSize(3 * line, 3 * line));
    framed.fill(Qt::transparent);
    QPainter painter(&framed);
    // The shadow is painted first, offset by two lines; the frame is filled over it and then
    // covered by the picture except for a one-line border, which leaves the shadow showing only
    // along the right and bottom.
    painter.fillRect(QRect(QPoint(2 * line, 2 * line), scaled.size() + QSize(line, line)), QColor(0, 0, 0, 36));
    painter.fillRect(QRect(QPoint(0, 0), scaled.size() + QSize(2 * line, 2 * line)), label.palette().color(QPalette::Mid));
    painter.drawImage(line, line, scaled);
    painter.end();
    // The ratio makes the label show the device-pixel pixmap at its logical size.
    framed.setDevicePixelRatio(ratio);
    label.setPixmap(framed);
}

}  // namespace

StationeryDialog::StationeryDialog(const CardStyle& style, const InvitationActions& actions, QWidget* parent)
    : QDialog(parent), mStyle(style), mActions(actions)
{
    // The cast holds because the only job this dialog starts is the StationeryJob made in
    // makeClicked.
    mRunner = new StepRunner(
        this, [this](SteppedWork& job) { finishJob(static_cast<StationeryJob&>(job)); },
        [](const QString& why) { MessageBoxes::show(why, {}, MessageBoxes::Icon::Warning); });
    setObjectName("StationeryDialog");
    setWindowTitle(QCoreApplication::translate("StationeryDialog", "Envelopes and Reply Cards"));

    mGuestListPath = new QLineEdit(this);
    mGuestListPath->setObjectName("guestList");
    mGuestListPath->setReadOnly(true);
    mGuestListPath->setMinimumWidth(PathWidth);
    mGuestListPath->setPlaceholderText(QCoreApplication::translate("StationeryDialog", "No guest list"));
    mChooseGuestList = new QPushButton(QCoreApplication::translate("StationeryDialog", "Choose..."), this);
    mRemoveGuestList = new QPushButton(QCoreApplication::translate("StationeryDialog", "Remove"), this);
    mRemoveGuestList->setEnabled(false);
    mGuestCount = new QLabel(this);
    mGuestCount->setObjectName("guestCount");

    const ReplyDetails stored = ReplyDetails::stored();
    // Prefilled from the stored reply details, one address line per text line; makeClicked stores
    // them back.
    mReturnAddress = new QPlainTextEdit(stored.returnAddress.join('\n'), this);
    mReturnAddress->setObjectName("returnAddress");
    mReturnAddress->setTabChangesFocus(true);
    // Four lines of an address.
    mReturnAddress->setFixedHeight(QFontMetrics(mReturnAddress->font()).lineSpacing() * 4 + 14);
    mReplyBy = new QLineEdit(stored.replyBy, this);
    mReplyBy->setObjectName("replyBy");
    mReplyBy->setPlaceholderText(QCoreApplication::translate("StationeryDialog", "the First of August"));
    mReplyBy->setValidator(new DetailValidator(mReplyBy));

    mEnvelope = new QComboBox(this);
    // Each item carries its Envelope as int data, which order() reads back; the default is the
    // size that goes with the style's paper.
    for (const Envelope envelope : {Envelope::A7, Envelope::C5})
        mEnvelope->addItem(Envelopes::displayName(envelope), int(envelope));
    mEnvelope->setCurrentIndex(mEnvelope->findData(int(Envelopes::forPaper(style.paper()))));
    mFlap = new QCheckBox(QCoreApplication::translate("StationeryDialog", "Return address on the flap"), this);

    mFolder = new QLineEdit(documentsFolder(), this);
    mFolder->setObjectName("folder");
    mFolder->setMinimumWidth(PathWidth);
    mChooseFolder = new QPushButton(QCoreApplication::translate("StationeryDialog", "Choose..."), this);

    auto* form = new QFormLayout;
    // Lets the path fields and the address widen with the dialog.
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(mGuestListPath, 1);
    listRow->addWidget(mChooseGuestList);
    listRow->addWidget(mRemoveGuestList);
    form->addRow(QCoreApplication::translate("StationeryDialog", "Guest list:"), listRow);
    form->addRow(QString(), mGuestCount);
    form->addRow(QCoreApplication::translate("StationeryDialog", "Return address:"), mReturnAddress);
    form->addRow(QCoreApplication::translate("StationeryDialog", "Reply by:"), mReplyBy);
    form->addRow(QCoreApplication::translate("StationeryDialog", "Envelope:"), mEnvelope);
    form->addRow(QString(), mFlap);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(mFolder, 1);
    folderRow->addWidget(mChooseFolder);
    form->addRow(QCoreApplication::translate("StationeryDialog", "Save in:"), folderRow);

    mEnvelopePicture = pictureLabel(this, "envelopePicture");
    mReplyCardPicture = pictureLabel(this, "replyCardPicture");
    auto* pictures = new QVBoxLayout;
    pictures->addWidget(new QLabel(QCoreApplication::translate("StationeryDialog", "The first envelope:"), this));
    pictures->addWidget(mEnvelopePicture);
    pictures->addSpacing(8);
    pictures->addWidget(new QLabel(QCoreApplication::translate("StationeryDialog", "The first reply card:"), this));
    pictures->addWidget(mReplyCardPicture);
    pictures->addStretch();

    mProblems = new QLabel(this);
    mProblems->setObjectName("problems");
    mProblems->setWordWrap(true);
    // Selectable so that a problem can be copied; hidden until showProblems has something to show.
    mProblems->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette warning = mProblems->palette();
    warning.setColor(QPalette::WindowText, QColor(0xa0, 0x10, 0x10));
    mProblems->setPalette(warning);
    mProblems->hide();

    auto* buttons = new QDialogButtonBox(this);
    // Make is connected only to makeClicked, not through the box's accepted signal, so the dialog
    // stays open while the files are made; as the default button it also takes Enter.
    mMake = buttons->addButton(QCoreApplication::translate("StationeryDialog", "Make"), QDialogButtonBox::AcceptRole);
    mMake->setDefault(true);
    mClose = buttons->addButton(QCoreApplication::translate("StationeryDialog", "Close"), QDialogButtonBox::RejectRole);

    auto* columns = new QHBoxLayout;
    auto* inputs = new QVBoxLayout;
    inputs->addLayout(form);
    inputs->addSpacing(8);
    inputs->addWidget(mProblems);
    inputs->addStretch();
    columns->addLayout(inputs, 1);
    columns->addSpacing(16);
    columns->addLayout(pictures);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);

    // Single-shot and restarted by every change, so the pictures are made once input has paused
    // for PicturePause milliseconds.
    mPictureTimer.setSingleShot(true);
    mPictureTimer.setInterval(PicturePause);
    connectInputs();
    // The list's place in the text: a blank reply card until a list is chosen.
    setGuestList({});
}

StationeryDialog::~StationeryDialog() = default;

QProgressDialog* StationeryDialog::progress() const
{
    return mRunner->progress();
}

void StationeryDialog::connectInputs()
{
    connect(mChooseGuestList, &QPushButton::clicked, this, [this] { chooseGuestList(); });
    connect(mRemoveGuestList, &QPushButton::clicked, this, [this] { setGuestList({}); });
    connect(mChooseFolder, &QPushButton::clicked, this, [this] { chooseFolder(); });
    connect(mMake, &QPushButton::clicked, this, [this] { makeClicked(); });
    connect(mClose, &QPushButton::clicked, this, [this] { reject(); });
    // Every input that changes the order restarts the picture timer; the guest list does so
    // through setGuestList, and the folder not at all, since order() does not read it.
    connect(mReturnAddress, &QPlainTextEdit::textChanged, this, [this] { inputChanged(); });
    connect(mReplyBy, &QLineEdit::textChanged, this, [this] { inputChanged(); });
    connect(mEnvelope, &QComboBox::currentIndexChanged, this, [this] { inputChanged(); });
    connect(mFlap, &QCheckBox::toggled, this, [this] { inputChanged(); });
    connect(&mPictureTimer, &QTimer::timeout, this, [this] { makePictures(); });
}

void StationeryDialog::chooseGuestList()
{
    // The file dialog opens at the current list, or in the save folder when there is none.
    const QString start = mGuestListPath->text().isEmpty() ? mFolder->text() : mGuestListPath->text();
    const QString path
        = QFileDialog::getOpenFileName(this, QCoreApplication::translate("StationeryDialog", "Choose the Guest List"),
                                       start, QCoreApplication::translate("StationeryDialog", "Guest lists (*.csv)"));
    if (!path.isEmpty())
        setGuestList(path);
}

void StationeryDialog::chooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, QCoreApplication::translate("StationeryDialog", "Save In"), mFolder->text());
    // A cancelled folder dialog keeps the folder as it was.
    if (!folder.isEmpty())
        mFolder->setText(QDir::toNativeSeparators(folder));
}

void StationeryDialog::setGuestList(const QString& path)
{
    // All list state is reset first, so a new list or a failed read never keeps the guests or
    // warnings of the last one, and an empty path means no list.
    mGuests.clear();
    mListProblems.clear();
    mListUnreadable = false;
    if (!path.isEmpty()) {
        try {
            // Any std::exception from reading counts as unreadable, with its text as the single
            // problem.
            const GuestList list = GuestList::read(path);
            mGuests = list.guests();
            mListProblems = list.warnings();
        } catch (const std::exception& error) {
            // Nothing is made from a list that cannot be read, not even blank cards: the user
            // chose a list and would otherwise miss the envelopes.
            mListProblems = {Failure::textOf(error)};
            mListUnreadable = true;
        }
    }
    mGuestListPath->setText(QDir::toNativeSeparators(path));
    // The tooltip carries the full path, which the field may be too narrow to show.
    mGuestListPath->setToolTip(mGuestListPath->text());
    mRemoveGuestList->setEnabled(!path.isEmpty());
    if (path.isEmpty())
        mGuestCount->setText(QCoreApplication::translate("StationeryDialog",
                                                         "No guest list: blank reply cards, no envelopes."));
    else if (mListUnreadable)
        mGuestCount->setText(QCoreApplication::translate("StationeryDialog", "The guest list cannot be read."));
    else
        mGuestCount->setText(mGuests.size() == 1 ? QCoreApplication::translate("StationeryDialog", "1 guest")
                                                 : QCoreApplication::translate("StationeryDialog", "%n guests", nullptr,
                                                                               int(mGuests.size())));
    // makeClicked also refuses an unreadable list, so this is not the only guard.
    mMake->setEnabled(!mListUnreadable);
    if (mGuests.isEmpty())
        mEnvelopePicture->setText(noEnvelopes());
    showProblems();
    // Restarts the picture timer, so the constructor's call also schedules the first pictures.
    inputChanged();
}

StationeryOrder StationeryDialog::order() const
{
    // Built afresh from the widgets on each call; the wording is the stored one, not a field of
    // this dialog, and guestList is the path as displayed, with native separators.
    StationeryOrder order;
    order.guests = mGuests;
    order.guestList = mGuestListPath->text();
    order.style = mStyle;
    order.wording = Wording::stored().code();
    order.reply.returnAddress = ReplyDetails::linesOf(mReturnAddress->toPlainText());
    order.reply.replyBy = mReplyBy->text().trimmed();
    order.envelope = Envelope(mEnvelope->currentData().toInt());
    order.returnPlace = mFlap->isChecked() ? StationeryOrder::ReturnPlace::Flap : StationeryOrder::ReturnPlace::Front;
    return order;
}

StationeryFiles StationeryDialog::files() const
{
    const QDir folder(QDir::fromNativeSeparators(mFolder->text().trimmed()));
    StationeryFiles files;
    // Without guests there is nobody to address an envelope to.
    if (!mGuests.isEmpty()) {
        // With no guests, envelopes and flap stay empty and only the two reply-card files are
        // named; the flap file also needs the box ticked.
        files.envelopes = folder.filePath(EnvelopesFile);
        if (mFlap->isChecked())
            files.flap = folder.filePath(FlapFile);
    }
    files.replyCards = folder.filePath(ReplyCardsFile);
    files.replyCardsPdf = folder.filePath(ReplyCardsPdfFile);
    return files;
}

QStringList StationeryDialog::existingFiles() const
{
    const StationeryFiles wanted = files();
    QStringList existing;
    // Empty paths are skipped, and only file names are listed, for the replace question.
    for (const QString& path : {wanted.envelopes, wanted.flap, wanted.replyCards, wanted.replyCardsPdf})
        if (!path.isEmpty() && Files::FileExists(path))
            existing << QFileInfo(path).fileName();
    return existing;
}

void StationeryDialog::inputChanged()
{
    mPictureTimer.start();
}

void StationeryDialog::makePictures()
{
    // One at a time, and never beside the job: the office works on one thing at once.
    if (mMakingPictures || mRunner->running()) {
        // Busy: the timer is started again, so the pictures are tried once more after another
        // pause instead of being lost.
        mPictureTimer.start();
        return;
    }
    // Set before the actions are called and cleared after both pictures are shown; makeClicked
    // waits on it.
    mMakingPictures = true;
    const StationeryOrder current = order();
    const qreal ratio = devicePixelRatioF();
    // The width asked for is in device pixels: 336 at ratio 1, 672 at ratio 2.
    const int width = qRound(PictureRoom.width() * ratio);
    // Picture problems are rebuilt each time, while list problems stay until the next
    // setGuestList.
    mPictureProblems.clear();
    // Each picture on its own, so that a failure of one still shows the other.
    const auto picture = [&](const std::function<QImage()>& make) {
        try {
            return make();
        } catch (const std::exception& error) {
            // A text is listed once, so the same failure from both pictures shows as one line.
            if (!mPictureProblems.contains(Failure::textOf(error)))
                mPictureProblems << Failure::textOf(error);
            return QImage();
        }
    };
    // No envelope is asked for without guests; its label shows the no-envelopes text instead.
    const QImage envelope = current.guests.isEmpty()
                                ? QImage()
                                : picture([&] { return mActions.envelopePicture(current, width); });
    const QImage replyCard = picture([&] { return mActions.replyCardPicture(current, width); });
    showPicture(*mEnvelopePicture, envelope, ratio, current.guests.isEmpty() ? noEnvelopes() : QString());
    showPicture(*mReplyCardPicture, replyCard, ratio);
    showProblems();
    mMakingPictures = false;
}

void StationeryDialog::showProblems()
{
    // List problems first, then picture problems, one per line.
    QStringList problems = mListProblems;
    problems << mPictureProblems;
    mProblems->setText(problems.join('\n'));
    mProblems->setVisible(!problems.isEmpty());
}

void StationeryDialog::makeClicked()
{
    // A second click while a job runs does nothing.
    if (mRunner->running() || mListUnreadable)
        return;
    // The office is making the pictures; the files follow as soon as they are done.
    if (mMakingPictures) {
        // Retries every 50 ms until the flag is cleared, so a click made while a picture is being
        // made is not dropped.
        QTimer::singleShot(50, this, [this] { makeClicked(); });
        return;
    }
    const QString folder = mFolder->text().trimmed();
    // The folder is checked as typed, after trimming; an empty one fails the same way as a missing
    // one.
    if (folder.isEmpty() || !QFileInfo(QDir::fromNativeSeparators(folder)).isDir()) {
        MessageBoxes::show(QCoreApplication::translate(
                               "StationeryDialog", "The folder %1 does not exist. Please choose the folder to save in.")
                               .arg(folder),
                           {}, MessageBoxes::Icon::Warning);
        return;
    }
    const QStringList existing = existingFiles();
    // Any answer but Yes cancels before anything is stored or started.
    if (!existing.isEmpty()
        && MessageBoxes::show(
               QCoreApplication::translate(
                   "StationeryDialog", "These files are already in %1:\n\n%2\n\nAre you sure you wish to replace them?")
                   .arg(folder, existing.join('\n')),
               {}, MessageBoxes::Icon::None, MessageBoxes::Buttons::YesNo)
               != MessageBoxes::Yes)
        return;

    // One order serves both the store and the job, so the stored details are those of the files
    // made.
    const StationeryOrder wanted = order();
    try {
        wanted.reply.store();
    } catch (const std::exception& error) {
        // The files do not need the store: they are made all the same.
        MessageBoxes::show(Failure::textOf(error), {}, MessageBoxes::Icon::Warning);
    }
    std::unique_ptr<StationeryJob> job;
    try {
        // A job that fails its own checks is reported and nothing starts; mJobFolder is set only
        // afterwards, so it names the folder of the job that actually runs, whatever is typed
        // later.
        job = mActions.stationeryJob(wanted, files());
    } catch (const std::exception& error) {
        MessageBoxes::show(Failure::textOf(error), {}, MessageBoxes::Icon::Warning);
        return;
    }
    mJobFolder = folder;
    // The runner takes the job with the progress texts; its finish callback from the constructor
    // leads to finishJob.
    mRunner->start(std::move(job),
                   QCoreApplication::translate("StationeryDialog", "Making the envelopes and reply cards..."),
                   QCoreApplication::translate("StationeryDialog", "Cancel"));
}

void StationeryDialog::finishJob(StationeryJob& job)
{
    // The counts are read before commit and reported only if commit succeeds.
    const int envelopes = job.envelopeCount();
    const int replyCards = job.replyCardCount();
    try {
        // A failed commit is warned about, and no saved message follows.
        job.commit();
    } catch (const std::exception& error) {
        MessageBoxes::show(Failure::textOf(error), {}, MessageBoxes::Icon::Warning);
        return;
    }
    // The singular apart, so that English needs no translation file.
    const QString cards = replyCards == 1
                              ? QCoreApplication::translate("StationeryDialog", "1 reply card")
                              : QCoreApplication::translate("StationeryDialog", "%n reply cards", nullptr, replyCards);
    // No envelopes, as with no guests: for example "12 reply cards were saved in" the folder.
    if (envelopes == 0) {
        MessageBoxes::show((replyCards == 1 ? QCoreApplication::translate("StationeryDialog", "%1 was saved in %2.")
                                            : QCoreApplication::translate("StationeryDialog", "%1 were saved in %2."))
                               .arg(cards, mJobFolder));
        return;
    }
    const QString addressed = envelopes == 1
                                  ? QCoreApplication::translate("StationeryDialog", "1 envelope")
                                  : QCoreApplication::translate("StationeryDialog", "%n envelopes", nullptr, envelopes);
    // Otherwise both counts, for example "2 envelopes and 2 reply cards were saved in" the folder.
    MessageBoxes::show(QCoreApplication::translate("StationeryDialog", "%1 and %2 were saved in %3.")
                           .arg(addressed, cards, mJobFolder));
}

void StationeryDialog::closeEvent(QCloseEvent* event)
{
    // Closing by the title bar cancels a running job first, as Close and Escape do through reject.
    mRunner->cancel();
    QDialog::closeEvent(event);
}

void StationeryDialog::reject()
{
    // Close is connected here, and QDialog sends Escape here too.
    mRunner->cancel();
    QDialog::reject();
}
