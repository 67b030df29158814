#pragma once

#include <functional>

class OfficeOwner;

// The office of a benchmark program, loaded at the first call with its profile in the work
// folder; a program that cannot load it says why and ends.
OfficeOwner& benchOffice();

// The main of a benchmark program that uses the office: a folder of its own for everything,
// offscreen windows, the office loaded and `prepare` run before any timing, and afterwards
// the office shut down before its folders go. Ends the process.
[[noreturn]] void runOfficeBenchmarks(int argc, char* argv[], const std::function<void()>& prepare);
