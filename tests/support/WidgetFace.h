#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

// The face a widget's text is written in, as one would name it: "Arial 9 pt bold".
inline QString face(const QWidget* widget)
{
    const QFont font = widget->font();
    return QString("%1 %2 pt%3").arg(font.family()).arg(font.pointSizeF()).arg(font.bold() ? " bold" : "");
}
