#pragma once

#include <QWidget>
#include <functional>

class HoverPointer;
class WeddingDetails;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The details window: the eight wedding details, kept in the settings store at every
// change, and the three actions (start, clear, sample data). What starting runs and the
// check at the end of loading are given by the application.
class Form1 : public QWidget {
public:
    Form1();

    // "Start Creating Template" runs `generate`; loading ends with `checkOffice`.
    void setActions(std::function<void()> generate, std::function<void()> checkOffice);

    // The load sequence, run once before the window is first shown.
    void Form_Load();
    // Shows the window: the first time centred on the screen with the focus in the first
    // field and its text selected; later where the user left it, with the focus where it was.
    void present();

    void PushButton1_Click();
    void PushButton2_Click();
    void PushButton3_Click();

    HoverPointer& pointer() { return *mPointer; }

    // What the eight fields hold now.
    WeddingDetails details() const;
    // The fields in the order of the details table.
    QList<QLineEdit*> fields() const;

    QPushButton* PushButton1;
    QPushButton* PushButton2;
    QPushButton* PushButton3;
    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QLineEdit* txtBridesName;
    QLineEdit* txtGroomsName;
    QLineEdit* txtBridesParent;
    QLineEdit* txtGroomsParent;
    QLineEdit* txtWeddingDate;
    QLineEdit* txtWeddingYear;
    QLineEdit* txtWeddingTime;
    QLineEdit* txtWeddingLocation;

    bool mBusy = false;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* addField(QGroupBox* frame, int row, const QString& label, const QString& key);
    void setFields(const QString& location, const QStringList& texts);

    HoverPointer* mPointer;
    bool mStoreFailureShown = false;
    bool mPresented = false;
    std::function<void()> mGenerate;
    std::function<void()> mCheckOffice;
};
