/*
 * Records each box, runs the whileOpen hook, then answers from the queue or with the default.
 */
#include "support/AnsweringMessageBoxes.h"

MessageBoxes::Answer AnsweringMessageBoxes::ask(const Box& box)
{
    shown.append(box);
    // The hook runs before an answer is taken, so an answer it queues applies to this box.
    if (whileOpen)
        whileOpen(box);
    if (!answers.isEmpty())
        return answers.takeFirst();
    return box.buttons == Buttons::YesNo ? Yes : Ok;
}

QStringList AnsweringMessageBoxes::texts() const
{
    QStringList all;
    for (const Box& box : shown)
        all.append(box.text);
    return all;
}
