#pragma once

#include "core/invitation/CardStyle.h"
#include "windows/preview/DesignGallery.h"
#include "windows/preview/InvitationActions.h"
#include "windows/preview/SaveDialog.h"
#include "windows/preview/Viewport.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>

class HoverPointer;
class PictureBox;
class QGroupBox;
class QPrinter;
class QPushButton;
class QScrollBar;

// The preview window: the rendered invitation, zoomed, scrolled and dragged; saving the
// generated document as a Word file, going back to the details, closing.
class Form2 : public QWidget {
public:
    Form2();

    // "< Back" shows the details window through `showDetails`.
    void setBackAction(std::function<void()> showDetails);
    // "Choose Design..." shows the gallery with pictures made by `thumbnail`, and has the
    // invitation made again in the chosen style through `remake`.
    void setDesignActions(DesignGallery::Thumbnail thumbnail, std::function<void(const CardStyle&)> remake);
    // What saving as PDF, printing and the stationery ask of the invitation shown.
    void setInvitationActions(InvitationActions actions);

    // The load sequence, run once when the window is first used.
    void Form_Load();
    // The set-up for the picture that Picture1 holds, when it is new; runs whenever the
    // window is shown or activated.
    void Form_Activate();

    // Picture1 receives a newly rendered picture; the window sets itself up for it (zoom 1.0,
    // scroll bars) when it is next shown.
    void setPicture(const QImage& picture);

    // Shows the window: the first time centred on the screen, later where the user left it.
    void present();

    void PushButton1_Click();
    void PushButton2_Click();
    void PushButton6_Click();
    void PushButton8_Click();
    void HScroll1_Change();
    void VScroll1_Change();
    // Buttons as a mask (left 1, right 2, middle 4), positions in Picture1's twips.
    void picture1_MouseDown(int button, float x, float y);
    void picture1_MouseMove(int buttons, float x, float y);
    void Picture1_MouseUp(int button, float x, float y);

    // True when it drew; false when the zoomed size reached the limit.
    bool RedrawImage();
    // These have no error report of their own: they throw to their guarded caller.
    void SetupScrollbars();
    void ChangeZoom(qint16 direction);
    void ApplyZoom(float zoom);

    void Form_QueryUnload();
    void Form_Unload();

    // The picture's context menu: "Print..." (also Ctrl+P), "Save as PDF...", "Choose
    // Design..." and "Envelopes and Reply Cards...".
    void mnuPrint_Click();
    void mnuSaveAsPdf_Click();
    void mnuChooseDesign_Click();
    // The envelopes and reply cards of the invitation's design, from the couple's guest list.
    void mnuStationery_Click();
    // What choosing `style` in the gallery does: it is kept, and the invitation made again in it.
    // `wording` (a Wording code) is kept too, unless it is empty.
    void applyDesign(const CardStyle& style, const QString& wording = {});
    // Prints the generated document on `printer`, as "Print..." does after its dialog; a
    // sheet too small for both cards is said so, and nothing is printed.
    void PrintTo(QPrinter& printer);

    const Viewport& viewport() const { return mView; }
    HoverPointer& pointer() { return *mPointer; }

    QScrollBar* HScroll1;
    QScrollBar* VScroll1;
    QWidget* Picture2;
    PictureBox* Picture1;
    QGroupBox* Frame1;
    PictureBox* Zoom_Ori;
    QPushButton* PushButton1;
    QPushButton* PushButton2;
    QPushButton* PushButton6;
    QPushButton* PushButton8;
    SaveDialog CommonDialog1;

    // Full path of the generated document, in the work folder, and how it looks.
    QString mWordFile;
    CardStyle mCardStyle;
    bool mFirstActivate = true;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The widgets, placed as the window has always had them; then what each one runs.
    void buildWidgets();
    void connectWidgets();
    // The Save dialog, the overwrite question, the copy or the PDF, "Done.": the save of
    // "Save Results To Word File" and of "Save as PDF..." (which offers PDF first).
    void saveResults(const QString& location, bool pdfFirst);
    // Shows what the viewport holds: Picture1's drawing and place, the bars, the pointer.
    void apply();

    Viewport mView;
    HoverPointer* mPointer;
    std::function<void()> mShowDetails;
    DesignGallery::Thumbnail mThumbnail;
    std::function<void(const CardStyle&)> mRemake;
    InvitationActions mInvitation;
    Viewport::Drawing mDrawn;
    int mPointerResets = 0;
    bool mPresented = false;
};
