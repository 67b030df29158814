/*
 * Sends standard output and error into one file for as long as the object lives. It duplicates the
 * descriptors with POSIX calls and puts both back in the destructor.
 */
#include "support/Terminal.h"

#include <QFile>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

Terminal::Terminal(const QString& path)
{
    // Flushing first keeps text that was buffered before the switch from landing in the file.
    std::fflush(stdout);
    std::fflush(stderr);
    // The file is emptied if it exists, and a new one is readable and writable only by its owner.
    const int file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The original descriptors are kept so that the destructor can put them back.
    mOutput = ::dup(STDOUT_FILENO);
    mError = ::dup(STDERR_FILENO);
    ::dup2(file, STDOUT_FILENO);
    ::dup2(file, STDERR_FILENO);
    ::close(file);
}

Terminal::~Terminal()
{
    // Flushing before restoring sends text that is still buffered into the file rather than to the
    // terminal.
    std::fflush(stdout);
    std::fflush(stderr);
    ::dup2(mOutput, STDOUT_FILENO);
    ::dup2(mError, STDERR_FILENO);
    ::close(mOutput);
    ::close(mError);
}
