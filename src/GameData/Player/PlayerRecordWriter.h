#pragma once

#include <string>

namespace VornFramework
{
// Puts the player record into the preference store off the main thread. A flush commits to the
// database and, every thousand or so commits, also checkpoints its log to disk, which can take
// tens of milliseconds: on the main thread that would stall a frame. The record's setters hand
// the new text here instead (a copy under a short lock) and return; one writer thread stores the
// latest text and flushes it, so a burst of changes is coalesced and the last one always lands.
// What was flushed survives a crash; a text not yet flushed is lost with it, never torn.
class PlayerRecordWriter
{
public:
    // Replaces any text still waiting; flush is kept until the writer has flushed.
    static void Write(std::string text, bool flush);
    // Waits (bounded) until every handed text is in the store and flushed as asked; false on
    // timeout. A text the writer has not started on is stored and flushed by the caller, which
    // would be waiting for it anyway. Readers of the record's preference on the main thread call
    // this first.
    static bool WaitIdle();
};
} // namespace VornFramework
