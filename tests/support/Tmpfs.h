#pragma once

#include <QString>

// A small file system of its own on `folder` (a full disk, a read-only folder); false where
// mounting is not permitted, and the test then checks what it can without one.
bool mountTmpfs(const QString& folder, const QString& options);
void unmount(const QString& folder);
