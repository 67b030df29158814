#pragma once

#include <QCursor>
#include <QObject>
#include <QString>
#include <optional>

class QWidget;

// A window's pointer and the hover rule: the hand cursor over push buttons, the arrow over
// the window's surface, frames and fields, and while the window is busy the hourglass
// everywhere, which no hover changes.
class HoverPointer : public QObject {
public:
    enum class State { Arrow, Busy, Custom };

    explicit HoverPointer(QWidget& window);

    // Loads a cursor file (.cur, hot spot from the file) as the custom pointer; throws a
    // Failure when the file cannot be read as a cursor.
    void loadCustom(const QString& cursorFile);
    bool hasCustom() const { return mCustom.has_value(); }

    // Mouse movement over these widgets applies the rule.
    void addButton(QWidget& button);
    void addArrowArea(QWidget& widget);

    void set(State state);
    State state() const { return mState; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hover(State wanted);

    QWidget& mWindow;
    std::optional<QCursor> mCustom;
    State mState = State::Arrow;
};
