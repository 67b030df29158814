/*
 * Builds and drives the preview window: a card picture inside a scrolling viewport, zoom buttons,
 * save and back buttons, and a context menu for printing, PDF, design and stationery. The zoom,
 * scroll and drag arithmetic is done in twips by the mView model; each handler updates that model
 * and then calls apply, which copies the model's drawing, picture box and scroll bars onto the
 * widgets. Form_Activate sets the view up from the current picture only while mFirstActivate is
 * set, which Form_Load and setPicture raise and each activation clears. Printing, saving, going
 * back and design changes use actions the application hands over through the set...Actions
 * methods.
 */
#include "windows/preview/Form2.h"

#include "base/Failure.h"
#include "base/Files.h"
#include "base/GuardedProcedure.h"
#include "base/MessageBoxes.h"
#include "base/ProgramEnd.h"
#include "base/ProgramFiles.h"
#include "base/Twips.h"
#include "core/invitation/Wording.h"
#include "windows/common/HoverPointer.h"
#include "windows/common/Skin.h"
#include "windows/common/WindowLook.h"
#include "windows/preview/InvitationPrinter.h"
#include "windows/preview/PictureBox.h"
#include "windows/preview/ResultsSaving.h"
#include "windows/preview/StationeryDialog.h"

#include <QCloseEvent>
#include <optional>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

namespace {

// An action the application has not handed over is a fault of the program, said as one.
template <typename Action>
const Action& invitationAction(const Action& action)
{
    // A missing action is thrown as a Failure instead of being called empty.
    if (!action)
        throw Failure("The preview window was given no invitation to work on.");
    return action;
}

QScrollBar* makeBar(QWidget* parent, Qt::Orientation orientation, QRect twips)
{
    auto* bar = new QScrollBar(orientation, parent);
    bar->setGeometry(twips);
    // The range stays empty until apply copies the model's maximum; steps of 1 make each arrow or
    // trough click change the value by one.
    bar->setRange(0, 0);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    // The picture moves when the thumb is released, not while it is dragged.
    bar->setTracking(false);
    // StrongFocus lets Tab reach the bars, as the tab order below expects.
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

}  // namespace

Form2::Form2()
    : QWidget(nullptr, WindowLook::FixedWindow),
      mPointer(new HoverPointer(*this))
{
    buildWidgets();
    connectWidgets();
}

void Form2::buildWidgets()
{
    setObjectName("Form2");
    setFont(WindowLook::arialBold(9));
    setFixedSize(Twips::toPixels(9840), Twips::toPixels(9390));
    WindowLook::paintWhite(*this);

    HScroll1 = makeBar(this, Qt::Horizontal, Twips::rect(120, 7545, 9330, 255));
    VScroll1 = makeBar(this, Qt::Vertical, Twips::rect(9450, 120, 255, 7425));

    // The viewport has no border: the bars count against its outer size and the drag
    // clamps against its inner size, and so both reach the same far edge of the picture.
    Picture2 = new QWidget(this);
    Picture2->setObjectName("Picture2");
    Picture2->setGeometry(Twips::rect(120, 120, 9330, 7425));
    WindowLook::paintWhite(*Picture2);
    // Outer and inner sizes start equal in twips because Picture2 has no border.
    mView.viewportWidth = mView.viewportInnerWidth = 9330;
    mView.viewportHeight = mView.viewportInnerHeight = 7425;

    Picture1 = new PictureBox(Picture2);
    Picture1->setObjectName("Picture1");
    // Picture1 is a child of the viewport, so its place is relative to Picture2; apply later
    // replaces this first geometry with the model's box.
    Picture1->setGeometry(Twips::rect(0, -30, 2340, 3435));
    // The filter turns mouse and context-menu events on the picture into the picture1 handlers,
    // with positions in twips.
    Picture1->installEventFilter(this);

    Frame1 = new QGroupBox(QCoreApplication::translate("Form2", "Zoom:"), this);
    Frame1->setGeometry(Twips::rect(120, 7860, 9600, 855));

    Zoom_Ori = new PictureBox(this);
    Zoom_Ori->setObjectName("Zoom_Ori");
    Zoom_Ori->setGeometry(Twips::rect(10320, 480, 735, 375));
    // Zoom_Ori stays hidden; it keeps the picture at its original size as the source that apply
    // scales into Picture1.
    Zoom_Ori->hide();

    PushButton1 = WindowLook::pushButton(Frame1, QCoreApplication::translate("Form2", "Zoom In"), Twips::rect(240, 300, 4440, 405));
    PushButton2 = WindowLook::pushButton(Frame1, QCoreApplication::translate("Form2", "Zoom Out"), Twips::rect(4800, 300, 4560, 405));
    PushButton6 = WindowLook::pushButton(this, QCoreApplication::translate("Form2", "Save Results To Word File"), Twips::rect(4920, 8850, 4800, 405));
    PushButton8 = WindowLook::pushButton(this, QCoreApplication::translate("Form2", "< Back"), Twips::rect(120, 8850, 4680, 405));

    // Tab goes through the scroll bars first, then the zoom, save and back buttons.
    const QList<QWidget*> tabOrder = {HScroll1, VScroll1, PushButton1, PushButton2, PushButton6, PushButton8};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    for (QPushButton* button : {PushButton1, PushButton2, PushButton6, PushButton8})
        mPointer->addButton(*button);
    mPointer->addArrowArea(*this);
    mPointer->addArrowArea(*Frame1);
}

void Form2::connectWidgets()
{
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Click(); });
    connect(PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Click(); });
    connect(PushButton6, &QPushButton::clicked, this, [this] { PushButton6_Click(); });
    // Printing has no button: it is reached by the platform's Print key sequence or the picture's
    // context menu.
    auto* print = new QShortcut(QKeySequence::Print, this);
    connect(print, &QShortcut::activated, this, [this] { mnuPrint_Click(); });
    connect(PushButton8, &QPushButton::clicked, this, [this] { PushButton8_Click(); });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
}

