#pragma once

#include <functional>

namespace host::storage {

// Where the data folder lives in memory and reaches lasting storage only when told (a browser's
// IndexedDB), the platform listens here and writes the folder through after every file put in place; on
// the desktop a rename is already on disk and nobody listens.
using CommitListener = std::function<void()>;
// Replaces the listener; an empty one stops listening.
void onCommit(CommitListener listener);
// Called once a data file has been put in place whole, on the thread that wrote it (the data folder's writer,
// host/BackgroundWrites.h; in the browser, which has no other, the frame's).
void committed();

}  // namespace host::storage
