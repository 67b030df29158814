#pragma once

#include "core/invitation/CardStyle.h"
#include "core/stationery/StationeryOrder.h"
#include "windows/preview/InvitationActions.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class StationeryJob;
class StepRunner;

// "Envelopes and Reply Cards...": from the couple's guest list, addressed envelopes and reply
// cards in the invitation's design, saved together in one folder. The first envelope and the
// first reply card are shown as they will print; the files are made a step an event-loop turn
// under a progress dialog whose Cancel leaves nothing behind.
class StationeryDialog : public QDialog {
public:
    // The files' names in the chosen folder.
    static constexpr const char* EnvelopesFile = "Envelopes.pdf";
    static constexpr const char* FlapFile = "Envelope Flap.pdf";
    static constexpr const char* ReplyCardsFile = "Reply Cards.doc";
    static constexpr const char* ReplyCardsPdfFile = "Reply Cards.pdf";

    // The stationery of an invitation in `style`, made through `actions`.
    StationeryDialog(const CardStyle& style, const InvitationActions& actions, QWidget* parent = nullptr);
    ~StationeryDialog() override;

    // Reads the guest list at `path` at once, as "Choose..." does with the file chosen; an
    // empty path is no list.
    void setGuestList(const QString& path);
    // The order that the inputs make now.
    StationeryOrder order() const;
    // The files that "Make" writes into the chosen folder.
    StationeryFiles files() const;

    void makeClicked();

    QLineEdit* guestListField() const { return mGuestListPath; }
    QLabel* guestCount() const { return mGuestCount; }
    QLabel* problems() const { return mProblems; }
    QPlainTextEdit* returnAddressField() const { return mReturnAddress; }
    QLineEdit* replyByField() const { return mReplyBy; }
    QComboBox* envelopeBox() const { return mEnvelope; }
    QCheckBox* flapBox() const { return mFlap; }
    QLineEdit* folderField() const { return mFolder; }
    QLabel* envelopePicture() const { return mEnvelopePicture; }
    QLabel* replyCardPicture() const { return mReplyCardPicture; }
    QPushButton* makeButton() const { return mMake; }
    // While the files are made; null otherwise.
    QProgressDialog* progress() const;
    // True while the pictures wait for a pause in typing or are being made.
    bool picturesPending() const { return mPictureTimer.isActive() || mMakingPictures; }

    // Closing ends a job under way: nothing of it is written.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void connectInputs();
    void chooseGuestList();
    void chooseFolder();
    // Every change of an input: the pictures again after a short pause.
    void inputChanged();
    void makePictures();
    void showProblems();
    // Once every file is made: puts them in place and says what was made where.
    void finishJob(StationeryJob& job);
    // The names of the files that "Make" would write which already exist in the folder.
    QStringList existingFiles() const;

    CardStyle mStyle;
    InvitationActions mActions;
    QList<Guest> mGuests;
    // The guest list's error, or its warnings.
    QStringList mListProblems;
    bool mListUnreadable = false;
    QStringList mPictureProblems;

    QLineEdit* mGuestListPath;
    QPushButton* mChooseGuestList;
    QPushButton* mRemoveGuestList;
    QLabel* mGuestCount;
    QPlainTextEdit* mReturnAddress;
    QLineEdit* mReplyBy;
    QComboBox* mEnvelope;
    QCheckBox* mFlap;
    QLineEdit* mFolder;
    QPushButton* mChooseFolder;
    QLabel* mEnvelopePicture;
    QLabel* mReplyCardPicture;
    QLabel* mProblems;
    QPushButton* mMake;
    QPushButton* mClose;

    QTimer mPictureTimer;
    bool mMakingPictures = false;

    StepRunner* mRunner;
    QString mJobFolder;
};