void Form2::Form_Load()
{
    GuardedProcedure load("Form2.Form_Load");
    // Raised so that the first activation after loading sets the view up.
    load.run(100, [&] { mFirstActivate = true; });
    load.run(102, [&] { Skin::ApplyStandardColors(*this); });
    load.run(104, [&] {
        setWindowTitle("Zozaveved");
        setWindowIcon(QIcon(":/zozaveved/icon.png"));
    });
    const QString cursorFile = ProgramFiles::HandCursorFile();
    if (load.test(108, [&] { return Files::FileExists(cursorFile); }))
        load.run(110, [&] { mPointer->loadCustom(cursorFile); });
}

void Form2::Form_Activate()
{
    GuardedProcedure activate("Form2.Form_Activate");
    if (activate.test(102, [&] { return mFirstActivate; })) {
        // The box takes the size of its picture.
        activate.run(106, [&] {
            // The picture's own size in twips becomes the box size before any zoom.
            const QSizeF twips = Picture1->pictureTwips();
            mView.picture.width = float(twips.width());
            mView.picture.height = float(twips.height());
        });
        activate.run(116, [&] { Zoom_Ori->hide(); });
        activate.run(118, [&] {
            // The original width and height are kept in the model as the base that zooming scales
            // from, and Zoom_Ori takes that size in pixels.
            mView.originalWidth = mView.picture.width;
            Zoom_Ori->resize(Twips::toPixels(mView.originalWidth), Zoom_Ori->height());
        });
        activate.run(120, [&] {
            mView.originalHeight = mView.picture.height;
            Zoom_Ori->resize(Zoom_Ori->width(), Twips::toPixels(mView.originalHeight));
        });
        activate.run(122, [&] { Zoom_Ori->setPicture(Picture1->picture()); });
        // takeOriginal continues the set-up with the same GuardedProcedure, so its steps are
        // reported under Form_Activate.
        mView.takeOriginal(activate);
        activate.run(134, [&] { RedrawImage(); });
        activate.run(136, [&] { SetupScrollbars(); });
    }
    // Cleared after the set-up, so later activations, such as coming back from a dialog, leave the
    // zoom and scroll position alone.
    activate.run(138, [&] { mFirstActivate = false; });
    // Runs on every activation so that the widgets match the model.
    apply();
}

