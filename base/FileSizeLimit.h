#pragma once

// The file-size limit (ulimit -f). A write beyond it sends SIGXFSZ, which ends the process by
// default and leaves the work folder behind. Watched instead, the write fails with "File too
// large", and the limit being reached is noted: the office does not report such a failed
// write and would call a cut document saved.
class FileSizeLimit {
public:
    // Installed first thing; the office's own handler is replaced by this again (Office::load).
    static void watch();

    // True when a write of this process went beyond the limit since the last clear().
    static bool reached();
    static void clear();
};
