/*
 * Builds the preview as a parentless, top-level window that shows on request.
 */
#include "preview/Form2.h"

Form2::Form2() : QWidget(nullptr) {}

void Form2::Form_Load() {}

void Form2::setPicture(const QImage&) {}

void Form2::showCentred()
{
    show();
}