void Form2::setPicture(const QImage& picture)
{
    Picture1->setPicture(picture);
    // Every new picture gets a fresh set-up, also after "< Back".
    mFirstActivate = true;
    // A hidden window is set up on its next show or activation instead, through showEvent or
    // event.
    if (isVisible())
        Form_Activate();
}

void Form2::present()
{
    if (ProgramEnd::hasEnded())
        return;
    // Later showings keep the place the user moved the window to.
    if (!mPresented)
        WindowLook::centre(*this);
    mPresented = true;
    show();
    activateWindow();
}

bool Form2::RedrawImage()
{
    GuardedProcedure redraw("Form2.RedrawImage");
    // The model redraws and reports whether it drew; apply then copies the result onto the
    // widgets.
    const bool drawn = mView.redrawImage(redraw);
    apply();
    return drawn;
}

void Form2::SetupScrollbars()
{
    mView.setupScrollbars();
    apply();
}

void Form2::PushButton1_Click()
{
    GuardedProcedure click("Form2.PushButton1_Click");
    // Zoom In passes direction 0 and Zoom Out passes 1 to the model's zoomCandidate.
    click.run(100, [&] { ChangeZoom(0); });
    apply();
}

void Form2::PushButton2_Click()
{
    GuardedProcedure click("Form2.PushButton2_Click");
    click.run(100, [&] { ChangeZoom(1); });
    apply();
}

void Form2::ChangeZoom(qint16 direction)
{
    // The model picks the next zoom for the direction, and ApplyZoom redraws at it.
    ApplyZoom(mView.zoomCandidate(direction));
}

void Form2::ApplyZoom(float zoom)
{
    // Zoom failures are reported under the RedrawImage location.
    GuardedProcedure redraw("Form2.RedrawImage");
    mView.applyZoom(zoom, redraw);
    apply();
}

void Form2::HScroll1_Change()
{
    // A Qt signal cannot pass an error on, so the Change handlers report their own.
    GuardedProcedure change("Form2.HScroll1_Change");
    change.run(100, [&] {
        // The bar's value is copied into the model before it moves the picture; apply writes the
        // model back with signals blocked, so this handler does not fire again.
        mView.hBar.value = qint16(HScroll1->value());
        mView.hScrollChange();
    });
    apply();
}

void Form2::VScroll1_Change()
{
    GuardedProcedure change("Form2.VScroll1_Change");
    change.run(100, [&] {
        mView.vBar.value = qint16(VScroll1->value());
        mView.vScrollChange();
    });
    apply();
}

void Form2::picture1_MouseDown(int /*button*/, float x, float y)
{
    GuardedProcedure down("Form2.picture1_MouseDown");
    // No apply follows the press; the model records where the drag starts, in twips.
    mView.mouseDown(down, x, y);
}

void Form2::picture1_MouseMove(int buttons, float x, float y)
{
    GuardedProcedure move("Form2.picture1_MouseMove");
    mView.mouseMove(move, buttons, x, y);
    apply();
}

void Form2::Picture1_MouseUp(int /*button*/, float /*x*/, float /*y*/)
{
    GuardedProcedure up("Form2.Picture1_MouseUp");
    mView.mouseUp(up);
    apply();
}

void Form2::PushButton6_Click()
{
    saveResults("Form2.PushButton6_Click", false);
}

void Form2::mnuSaveAsPdf_Click()
{
    saveResults("Form2.mnuSaveAsPdf_Click", true);
}

void Form2::saveResults(const QString& location, bool pdfFirst)
{
    // The two save commands differ only in location and pdfFirst; the Word file path and the PDF
    // writer go with the request.
    ResultsSaving::save(CommonDialog1, this, {location, pdfFirst, mWordFile, mInvitation.writePdf});
}

void Form2::mnuPrint_Click()
{
    GuardedProcedure print("Form2.mnuPrint_Click");
    QPrinter printer(QPrinter::HighResolution);
    // The printer is set up for the card style before the dialog opens, so the dialog starts from
    // those settings; printing follows only if it is accepted.
    InvitationPrinter::setUp(printer, mCardStyle);
    QPrintDialog dialog(&printer, this);
    bool accepted = false;
    print.run(100, [&] { accepted = dialog.exec() == QDialog::Accepted; });
    if (accepted)
        PrintTo(printer);
}

