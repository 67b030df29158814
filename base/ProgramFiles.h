#pragma once

#include <QString>

// Where the running program and the files it brings lie.
namespace ProgramFiles {

// The folder of the running program.
QString ProgramFolder();

// The hand cursor HAND-M.CUR: beside the program when it is there, otherwise in the data
// folder of an installed program (<prefix>/share/zozaveved beside <prefix>/bin); the path
// beside the program when neither holds it.
QString HandCursorFile();

}  // namespace ProgramFiles
