#include "windows/common/HoverPointer.h"

#include "base/Failure.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>
#include <QtEndian>

HoverPointer::HoverPointer(QWidget& window) : QObject(&window), mWindow(window) {}

void HoverPointer::loadCustom(const QString& cursorFile)
{
    QFile file(cursorFile);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    QImage image;
    // A .cur file: the directory entry of its first image holds the hot spot at bytes 10 to 13.
    if (bytes.size() < 22 || !image.loadFromData(bytes, "CUR"))
        throw Failure(QString("Cannot load the cursor %1").arg(QDir::toNativeSeparators(cursorFile)));
    const int hotX = qFromLittleEndian<quint16>(bytes.constData() + 10);
    const int hotY = qFromLittleEndian<quint16>(bytes.constData() + 12);
    mCustom = QCursor(QPixmap::fromImage(image), hotX, hotY);
}

void HoverPointer::addButton(QWidget& button)
{
    button.setMouseTracking(true);
    button.setProperty("hoverWants", int(State::Custom));
    button.installEventFilter(this);
}

void HoverPointer::addArrowArea(QWidget& widget)
{
    widget.setMouseTracking(true);
    widget.setProperty("hoverWants", int(State::Arrow));
    widget.installEventFilter(this);
}

void HoverPointer::set(State state)
{
    mState = state;
    switch (state) {
    case State::Busy:
        mWindow.setCursor(Qt::WaitCursor);
        break;
    case State::Custom:
        if (mCustom) {
            mWindow.setCursor(*mCustom);
            break;
        }
        [[fallthrough]];
    case State::Arrow:
        mWindow.unsetCursor();
        break;
    }
}

bool HoverPointer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        // A move that a child did not take reaches its parent too; it belongs to the child,
        // and a child without a rule of its own (a label) leaves the pointer alone.
        auto* widget = static_cast<QWidget*>(watched);
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (!widget->childAt(at))
            hover(State(widget->property("hoverWants").toInt()));
    }
    return QObject::eventFilter(watched, event);
}

void HoverPointer::hover(State wanted)
{
    if (mState != State::Busy && mState != wanted)
        set(wanted);
}