void Form2::PrintTo(QPrinter& printer)
{
    GuardedProcedure print("Form2.mnuPrint_Click");
    QString tooSmall;
    // whyNot gives an empty string when the printer can take the card; any other text is shown to
    // the user and nothing prints.
    print.run(102, [&] { tooSmall = InvitationPrinter::whyNot(printer, mCardStyle); });
    if (!tooSmall.isEmpty()) {
        MessageBoxes::show(tooSmall);
        return;
    }
    // invitationAction throws when no paint action was handed over.
    print.run(104, [&] { InvitationPrinter::print(printer, mCardStyle, invitationAction(mInvitation.paint)); });
}

void Form2::PushButton8_Click()
{
    GuardedProcedure back("Form2.PushButton8_Click");
    // The file in mWordFile is deleted quietly, then the details window is shown before this one
    // hides.
    back.run(102, [&] { Files::DeleteFileQuietly(mWordFile); });
    back.run(104, [&] {
        if (mShowDetails)
            mShowDetails();
    });
    back.run(106, [&] { hide(); });
}

void Form2::Form_QueryUnload()
{
    GuardedProcedure unload("Form2.Form_QueryUnload");
    unload.run(100, [&] { Files::DeleteFileQuietly(mWordFile); });
    // Two processEvents calls let pending events run before the window closes.
    unload.run(102, [] { QCoreApplication::processEvents(); });
    unload.run(104, [] { QCoreApplication::processEvents(); });
}

void Form2::Form_Unload()
{
    EndProgram();
}

void Form2::setBackAction(std::function<void()> showDetails)
{
    mShowDetails = std::move(showDetails);
}

void Form2::setDesignActions(DesignGallery::Thumbnail thumbnail, std::function<void(const CardStyle&)> remake)
{
    mThumbnail = std::move(thumbnail);
    mRemake = std::move(remake);
}

void Form2::setInvitationActions(InvitationActions actions)
{
    mInvitation = std::move(actions);
}

void Form2::mnuChooseDesign_Click()
{
    GuardedProcedure choose("Form2.mnuChooseDesign_Click");
    std::optional<CardStyle> chosen;
    QString wording;
    choose.run(100, [&] {
        // The gallery opens on the current style and the stored wording; the remake runs only
        // after it has closed.
        DesignGallery gallery(mCardStyle, Wording::stored().code(), mThumbnail, this);
        if (gallery.exec() == QDialog::Accepted) {
            chosen = gallery.chosen();
            wording = gallery.wording();
        }
    });
    // Cancel leaves chosen empty, and nothing changes.
    if (chosen)
        applyDesign(*chosen, wording);
}

void Form2::mnuStationery_Click()
{
    GuardedProcedure stationery("Form2.mnuStationery_Click");
    stationery.run(100, [&] {
        StationeryDialog dialog(mCardStyle, mInvitation, this);
        dialog.exec();
    });
}

void Form2::applyDesign(const CardStyle& style, const QString& wording)
{
    GuardedProcedure choose("Form2.mnuChooseDesign_Click");
    choose.run(102, [&] {
        // The style is stored even when only the wording changed; an empty wording leaves the
        // stored one as it was.
        style.store();
        if (!wording.isEmpty())
            Wording::named(wording).store();
    });
    choose.run(104, [&] {
        // mRemake gets the new style; what it rebuilds is given by the application.
        if (mRemake)
            mRemake(style);
    });
}

