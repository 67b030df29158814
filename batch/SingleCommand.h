#pragma once

class CommandOffice;
struct MakeOptions;

// zozaveved-make with the details of one invitation: its document, picture and PDF.
namespace SingleCommand {
// Returns the command's exit code.
int run(const MakeOptions& options, CommandOffice& office);
}
