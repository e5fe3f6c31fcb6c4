#pragma once

#include <functional>

// The one writer of the data folder's files: a write costs a few milliseconds of waiting on the disk (its
// syncs), more than a frame can give, so the frame hands over the bytes it took and a thread of its own makes
// them durable, one write after another in the order given. Nothing is merged or dropped: each write handed
// over is made, so that every file on disk is one the game wrote whole.
//
// Where the process has no such thread (the browser's build), or while no host runs (tools, tests of the files
// alone), a write is made at once, on the caller's thread, and so is its `finished`.
namespace host::background_writes {

// Runs on the writer: it touches only what it holds (the bytes and the path), never the game's state.
using Work = std::function<void()>;
// Runs on the frame's thread, at the start of the first frame after `work` is done, or in drain().
using Finished = std::function<void()>;

void submit(Work work, Finished finished);
// Runs the `finished` of every write done since the last call; each frame calls it first.
void deliverFinished();
// Waits until every write handed over is done; their `finished` still wait for the next frame. A run on
// simulated time (tests) calls it after each frame, so that what a frame wrote is on disk by the next one.
void waitUntilWritten();
// Waits until every write handed over is done, then delivers their `finished`. Anything that is about to
// read what was written, or to end the run, calls it.
void drain();

}  // namespace host::background_writes