void Form2::apply()
{
    // The picture is rescaled only when the model's drawing differs from the last one applied, so
    // scrolling alone does not redraw the image.
    if (!(mView.drawing == mDrawn)) {
        mDrawn = mView.drawing;
        if (mDrawn.shown)
            Picture1->drawScaled(Zoom_Ori->picture(), QSize(Twips::toPixels(mView.drawing.width),
                                                            Twips::toPixels(mView.drawing.height)));
        else
            Picture1->clear();
    }
    // Any change in the model's reset count since the last apply puts the pointer back to the
    // arrow once.
    if (mView.pointerResets != mPointerResets) {
        mPointerResets = mView.pointerResets;
        mPointer->set(HoverPointer::State::Arrow);
    }

    const Viewport::Box& box = mView.picture;
    // From the edges, so the far edge lands where the twips put it.
    const int left = Twips::toPixels(box.left);
    const int top = Twips::toPixels(box.top);
    const int right = Twips::toPixels(double(box.left) + box.width);
    const int bottom = Twips::toPixels(double(box.top) + box.height);
    // qMax keeps a negative width or height at 0.
    Picture1->setGeometry(left, top, qMax(0, right - left), qMax(0, bottom - top));
    const std::pair<QScrollBar*, const Viewport::Bar*> bars[] = {{HScroll1, &mView.hBar},
                                                                 {VScroll1, &mView.vBar}};
    for (const auto& [widget, bar] : bars) {
        // Blocking signals keeps setRange and setValue from calling HScroll1_Change or
        // VScroll1_Change back into the model.
        const QSignalBlocker quiet(widget);
        widget->setRange(0, bar->max);
        widget->setValue(bar->value);
        widget->setEnabled(bar->enabled);
    }
}

bool Form2::event(QEvent* event)
{
    // Every activation runs Form_Activate, which does the full set-up only while mFirstActivate is
    // set.
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(event);
}

void Form2::showEvent(QShowEvent* event)
{
    // Showing runs it as well as activating; the flag limits the set-up to whichever comes first.
    Form_Activate();
    QWidget::showEvent(event);
}

void Form2::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // A line round the viewport and its scroll bars, on the window, so that the viewport
    // itself keeps no border and no side of the line lies under a bar.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    const QRect framed = Picture2->geometry().united(HScroll1->geometry()).united(VScroll1->geometry());
    // With a one-pixel pen drawRect draws the right and bottom sides one pixel past the rectangle,
    // so moving only the left and top out by one puts all four sides just outside the viewport and
    // bars.
    painter.drawRect(framed.adjusted(-1, -1, 0, 0));
}

void Form2::closeEvent(QCloseEvent* event)
{
    // The close is always accepted: the Word file is removed first, then the program ends.
    Form_QueryUnload();
    event->accept();
    Form_Unload();
}

bool Form2::eventFilter(QObject* watched, QEvent* event)
{
    // Only Picture1 is handled here; events for other watched objects go to the base class.
    if (watched != Picture1)
        return QWidget::eventFilter(watched, event);
    // Positions are converted to twips, the unit the model works in.
    const auto twips = [](const QMouseEvent* mouse) {
        return QPointF(Twips::fromPixels(mouse->position().x()), Twips::fromPixels(mouse->position().y()));
    };
    switch (event->type()) {
    case QEvent::ContextMenu: {
        QMenu menu(this);
        menu.addAction(QCoreApplication::translate("Form2", "Print..."), this, [this] { mnuPrint_Click(); });
        menu.addAction(QCoreApplication::translate("Form2", "Save as PDF..."), this, [this] { mnuSaveAsPdf_Click(); });
        menu.addSeparator();
        menu.addAction(QCoreApplication::translate("Form2", "Choose Design..."), this, [this] { mnuChooseDesign_Click(); });
        menu.addAction(QCoreApplication::translate("Form2", "Envelopes and Reply Cards..."), this,
                       [this] { mnuStationery_Click(); });
        menu.exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        // Returning true keeps the picture widget from handling the event itself.
        return true;
    }
    case QEvent::MouseButtonPress:
    // A double click is taken as another press.
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF at = twips(mouse);
        picture1_MouseDown(int(mouse->button()), float(at.x()), float(at.y()));
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF at = twips(mouse);
        // The mask 7 keeps the left, right and middle button bits, so the model can tell a drag
        // from a plain move.
        picture1_MouseMove(int(mouse->buttons() & 7), float(at.x()), float(at.y()));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF at = twips(mouse);
        // The button and position of the release are passed on, but the model's mouseUp takes
        // neither.
        Picture1_MouseUp(int(mouse->button()), float(at.x()), float(at.y()));
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}
